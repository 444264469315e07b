/*
 * Reads numbers from fields and prints the single outcome of a computation in a picture area.
 * FieldNumber reports a value out of range by throwing, and show catches it, so fields are best
 * read inside the function passed to show.
 */
#include "field_calculators/result_strip.h"

#include "common/numbers.h"
#include "common/print_area.h"
#include "common/refusal.h"
#include "forms/picture_area.h"

#include <QLineEdit>

#include <cmath>

namespace zoq {

void ResultStrip::clear()
{
    common::ClearArea(m_area);
}

void ResultStrip::show(const std::function<double()>& compute, const QString& suffix)
{
    clear();
    try {
        // The finite check is inside the try too, so a Refusal from it prints like one from
        // compute; other exceptions pass through.
        const double result = common::Finite(compute());
        common::PrintLine(m_area, {result, suffix});
    } catch (const common::Refusal& refusal) {
        common::PrintLine(m_area, {refusal.brief});
    }
}

double FieldNumber(const QLineEdit& field, const QString& what)
{
    const double value = common::LeadingNumber(field.text());
    if (!std::isfinite(value)) {
        // Takes the last word: "the resistance" gives "resistance".
        const QString name = what.section(QLatin1Char(' '), -1);  // "resistance too large" fits every strip
        throw common::Refusal{QStringLiteral("The %1 is beyond the range of numbers this program can work with "
                                             "(about 1E+308).")
                                  .arg(name),
                              QStringLiteral("%1 too large").arg(name)};
    }
    return value;
}

}  // namespace zoq
