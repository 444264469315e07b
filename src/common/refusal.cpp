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

QString Capitalised(const QString& text)
{
    return capitalised(text);
}

Refusal NotANumber(const QString& typed, const QString& what)
{
    const QString rule = QStringLiteral("%1 must be a number, such as 4.7, 4k7 or 4.7E+3.").arg(capitalised(what));
    if (typed.isEmpty())
        return {QStringLiteral("No value was entered for %1. ").arg(what) + rule, QStringLiteral("no value")};
    return {QStringLiteral("%1 is not a number. ").arg(quoted(typed)) + rule, QStringLiteral("not a number")};
}

Refusal MustNotBeZero(const QString& what)
{
    return {QStringLiteral("%1 must not be zero.").arg(capitalised(what)),
            QStringLiteral("%1 is 0").arg(what.section(QLatin1Char(' '), -1))};
}

Subject Result()
{
    return {QStringLiteral("the result"), QStringLiteral("result")};
}

Refusal TooLarge(const Subject& what)
{
    return {QStringLiteral("%1 is beyond the range of numbers this program can work with (about 1E+308).")
                .arg(capitalised(what.message)),
            QStringLiteral("%1 too large").arg(what.brief)};
}

Refusal TooSmall(const Subject& what)
{
    return {QStringLiteral("%1 is too small for this program to work with (below about 2.2E-308).")
                .arg(capitalised(what.message)),
            QStringLiteral("%1 too small").arg(what.brief)};
}

double InRange(double value, const Subject& what)
{
    if (!std::isfinite(value))
        throw TooLarge(what);
    if (value != 0 && !std::isnormal(value))
        throw TooSmall(what);
    return value;
}

namespace {

// Whether the number a text begins with has a digit other than 0 before its exponent: then a
// reading of 0 means the number was too small for a double, not zero.
bool DigitsNotAllZero(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    for (bool point = false; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            break;
        else if (c != u'0')
            return true;
    }
    return false;
}

// A typed value as read: too large when it read as infinite, too small when its digits were lost.
double TypedValue(double value, const QString& text, const Subject& what)
{
    if (value == 0 && DigitsNotAllZero(text))
        throw TooSmall(what);
    return InRange(value, what);
}

}  // namespace

double NumberFrom(const QString& answer, const QString& what)
{
    const std::optional<double> value = TextToNumber(answer);
    if (!value)
        throw NotANumber(answer, what);
    return TypedValue(*value, answer, {quoted(answer), what.section(QLatin1Char(' '), -1)});
}

double LeadingNumberFrom(const QString& text, const QString& what)
{
    // "resistance too large" fits every strip
    return TypedValue(LeadingNumber(text), text, {what, what.section(QLatin1Char(' '), -1)});
}

double Finite(double result)
{
    return InRange(result, Result());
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
