#pragma once
// Pixel probes for rendered charts, at a pixel ratio of 1 unless a test says otherwise.

#include "forms/appearance.h"
#include "reference/chart.h"

#include <QImage>
#include <QMetaType>
#include <QRect>
#include <QString>

#include <optional>

namespace probes {

// A chart as its window asks for it, at a device pixel ratio.
using Maker = const QImage& (*)(double);

constexpr QRgb Rgb(reference::Colour colour)
{
    return forms::toRgb(colour);
}

// The chart colours as a drawn chart's pixels hold them; apart from reference's own names so
// that a test may use both.
namespace rgb {
inline constexpr QRgb Black = Rgb(reference::Black);
inline constexpr QRgb White = Rgb(reference::White);
inline constexpr QRgb Red = Rgb(reference::Red);
inline constexpr QRgb Green = Rgb(reference::Green);
inline constexpr QRgb Blue = Rgb(reference::Blue);
inline constexpr QRgb Cyan = Rgb(reference::Cyan);
}  // namespace rgb

inline bool IsInk(QRgb pixel)
{
    return (pixel & 0xFFFFFFu) != 0xFFFFFFu;
}

// The bounding box of every non-white pixel inside `area`; empty when there is none.
inline QRect InkBounds(const QImage& image, QRect area)
{
    area &= image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The bounding box of the pixels of one colour inside `area`.
inline QRect ColourBounds(const QImage& image, QRect area, QRgb colour)
{
    area &= image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// An inclusive extent as the drawings give it: x from-to, y from-to.
inline QRect Cells(int x0, int x1, int y0, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline int CountColour(const QImage& image, QRect area, QRgb colour)
{
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                ++count;
        }
    }
    return count;
}

inline bool AllColour(const QImage& image, QRect area, QRgb colour)
{
    return CountColour(image, area, colour) == area.width() * area.height();
}

// The first non-white pixel outside `shown`, if any.
inline std::optional<QPoint> InkOutside(const QImage& image, QRect shown)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!shown.contains(x, y) && IsInk(image.pixel(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

inline QString Describe(QRect r)
{
    if (r.isEmpty())
        return QStringLiteral("nothing");
    return QStringLiteral("x %1-%2, y %3-%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

}  // namespace probes

Q_DECLARE_METATYPE(probes::Maker)
