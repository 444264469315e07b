/*
 * Prints a formula's result or a refusal in the strip; fields read with FieldNumber inside compute
 * have their refusals caught by show, while a read before the call would throw past it.
 */
#include "field_calculators/result_strip.h"

#include "common/print_area.h"
#include "common/refusal.h"
#include "forms/picture_area.h"

#include <QLineEdit>

namespace zoq {

void ResultStrip::clear()
{
    common::ClearArea(m_area);
}

void ResultStrip::show(const std::function<double()>& compute, const QString& suffix)
{
    clear();
    try {
        const double result = common::Finite(compute());
        common::PrintLine(m_area, {result, suffix});
    } catch (const common::Refusal& refusal) {
        common::PrintLine(m_area, {refusal.brief});
    }
}

double FieldNumber(const QLineEdit& field, const QString& what)
{
    return common::LeadingNumberFrom(field.text(), what);
}

}  // namespace zoq
