#include "pictures/program_icon.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

constexpr double Slant = 0.45;  // pixels to the right for each row up: the window leans right

constexpr QRgb Outline = qRgb(0, 0, 0);
constexpr QRgb Body = qRgb(255, 255, 255);
constexpr QRgb Caption = qRgb(0, 255, 255);
constexpr QRgb CloseBox = qRgb(192, 192, 192);
constexpr QRgb Shadow = qRgb(128, 128, 128);

// The window as whole pixel rows, so the outline stays one crisp step-edged line at every size
// instead of the grey smear that smoothing gives on a 16-pixel icon.
struct Shape {
    int top;      // first row
    int bottom;   // one past the last row
    int width;    // of every row
    int left;     // left edge of the bottom row
    int line;     // outline thickness
    int caption;  // rows from the top edge to the caption bar's lower edge
    int shadow;   // offset of the shadow, right and down

    int RowLeft(int y) const { return left + static_cast<int>(std::lround((bottom - 1 - y) * Slant)); }
};

Shape ShapeFor(int size)
{
    // Laid out on a 32-pixel grid and scaled.
    const double s = size / 32.0;
    auto at = [s](double v) { return static_cast<int>(std::lround(v * s)); };
    return Shape{at(6), at(26), at(19), at(2), std::max(1, at(1)), at(5), std::max(1, at(2))};
}

void Span(QImage& image, int y, int from, int to, QRgb colour)
{
    if (y < 0 || y >= image.height())
        return;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = std::max(0, from); x <= std::min(image.width() - 1, to); ++x)
        line[x] = colour;
}

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const Shape w = ShapeFor(size);

    for (int y = w.top; y < w.bottom; ++y) {
        const int left = w.RowLeft(y) + w.shadow;
        Span(image, y + w.shadow, left, left + w.width - 1, Shadow);
    }

    const int closeBox = size >= 32 ? std::max(2, w.caption - 2 * w.line - 1) : 0;
    for (int y = w.top; y < w.bottom; ++y) {
        const int left = w.RowLeft(y);
        const int right = left + w.width - 1;
        const int row = y - w.top;
        if (row < w.line || y >= w.bottom - w.line) {
            Span(image, y, left, right, Outline);
            continue;
        }
        const bool inCaption = row < w.caption;
        const bool divider = !inCaption && row < w.caption + w.line;
        Span(image, y, left, right, divider ? Outline : inCaption ? Caption : Body);
        Span(image, y, left, left + w.line - 1, Outline);
        Span(image, y, right - w.line + 1, right, Outline);
        if (inCaption && row > w.line && row <= w.line + closeBox) {
            const int boxRight = right - w.line - 1;
            Span(image, y, boxRight - closeBox - 1, boxRight, CloseBox);
        }
    }
    return image;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : ProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(PaintIcon(size)));
    return icon;
}

}  // namespace pictures
