#include "shell/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace shell {
namespace {

constexpr int IconSizes[] = {16, 32, 48, 64};

// The window's outline on a 32-unit grid: a rectangle leaning back, its top edge rising to the
// right and its sides sloping, as if the window stood on a desk seen from the left.
QPolygonF Slanted(const QRectF& r)
{
    auto lean = [](QPointF q) { return QPointF(q.x() + (16 - q.y()) * 0.28, q.y() - (q.x() - 16) * 0.18); };
    return QPolygonF({lean(r.topLeft()), lean(r.topRight()), lean(r.bottomRight()), lean(r.bottomLeft())});
}

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QRectF window(5, 7, 21, 18);
    const qreal line = size <= 16 ? 2.0 : 1.0;  // one device pixel at 16 would vanish

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128, 200));
    p.drawPolygon(Slanted(window.translated(2.5, 2.5)));

    p.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(Slanted(window));

    const QRectF caption(window.left(), window.top(), window.width(), 5);
    p.setBrush(QColor(0, 255, 255));
    p.drawPolygon(Slanted(caption));
    if (size > 16) {
        // The caption's close box.
        p.setBrush(QColor(192, 192, 192));
        p.setPen(QPen(Qt::black, 0.8));
        p.drawPolygon(Slanted(QRectF(caption.right() - 4.5, caption.top() + 1, 3.5, 3)));
    }
    return image;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(QPixmap::fromImage(PaintIcon(size)));
    return icon;
}

}  // namespace shell
