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
    if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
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
