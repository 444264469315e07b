#include "forms/picture_area.h"

#include <QPainter>

namespace forms {

PictureArea::PictureArea(PictureMaker picture, bool bordered, QWidget* parent) : QFrame(parent), m_picture(picture)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    if (bordered) {
        // The platform's sunken border, two pixels wide: outer edges dark grey at the top-left
        // and white at the bottom-right, inner edges black and light grey, so that all four
        // sides show on a white window as on a grey one.
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        QPalette shades = palette();
        shades.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        shades.setColor(QPalette::Light, Qt::white);
        shades.setColor(QPalette::Shadow, Qt::black);
        shades.setColor(QPalette::Midlight, QColor(0xC0, 0xC0, 0xC0));
        setPalette(shades);
    }
}

void PictureArea::clear()
{
    m_lines.clear();
    setAccessibleDescription(QString());
    update();
}

void PictureArea::printLine(const QString& text)
{
    m_lines << text;
    setAccessibleDescription(m_lines.join(QLatin1Char('\n')));
    update();
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    if (m_picture)
        painter.drawImage(inside.topLeft(), m_picture(devicePixelRatioF()));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = inside.top();
    for (const QString& line : m_lines) {
        // A line that would start on the last pixel row or lower is skipped; one starting higher
        // is drawn and clipped.
        if (top >= inside.bottom())
            break;
        // drawText takes the baseline, so the ascent is added to top.
        painter.drawText(inside.left(), top + metrics.ascent(), line);
        top += metrics.height();
    }
}

}  // namespace forms
