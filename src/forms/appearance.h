#pragma once
// Colours and fonts of the stored layouts, turned into Qt's.

#include "forms/layout.h"

#include <QColor>
#include <QFont>

class QPalette;

namespace forms {

// A plain 0x00BBGGRR colour as Qt's 0xAARRGGBB, opaque.
constexpr QRgb toRgb(Colour colour)
{
    return qRgb(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

// 0x00BBGGRR to a colour; the system colours come from the palette, never a fixed white or black.
QColor toColour(Colour colour, const QPalette& palette);

// The device pixel ratio a picture is drawn at: one that no screen reports (zero, negative, not a
// number) draws as 1, and a huge one is capped, so that a picture never asks for more than a few
// megabytes.
double saneDevicePixelRatio(double ratio);

// The one place where the faces of the stored layouts meet the faces Linux has: Liberation Sans
// and Liberation Serif are metric twins of "MS Sans Serif" and "Times New Roman".
QString substituteFace(const char* face);
QFont toFont(const FontLayout& font);

}  // namespace forms
