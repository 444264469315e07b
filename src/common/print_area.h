#pragma once
// Printing into a picture area as the calculators do it: a line of items, numbers and texts.

#include <QString>

#include <initializer_list>
#include <variant>

namespace forms {
class PictureArea;
}

namespace common {

using PrintItem = std::variant<double, QString>;

// A number as it prints: a space in place of a plus sign (its minus sign when negative), the
// digits of NumberToText, then a space.
QString PrintedNumber(double value);

void ClearArea(forms::PictureArea& area);
// One line: the items one after another with nothing between them. No items: an empty line.
void PrintLine(forms::PictureArea& area, std::initializer_list<PrintItem> items = {});

}  // namespace common
