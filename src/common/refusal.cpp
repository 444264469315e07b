#include "common/refusal.h"

#include "common/numbers.h"

#include <cmath>

namespace common {

namespace {

QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Long answers are shortened in the message; the start is what users recognise. The cut never
// falls inside a character written as two UTF-16 units, such as an emoji.
QString quoted(const QString& typed)
{
    constexpr int shown = 24;
    const qsizetype cut = typed.size() > shown && typed[shown - 1].isHighSurrogate() ? shown - 1 : shown;
    const QString text = typed.size() > shown ? typed.left(cut) + QStringLiteral("...") : typed;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

Refusal NotANumber(const QString& typed, const QString& what, const QString& examples)
{
    const QString rule = QStringLiteral("%1 must be a number, such as %2.").arg(capitalised(what), examples);
    if (typed.isEmpty())
        return {QStringLiteral("No value was entered for %1. ").arg(what) + rule, QStringLiteral("no value")};
    return {QStringLiteral("%1 is not a number. ").arg(quoted(typed)) + rule, QStringLiteral("not a number")};
}

Refusal MustNotBeZero(const QString& what)
{
    return {QStringLiteral("%1 must not be zero.").arg(capitalised(what)),
            QStringLiteral("%1 is 0").arg(what.section(QLatin1Char(' '), -1))};
}

Refusal BeyondRange()
{
    return {QStringLiteral("The result is beyond the range of numbers this program can work with (about 1E+308)."),
            QStringLiteral("out of range")};
}

double NumberFrom(const QString& answer, const QString& what)
{
    const std::optional<double> value = TextToNumber(answer);
    if (!value)
        throw NotANumber(answer, what);
    if (!std::isfinite(*value)) {
        throw Refusal{QStringLiteral("%1 is beyond the range of numbers this program can work with (about 1E+308).")
                          .arg(quoted(answer)),
                      QStringLiteral("out of range")};
    }
    return *value;
}

double Quotient(double dividend, double divisor, const QString& divisorWhat)
{
    if (divisor == 0)
        throw MustNotBeZero(divisorWhat);
    return Finite(dividend / divisor);
}

double Finite(double result)
{
    if (!std::isfinite(result))
        throw BeyondRange();
    return result;
}

void ShowResult(const QString& title, MessageStyle style, const std::function<double()>& compute)
{
    double result = 0;
    try {
        result = Finite(compute());
    } catch (const Refusal& refusal) {
        RefusalMessage(refusal.message, title);
        return;
    }
    ResultMessage(result, style, title);
}

}  // namespace common
