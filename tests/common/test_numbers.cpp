/*
 * Checks the conversions between text and doubles. TextToNumber must take a whole text or refuse
 * it, LeadingNumber reads as far as a number goes and gives 0 where none starts, and NumberToText
 * writes up to 15 significant digits. Parsed results are compared through Same, which allows no
 * error, while values that go to text and back pass through RoundTripFault, which allows for the
 * digits that the text drops. The last slot changes the locale of the whole process and sets it
 * back before its checks.
 */
#include "common/numbers.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using common::LeadingNumber;
using common::NumberToText;
using common::TextToNumber;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// Makes the inputs of about 10,000 characters, where the length itself is the case: "0." and 9998
// threes are 10,000 characters.
QString Repeat(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

// For failure messages. 17 significant digits tell any two doubles apart, where fewer could print
// "0.1 instead of 0.1". Since -0 == 0 holds, the sign bit decides whether a zero is written as
// "-0".
QByteArray Show(double value)
{
    return value == 0 && std::signbit(value) ? "-0" : QByteArray::number(value, 'g', 17);
}

// Parsed values must be the double nearest the decimal, so compare exactly; and a zero must not
// come back as -0.
bool Same(double got, double expected)
{
    // `==` takes -0 for 0, so the sign bits are compared as well. A NaN on either side fails.
    return got == expected && std::signbit(got) == std::signbit(expected);
}

// Empty when `value` survives NumberToText and back; else what went wrong.
QByteArray RoundTripFault(double value)
{
    // `value` must be finite: infinities and NaN are shown as an empty text, which TextToNumber
    // refuses. Both callers make sure of that first.
    const QString text = NumberToText(value);
    const QByteArray shows = Show(value) + " shows \"" + text.toLatin1() + '"';
    const auto back = TextToNumber(text);
    // Rounding to 15 digits can leave the range of doubles. The largest double,
    // 1.7976931348623157E+308, would round up to 1.79769313486232E+308, which reads back as
    // infinity.
    if (!back || !std::isfinite(*back))
        return shows + ", which does not read back";
    // Showing the value that was read back must give the same text again, or a number would drift
    // each time it is shown and read.
    if (NumberToText(*back) != text)
        return shows + ", read back shows \"" + NumberToText(*back).toLatin1() + '"';
    // One unit in the 15th significant digit; zero has no digits to lose.
    const double unit = value == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::abs(value))) - 14);
    // For 42 the unit is 10^(1 - 14) = 1E-13. A whole unit is allowed, not half, because the
    // largest double is cut to 1.79769313486231E+308, which is 0.57 units off. For 1E-320 the
    // power underflows to 0, so such a value must come back exactly. Written as a negated `<=`,
    // the check would also report a NaN difference.
    if (!(std::abs(*back - value) <= unit))
        return shows + ", reads back as " + Show(*back);
    return {};
}

}  // namespace

// Qt Test finds the private slots by name. A slot with a partner ending in _data runs once for
// each row that the partner adds, the others run once.
class TestNumbers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textToNumber_data();
    void textToNumber();
    void textToNumberRefuses_data();
    void textToNumberRefuses();
    void leadingNumber_data();
    void leadingNumber();
    void numberToText_data();
    void numberToText();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfPseudoRandomValues();
    void userLocaleIsIgnored();
};

void TestNumbers::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    // Qt Test wants each cell in the type of its column, so the numbers are written as 42.0 and
    // 2000.0: a plain 42 would be an int and stop the test.
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+2.5" << 2.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("leading zeros") << "007.250" << 7.25;
    QTest::newRow("one tenth is the nearest double") << "0.1" << 0.1;
    QTest::newRow("exponent with plus") << "1.25E+6" << 1.25e6;
    QTest::newRow("exponent with minus") << "3.67E-3" << 3.67e-3;
    QTest::newRow("small e, unsigned exponent") << "2e3" << 2000.0;
    QTest::newRow("exponent after a bare point") << "5.E2" << 500.0;
    QTest::newRow("spaces and tabs around") << " \t 7.5\t " << 7.5;
    // Here the sign check in Same counts, since `==` alone would let -0 pass.
    QTest::newRow("negative zero is unsigned") << "-0" << 0.0;

    // A number too large is still a number: it gives infinity with its sign and is not refused.
    // One too small gives 0, and the negative one loses its sign like "-0".
    QTest::newRow("beyond doubles") << "1E999" << kInf;
    QTest::newRow("beyond doubles, negative") << "-1E999" << -kInf;
    QTest::newRow("largest double") << "1.7976931348623157E+308" << kMax;
    // The smallest subnormal is about 4.94E-324, and 4.9E-324 lies nearer to it than to 0 or to
    // the next double.
    QTest::newRow("smallest subnormal") << "4.9E-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("below doubles") << "1E-999" << 0.0;
    QTest::newRow("below doubles, negative") << "-1E-999" << 0.0;

    QTest::newRow("10,000 nines") << Repeat('9', 10000) << kInf;
    QTest::newRow("10,000 digits of a third") << "0." + Repeat('3', 9998) << 1.0 / 3;
    QTest::newRow("10,000 blanks around") << Repeat(' ', 5000) + "5" + Repeat('\t', 5000) << 5.0;
    QTest::newRow("long exponent with leading zeros") << "1E" + Repeat('0', 9996) + "12" << 1e12;
    // The exponent alone has 9998 digits, more than an integer type holds, so reading it must not
    // wrap around to some small exponent.
    QTest::newRow("long exponent beyond doubles") << "1E" + Repeat('9', 9998) << kInf;
    QTest::newRow("long negative exponent") << "1E-" + Repeat('9', 9997) << 0.0;
    // The 1 stands at decimal place 9998, so the value is 1E-9998 times 1E9999, which is 10. The
    // next row is 1E9998 times 1E-9997, again 10. Digits and exponent have to be combined before
    // either is judged too large or too small.
    QTest::newRow("long fraction lifted by a long exponent") << "0." + Repeat('0', 9997) + "1E9999" << 10.0;
    QTest::newRow("long integer lowered by a long exponent") << "1" + Repeat('0', 9998) + "E-9997" << 10.0;
}

void TestNumbers::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const auto got = TextToNumber(text);
    QVERIFY2(got, "no value");
    // A failed QVERIFY2 leaves the function, so `*got` is reached here only when there is a value.
    QVERIFY2(Same(*got, expected), Show(*got) + " instead of " + Show(expected));
}

void TestNumbers::textToNumberRefuses_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << " \t ";
    QTest::newRow("letter after the number") << "4x";
    QTest::newRow("thousands separator") << "1,000";
    QTest::newRow("decimal comma") << "1,5";
    // The C function strtod would read this text and the next three as numbers; TextToNumber must
    // refuse them.
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("infinity") << "-Infinity";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("exponent without mantissa") << "E5";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("point alone") << ".";
    QTest::newRow("sign and point") << "-.";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("blank after the sign") << "- 5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("exponent without digits") << "1E";
    QTest::newRow("exponent sign without digits") << "1E+";
    // "1E2" would be a valid number, but what follows it counts too. LeadingNumber differs in
    // this: it stops at the first character that does not fit.
    QTest::newRow("fractional exponent") << "1E2.5";
    QTest::newRow("blank inside") << "12 34";
    // A prefix or a unit after the number is a letter like any other.
    QTest::newRow("kilo in place of the point") << "4k7";
    QTest::newRow("kilo") << "4.7k";
    QTest::newRow("kilo, meant as 1 kHz") << "1k";
    QTest::newRow("milli, meant as metres") << "300m";
    QTest::newRow("mega") << "2M";
    QTest::newRow("micro as u") << "10u";
    // The micro sign U+00B5 and the Greek mu U+03BC look alike but are different characters, so
    // each has its row.
    QTest::newRow("micro sign") << QString::fromUtf8("10\u00B5");
    QTest::newRow("Greek mu") << QString::fromUtf8("10\u03BC");
    QTest::newRow("pico") << "6.8p";
    QTest::newRow("tera") << "3T";
    QTest::newRow("milli then a unit") << "5mA";
    // QChar::isDigit says yes to this character and the next, yet neither may be read as a digit:
    // only 0 to 9 count.
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15");
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0665");
    // The fault is the very last character, so the refusal has to come after all the valid digits
    // have been passed.
    QTest::newRow("letter after 10,000 digits") << Repeat('1', 9999) + "x";
}

void TestNumbers::textToNumberRefuses()
{
    QFETCH(QString, text);
    const auto got = TextToNumber(text);
    // value_or gives the message something to show even in the passing case, where `got` is empty
    // and must not be dereferenced.
    QVERIFY2(!got, "reads " + Show(got.value_or(0)));
}

void TestNumbers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("unit after the number") << "5V" << 5.0;
    QTest::newRow("thousands separator ends it") << "1,000" << 1.0;
    QTest::newRow("exponent") << "2E+2" << 200.0;
    // An E belongs to the number only if digits follow it, with or without a sign between. In
    // "1E+" both characters are given back and the result is 1.
    QTest::newRow("E without digits is left out") << "1E" << 1.0;
    QTest::newRow("E and sign without digits are left out") << "1E+" << 1.0;
    QTest::newRow("E followed by a letter") << "3Ex" << 3.0;
    // The k neither scales nor stands for the point: "4k7" is 4, not 4.7 or 4700.
    QTest::newRow("kilo in place of the point ends it") << "4k7" << 4.0;
    QTest::newRow("kilo ends it") << "4.7k" << 4.7;
    QTest::newRow("zero then kilo in place of the point") << "0k5" << 0.0;
    QTest::newRow("micro ends it") << "10u" << 10.0;
    QTest::newRow("micro sign ends it") << QString::fromUtf8("10\u00B5F") << 10.0;
    QTest::newRow("milli then a unit") << "5mA" << 5.0;
    QTest::newRow("milli then henrys") << "10mH" << 10.0;
    QTest::newRow("mega then hertz") << "2MHz" << 2.0;
    QTest::newRow("nano then a unit") << "4.7nF" << 4.7;
    QTest::newRow("unit") << "5Ohm" << 5.0;
    QTest::newRow("blanks before") << " \t 2.5" << 2.5;
    QTest::newRow("blank ends it") << "12 34" << 12.0;
    QTest::newRow("blank before a unit ends it") << "2 pF" << 2.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("negative fraction then a unit") << "-.5V" << -0.5;
    QTest::newRow("second point ends it") << "12.5.3" << 12.5;
    QTest::newRow("letter after an exponent ends it") << "1E3k" << 1000.0;
    // From here on no number starts the text, and the result is 0. A caller cannot tell these
    // texts from "0" by the result; TextToNumber is the one that tells them apart.
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("letter alone") << "k" << 0.0;
    QTest::newRow("beyond doubles") << "1E999" << kInf;
    QTest::newRow("10,000 digits then a unit") << "0." + Repeat('3', 9998) + "V" << 1.0 / 3;
}

void TestNumbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double got = LeadingNumber(text);
    QVERIFY2(Same(got, expected), Show(got) + " instead of " + Show(expected));
}

void TestNumbers::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("integer") << 42.0 << "42";
    QTest::newRow("negative") << -2.5 << "-2.5";
    // The doubles of such results carry noise in the last places, as 0.1 + 0.2 gives
    // 0.30000000000000004. Rounding to 15 digits removes it, and trailing zeros are dropped.
    QTest::newRow("1.5 x 2.2 rounds to 15 digits") << 1.5 * 2.2 << "3.3";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("parallel of 2, 3 and 6 ohms") << 1 / (1 / 2.0 + 1 / 3.0 + 1 / 6.0) << "1";
    QTest::newRow("984 / 14") << 984 / 14.0 << "70.2857142857143";
    QTest::newRow("1 / 6.2831853") << 1 / 6.2831853 << "0.159154943273756";
    QTest::newRow("6.2831853 unchanged") << 6.2831853 << "6.2831853";
    QTest::newRow("two thirds rounds up") << 2 / 3.0 << "0.666666666666667";
    QTest::newRow("16th digit dropped") << 0.1234567890123456 << "0.123456789012346";
    // Plain notation runs from 1E-4 up to just below 1E+15. Zeros after the point do not count as
    // significant, so the next row still shows 15 digits.
    QTest::newRow("smallest plain exponent") << 0.0001 << "0.0001";
    QTest::newRow("plain, 15 digits") << 0.000123456789012345 << "0.000123456789012345";
    // The notation is chosen after rounding. These 16 nines round up to 1E-4, which is plain,
    // while the 15 nines of the next row stay as they are and need an exponent.
    QTest::newRow("rounding up reaches plain") << 9.999999999999999e-5 << "0.0001";
    QTest::newRow("just below plain") << 9.99999999999999e-5 << "9.99999999999999E-5";
    QTest::newRow("1E-5") << 1e-5 << "1E-5";
    QTest::newRow("5E-7") << 5e-7 << "5E-7";
    QTest::newRow("3.2E-6") << 3.2e-6 << "3.2E-6";
    QTest::newRow("negative in exponent notation") << -5e-7 << "-5E-7";
    QTest::newRow("tiny values keep their sign") << -1e-300 << "-1E-300";
    QTest::newRow("zeros before the point") << 1.5e14 << "150000000000000";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    // The same at the upper border: the value is below 1E+15, but rounds up to it and so takes an
    // exponent.
    QTest::newRow("rounding up leaves plain") << 999999999999999.9 << "1E+15";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    QTest::newRow("1.25E+20") << 1.25e20 << "1.25E+20";
    QTest::newRow("three-digit exponent") << 1e100 << "1E+100";
    // The 16th and 17th digits are 57, so ordinary rounding would end in 232 and exceed the
    // largest double. The last digit is cut instead of rounded.
    QTest::newRow("largest double reads back") << kMax << "1.79769313486231E+308";
    QTest::newRow("most negative double reads back") << -kMax << "-1.79769313486231E+308";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
    QTest::newRow("infinity is never shown") << kInf << "";
    QTest::newRow("negative infinity is never shown") << -kInf << "";
    QTest::newRow("nan is never shown") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestNumbers::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberToText(value), expected);
}

void TestNumbers::roundTrip_data()
{
    QTest::addColumn<double>("value");

    // Values as the user types them, and the edges of the notations and of the doubles.
    // clang-format off
    const char* const texts[] = {"0", "1", "-1", "0.1", "3.3", "4700", "1E-5", "4.7E-9", "1.25E+6",
        "3.67E-3", "1E-999", "123456789012345678", "0.000123456789012345678", "1E-5", "1E15",
        "999999999999999.9", "9.999999999999999E-5", "1.7976931348623157E308",
        "-1.7976931348623157E308", "1.797693134862315E308", "2.2250738585072014E-308",
        "2.2250738585072009E-308", "4.9E-324", "1E-320"};
    // clang-format on
    for (const char* text : texts) {
        // Some texts have more than 15 digits on purpose. "123456789012345678" is shown as
        // 1.23456789012346E+17, some 320 away, within the unit of 1000 that RoundTripFault allows.
        const auto value = TextToNumber(QString::fromLatin1(text));
        QVERIFY2(value && std::isfinite(*value), text);
        QTest::newRow(text) << *value;
    }
    QTest::newRow("one third") << 1.0 / 3;
    QTest::newRow("two thirds") << 2.0 / 3;
    QTest::newRow("2 pi") << 6.283185307179586;
}

void TestNumbers::roundTrip()
{
    QFETCH(double, value);
    const QByteArray fault = RoundTripFault(value);
    QVERIFY2(fault.isEmpty(), fault);
}

void TestNumbers::roundTripOfPseudoRandomValues()
{
    // The seed is fixed and the standard defines this generator's output, so a failing value turns
    // up again in each run.
    std::mt19937_64 random(20240611);
    // The shift leaves 53 bits, which a double holds exactly, so the result runs from 0 up to but
    // not including 1.
    const auto unitInterval = [&random] { return double(random() >> 11) * 0x1p-53; };
    for (int i = 0; i < 3000; ++i) {
        // Any bit pattern: every exponent, subnormals included.
        const double anyDouble = std::bit_cast<double>(std::uint64_t(random()));
        // Bit patterns of infinities and NaN are passed over, as they have no text to read back.
        if (std::isfinite(anyDouble)) {
            const QByteArray fault = RoundTripFault(anyDouble);
            QVERIFY2(fault.isEmpty(), fault);
        }
        // Circuit magnitudes, where both notations and their border are met.
        const double magnitude = (1 + 9 * unitInterval()) * std::pow(10.0, int(random() % 41) - 20);
        // Magnitudes run from 1E-20 to about 1E+21, across both borders of plain notation, 1E-4
        // and 1E+15. A further draw picks the sign.
        const double circuitValue = random() % 2 ? -magnitude : magnitude;
        const QByteArray fault = RoundTripFault(circuitValue);
        QVERIFY2(fault.isEmpty(), fault);
    }
}

void TestNumbers::userLocaleIsIgnored()
{
    // A user whose locale writes "1,5" still types and reads "1.5". Machines without a German C
    // locale check Qt's default locale only.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Results are gathered first and checked after both locales are set back, because a failing
    // check leaves the function at once and would skip the restoring.
    const auto point = TextToNumber("1.5");
    const auto comma = TextToNumber("1,5");
    const double leading = LeadingNumber("2.5V");
    const QString shown = NumberToText(1234.5);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QVERIFY(point && *point == 1.5);
    QVERIFY(!comma);
    QCOMPARE(leading, 2.5);
    QCOMPARE(shown, QString("1234.5"));
}

// The conversions need no window system, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
