/*
 * Joins numbers and texts into one string and prints it as a line in a picture area.
 */
#include "common/print_area.h"

#include "common/numbers.h"
#include "forms/picture_area.h"

namespace common {

QString PrintedNumber(double value)
{
    const QString digits = NumberToText(value);
    // 5 gives " 5 " and -5 gives "-5 ": the same length, and neighbouring numbers stay apart.
    return (digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

void ClearArea(forms::PictureArea& area)
{
    area.clear();
}

void PrintLine(forms::PictureArea& area, std::initializer_list<PrintItem> items)
{
    QString line;
    for (const PrintItem& item : items) {
        if (const double* number = std::get_if<double>(&item))
            line += PrintedNumber(*number);
        else
            line += std::get<QString>(item);
    }
    area.printLine(line);
}

}  // namespace common
