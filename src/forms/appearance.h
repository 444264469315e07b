#pragma once
// Colours and fonts of the stored layouts, turned into Qt's.

#include "forms/layout.h"

#include <QColor>
#include <QFont>

class QPalette;

namespace forms {

// 0x00BBGGRR to a colour; the system colours come from the palette, never a fixed white or black.
QColor toColour(Colour colour, const QPalette& palette);

// The one place where the faces of the stored layouts meet the faces Linux has: Liberation Sans
// and Liberation Serif are metric twins of "MS Sans Serif" and "Times New Roman".
QString substituteFace(const char* face);
QFont toFont(const FontLayout& font);

}  // namespace forms
