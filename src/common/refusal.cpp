#include "common/refusal.h"

#include "common/numbers.h"

#include <cmath>

namespace common {

namespace {

QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// One character of an answer as the message shows it: a control character as its picture (NUL as
// U+2400, DEL as U+2421), any other character that shows nothing or steers the text's direction as
// its code ("[U+202E]"), so what a user or a screen reader meets is what was typed.
QString shownCharacter(char32_t c)
{
    if (c < 0x20)
        return QString(QChar(char16_t(0x2400 + c)));
    if (c == 0x7F)
        return QString(QChar(char16_t(0x2421)));
    const auto category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph)
        return QStringLiteral("[U+%1]").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    return QString::fromUcs4(&c, 1);
}

// The answer in quotes, set apart from the sentence around it: its own direction, first-strong
// isolated, cannot turn the sentence around. Long answers are shortened to the first 24 units as
// shown; the start is what users recognise. No character is cut in half, an emoji included.
QString quoted(const QString& typed)
{
    constexpr qsizetype shown = 24;
    QString text;
    bool cut = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed[i].unicode();
        if (typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
            ++i;
        } else if (typed[i].isSurrogate())
            c = QChar::ReplacementCharacter;  // half a character, as a paste may bring
        const QString piece = shownCharacter(c);
        if (text.size() + piece.size() > shown) {
            cut = true;
            break;
        }
        text += piece;
    }
    if (cut)
        text += QStringLiteral("...");
    return QStringLiteral("\"\u2068") + text + QStringLiteral("\u2069\"");
}

}  // namespace

QString Capitalised(const QString& text)
{
    return capitalised(text);
}

Refusal NotANumber(const QString& typed, const QString& what, const QString& examples)
{
    const QString rule = QStringLiteral("%1 must be a number, such as %2.").arg(capitalised(what), examples);
    if (typed.isEmpty())
        return {QStringLiteral("No value was entered for %1. ").arg(what) + rule, QStringLiteral("no value")};
    return {QStringLiteral("%1 is not a number. ").arg(quoted(typed)) + rule, QStringLiteral("not a number")};
}

Refusal MustNotBeZero(const QString& what)
{
    // The brief keeps just the last word of the name: "the resistance" gives "resistance is 0".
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
        // Answers have to be read inside compute, since a Refusal thrown before this try would not
        // be caught here.
        result = Finite(compute());
    } catch (const Refusal& refusal) {
        RefusalMessage(refusal.message, title);
        return;
    }
    ResultMessage(result, style, title);
}

}  // namespace common
