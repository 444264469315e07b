/*
 * Maps stored colours and faces to Qt's; only system colours consult the palette, and unlisted
 * faces pass through unchanged.
 */
#include "forms/appearance.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace forms {

QColor toColour(Colour colour, const QPalette& palette)
{
    // The top bit marks a system colour and the low byte its index: 0x80000005 gives Base, and an
    // unlisted index gives Window.
    if (colour & 0x80000000u) {
        switch (colour & 0xFFu) {
        case 5: return palette.color(QPalette::Base);
        case 8: return palette.color(QPalette::Text);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(toRgb(colour));
}

double saneDevicePixelRatio(double ratio)
{
    // Written as a negation so that NaN, which fails every ordered comparison, also gives 1.
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        return 1.0;
    return std::clamp(ratio, 0.25, 8.0);
}

QString substituteFace(const char* face)
{
    if (std::strcmp(face, "MS Sans Serif") == 0)
        return QStringLiteral("Liberation Sans");
    if (std::strcmp(face, "Times New Roman") == 0)
        return QStringLiteral("Liberation Serif");
    return QString::fromUtf8(face);
}

QFont toFont(const FontLayout& font)
{
    QFont f(substituteFace(font.face));
    f.setPointSizeF(font.points);
    f.setWeight(QFont::Weight(font.weight));
    f.setItalic(font.italic);
    return f;
}

}  // namespace forms
