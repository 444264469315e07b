// The formulas without their windows: each works its operations in one fixed order, and users
// compare the last digits. The rows use values where another order of the same operations gives
// another double, so each pins its order; the results are compared bit for bit, since QCOMPARE
// lets doubles differ a little.

#include "common/constants.h"
#include "common/formulas.h"
#include "common/refusal.h"

#include <QtTest>

#include <array>
#include <bit>
#include <cmath>
#include <functional>

using common::TwoPi;
using common::TwoPiFine;
using Computation = std::function<double()>;

// QtTest stores table cells by meta type, so std::function<double()> has to be declared before
// addColumn and QFETCH can use it. The macro specializes a Qt template and therefore stands at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Computation)

namespace {

// Turns a double into text that is equal only when all 64 bits are, so even 0 and -0 differ.
// Comparing strings keeps QCOMPARE strict and lets a failure print both values.
QString bits(double value)
{
    return QStringLiteral("%1 (%2)")
        .arg(value, 0, 'a', 13)
        .arg(std::bit_cast<quint64>(value), 16, 16, QLatin1Char('0'));
}

// A series or parallel total of typed entries, as the windows hand them over.
formulas::Components entries(std::vector<double> values)
{
    // Entries are numbered from 1, so entry 1 reads values[0]. The lambda holds its own copy of
    // the vector, which keeps it valid after this function returns. The two names turn up in
    // refusals, such as "Resistance 2 must not be zero."
    return {int(values.size()), [values](int i) { return values[std::size_t(i - 1)]; }, QStringLiteral("resistance"),
            QStringLiteral("the number of resistances in parallel")};
}

double parallel(std::vector<double> values)
{
    // Working space that ReciprocalSum reaches by reference, so it must live until the call
    // returns. The index is used without subtracting 1: entries numbered from 1 can go up to 100
    // before they leave the array.
    std::array<double, 101> reciprocals{};
    return formulas::ReciprocalSum(entries(std::move(values)),
                                   [&](int i) -> double& { return reciprocals[std::size_t(i)]; });
}

// The refusal a computation throws; an empty one when it gives a number.
common::Refusal refusalOf(const Computation& compute)
{
    try {
        const double result = compute();
        // A computation that gives a number comes back with the message "no refusal: " and that
        // number, and an empty brief. A refusal test that wrongly gets a number therefore shows
        // it, typedValues() compares this very text, and fieldValues() relies on the empty brief.
        return {QStringLiteral("no refusal: %1").arg(result), QString()};
    } catch (const common::Refusal& refusal) {
        return refusal;
    }
}

// Starts with a blank because the rows put the subject in front of it, as in "The result" +
// kTooLarge.
const QString kTooLarge = QStringLiteral(" is beyond the range of numbers this program can work with (about 1E+308).");
// The limit is the smallest normal double, not the smallest double. Between the two, values still
// exist but carry fewer digits, so they are refused along with those that vanish to 0.
const QString kTooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).");

}  // namespace

// QtTest runs each test slot once per row of the slot with the same name plus _data. The tables
// hold the formulas as callables, so nothing is computed until the test slot calls them, directly
// or through refusalOf(), which turns a thrown refusal into a value to compare.
class TestFormulas : public QObject {
    Q_OBJECT

private:
    // Adds one row in the order the columns were declared. The parameter types matter: a lambda
    // becomes a Computation and an int literal a double here, while streaming either one directly
    // would not match its column's type.
    static void row(const char* name, const Computation& compute, double expected, double otherOrder)
    {
        QTest::newRow(name) << compute << expected << otherOrder;
    }

    static void result(const char* name, const Computation& compute, double expected)
    {
        QTest::newRow(name) << compute << expected;
    }

private Q_SLOTS:
    void orderOfOperations_data()
    {
        // Columns have to exist before the first row is added, and QFETCH finds them by these
        // names, so a renamed column needs the same change in the test slot.
        QTest::addColumn<Computation>("compute");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("otherOrder");  // the same operations in another order, or with the other 2 pi

        // InductiveReactance takes L before f, so L is 2.8 and f is 2.72. Both orders give about
        // 47.85 and part only in the last bits. The expected value is a literal, so it does not
        // depend on the formula it checks.
        row(
            "XL for the impedance windows: (2 pi f) L, not (2 pi L) f",
            [] { return formulas::InductiveReactance(TwoPi, 2.8, 2.72); }, 0x1.7ed268f403744p+5, (TwoPi * 2.8) * 2.72);
        row(
            "XL for the impedance windows: (2 pi f) L, not 2 pi (f L)",
            [] { return formulas::InductiveReactance(TwoPi, 485, 0.001); }, 0x1.860f658f37265p+1,
            TwoPi * (0.001 * 485));
        row(
            "XL of the reactance window: the finer 2 pi, (2 pi f) L",
            [] { return formulas::InductiveReactance(TwoPiFine, 1.4, 48.5); }, 0x1.aaa0d71dc1589p+8,
            (TwoPiFine * 1.4) * 48.5);
        // With L and f both 1 the multiplications change nothing, so the result is the constant
        // itself. This row pins which 2 pi is used, not an order.
        row(
            "XL of the reactance window differs from the impedance windows' XL",
            [] { return formulas::InductiveReactance(TwoPiFine, 1, 1); }, 2 * 3.141592654, TwoPi);
        // The capacitance comes before the frequency: C is 0.655 and f is 750.
        row(
            "XC: 1 / ((2 pi f) C), not 1 / ((2 pi C) f)", [] { return formulas::CapacitiveReactance(0.655, 750); },
            0x1.53b797a84e5fep-12, 1 / ((TwoPi * 0.655) * 750));
        row(
            "XC: 1 / ((2 pi f) C), not (1 / (2 pi f)) / C", [] { return formulas::CapacitiveReactance(0.1, 0.000804); },
            0x1.eee2808a2e229p+10, (1 / (TwoPi * 0.000804)) / 0.1);
        row(
            "power: (E x E) / R, not E x (E / R)", [] { return formulas::PowerFromResistance(9, 1.54); },
            0x1.a4c77b03531dfp+5, 9 * (9 / 1.54));
        row(
            "power: the square first, for a small voltage too", [] { return formulas::PowerFromResistance(0.0144, 6); },
            0x1.21e908ed8f651p-15, 0.0144 * (0.0144 / 6));
        // ResonantFrequency takes C first, then L: here 0.75 and 9.5, for about 0.0596.
        row(
            "resonance: the root of L x C, not the product of the roots",
            [] { return formulas::ResonantFrequency(0.75, 9.5); }, 0x1.e8727cf4d14b8p-5,
            1 / (TwoPi * (std::sqrt(9.5) * std::sqrt(0.75))));
        row(
            "resonance: 1 / (2 pi x root), not (1 / 2 pi) / root",
            [] { return formulas::ResonantFrequency(900, 0.0072); }, 0x1.0017089468cecp-4,
            (1 / TwoPi) / std::sqrt(0.0072 * 900));
        // The arguments are R, L and f. The reactance given to hypot is already worked as (2 pi f)
        // L, so only the way the root is taken can make the two values differ.
        row(
            "IMPEDRI: the root of R x R + XL x XL, not hypot", [] { return formulas::ImpedanceRI(600, 20, 370); },
            0x1.6b46e281a31bap+15, std::hypot(600.0, (TwoPi * 370) * 20));
        row(
            "IMPEDRI: XL as (2 pi f) L inside the root", [] { return formulas::ImpedanceRI(99, 0.6, 200); },
            0x1.7c3a1b145db0fp+9, std::sqrt(99.0 * 99 + ((TwoPi * 0.6) * 200) * ((TwoPi * 0.6) * 200)));
        row(
            "IMPEDRC: the root of R x R + XC x XC, not hypot", [] { return formulas::ImpedanceRC(3.4, 0.1, 0.285); },
            0x1.a26e77988ab0ap+2, std::hypot(3.4, 1 / ((TwoPi * 0.285) * 0.1)));
        row(
            "IMPEDRC: XC as 1 / ((2 pi f) C) inside the root", [] { return formulas::ImpedanceRC(0.004, 6, 0.0093); },
            0x1.6d16437c368bap+1,
            std::sqrt(0.004 * 0.004 + (1 / ((TwoPi * 6) * 0.0093)) * (1 / ((TwoPi * 6) * 0.0093))));
        // The arguments are C, L and f. XL is about 15.08 and XC about 0.000027, so this row takes
        // XL less XC; the next one has XC near 4678 and takes the difference the other way round,
        // which keeps the impedance positive.
        row(
            "IMPEDLC: XL less XC, each in its own order", [] { return formulas::ImpedanceLC(73, 0.03, 80); },
            0x1.e28c39ee5b365p+3, ((TwoPi * 0.03) * 80) - 1 / ((TwoPi * 73) * 80));
        row(
            "IMPEDLC: XC less XL when XL is the smaller", [] { return formulas::ImpedanceLC(0.0063, 0.001, 0.0054); },
            0x1.2464699adff3ap+12, 1 / ((TwoPi * 0.0063) * 0.0054) - (TwoPi * 0.001) * 0.0054);
        row(
            "series: the entries added in index order",
            [] {
                return formulas::PlainSum(entries({89, 85.3, 5.4}));
            },
            0x1.6766666666667p+7, (5.4 + 85.3) + 89);
        row(
            "parallel: the reciprocals added in index order",
            [] {
                return parallel({82, 0.009, 0.04});
            },
            0x1.e17222ce028bp-8, 1 / ((1 / 0.04 + 1 / 0.009) + 1 / 82));
        // In index order the sum rounds to 1 - 2^-53. Its reciprocal lies just over halfway from 1
        // to 1 + 2^-52 and rounds up to the latter. Added from the other end, 1/6 + 1/3 rounds to
        // exactly 0.5 and the total is exactly 1.
        row(
            "parallel: 2, 3 and 6 fall short of 1 and come out just above it",
            [] {
                return parallel({2, 3, 6});
            },
            0x1.0000000000001p+0, 1 / ((1.0 / 6 + 1.0 / 3) + 1.0 / 2));
    }

    void orderOfOperations()
    {
        QFETCH(Computation, compute);
        QFETCH(double, expected);
        QFETCH(double, otherOrder);
        // Guards the table itself: if both orders gave the same bits, the row would pass whichever
        // order the formula used.
        QVERIFY2(std::bit_cast<quint64>(otherOrder) != std::bit_cast<quint64>(expected),
                 "the row cannot tell the orders apart");
        QCOMPARE(bits(compute()), bits(expected));
    }

    void results_data()
    {
        QTest::addColumn<Computation>("compute");
        QTest::addColumn<double>("expected");
        result(
            "12 V over 4 ohms is 3 A", [] { return formulas::Current(12, 4); }, 3);
        // The 4.0 keeps the expected value a floating-point division; 4 / 12 in ints would be 0.
        result(
            "the first answer is the dividend", [] { return formulas::Current(4, 12); }, 4.0 / 12);
        result(
            "1.5 A through 2.2 ohms", [] { return formulas::Voltage(1.5, 2.2); }, 1.5 * 2.2);
        result(
            "12 V at 4 A is 3 ohms", [] { return formulas::Resistance(12, 4); }, 3);
        result(
            "12 V at 2 A is 24 W", [] { return formulas::PowerFromCurrent(12, 2); }, 24);
        result(
            "a negative voltage is squared", [] { return formulas::PowerFromResistance(-12, 4); }, 36);
        result(
            "100 ohms with 0.02 F is 2 s", [] { return formulas::RCTimeConstant(100, 0.02); }, 2);
        // The resistance is the first argument and the divisor: 2 / 4 is 0.5.
        result(
            "2 H over 4 ohms is 0.5 s", [] { return formulas::RLTimeConstant(4, 2); }, 0.5);
        result(
            "1000 kHz is 300 m", [] { return formulas::Wavelength(1000); }, 300);
        result(
            "300 m is 1000 kHz", [] { return formulas::Frequency(300); }, 1000);
        result(
            "a full wave at 14 MHz", [] { return formulas::FullWaveAntenna(14); }, 984.0 / 14);
        // 492 / 7 and 984 / 14 are the same quotient, and halving a double of this size is exact,
        // so the two agree to the last bit.
        result(
            "a half wave at 7 MHz is the full wave at 14", [] { return formulas::HalfWaveAntenna(7); }, 984.0 / 14);
        result(
            "a quarter wave at 0.5 MHz", [] { return formulas::QuarterWaveAntenna(0.5); }, 492);
        // An empty series is a valid total of 0, whereas an empty parallel is refused, as
        // refusals_data() shows.
        result(
            "no entries add up to 0", [] { return formulas::PlainSum(entries({})); }, 0);
        result(
            "RMS to PEAK is 1.414, not the root of 2", [] { return formulas::AcFactor("RMS", "PEAK"); }, 1.414);
        result(
            "AVERAGE to PEAK TO PEAK is 3.14, not pi", [] { return formulas::AcFactor("AVERAGE", "PEAK TO PEAK"); },
            3.14);
        result(
            "PEAK TO PEAK to AVERAGE is 0.32, not 1 / pi", [] { return formulas::AcFactor("PEAK TO PEAK", "AVERAGE"); },
            0.32);
        // A factor of 0 is the answer for a pair that has no conversion; nothing is thrown.
        result(
            "kinds match letter for letter", [] { return formulas::AcFactor("rms", "PEAK"); }, 0);
        result(
            "the same kind twice has no factor", [] { return formulas::AcFactor("RMS", "RMS"); }, 0);
        result(
            "an empty kind has no factor", [] { return formulas::AcFactor("PEAK", ""); }, 0);
        // A product of 0 is accepted here because the factor itself is 0. A product that is small
        // only through lost digits is refused, as with 3E-308 times 0.32 in refusals_data().
        result(
            "a factor of 0 gives 0 for any value", [] { return formulas::AcConverted(1E300, 0); }, 0);
        // Both reactances come to 1, so the difference is a true 0 and must not be refused as too
        // small.
        result(
            "equal reactances cancel", [] { return formulas::ImpedanceLC(1 / TwoPi, 1 / TwoPi, 1); }, 0);
        // A term below the normal doubles beside one that outweighs it cannot reach the last digit.
        result(
            "a tiny resistance beside a real reactance", [] { return formulas::ImpedanceRI(1E-200, 1, 1); }, TwoPi);
        // The divisor of XC overflows, which leaves XC at 0. CapacitiveReactance refuses the same
        // values, but beside 3 ohms the lost part cannot change the root.
        result(
            "a vanished XC beside a real resistance", [] { return formulas::ImpedanceRC(3, 1E200, 1E200); }, 3);
    }

    void results()
    {
        QFETCH(Computation, compute);
        QFETCH(double, expected);
        QCOMPARE(bits(compute()), bits(expected));
    }

    void refusals_data()
    {
        QTest::addColumn<Computation>("compute");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("brief");  // empty where only a message box shows it
        QTest::newRow("a zero resistance under a voltage")
            << Computation([] { return formulas::Current(12, 0); }) << "The resistance must not be zero."
            << "resistance is 0";
        QTest::newRow("a zero current under a voltage")
            << Computation([] { return formulas::Resistance(12, 0); }) << "The current must not be zero."
            << "current is 0";
        QTest::newRow("a zero resistance under an inductance")
            << Computation([] { return formulas::RLTimeConstant(0, 2); }) << "The resistance must not be zero."
            << "resistance is 0";
        QTest::newRow("a zero frequency under a wave constant")
            << Computation([] { return formulas::Wavelength(0); }) << "The frequency must not be zero."
            << "frequency is 0";
        QTest::newRow("a zero wavelength")
            << Computation([] { return formulas::Frequency(0); }) << "The wavelength must not be zero."
            << "wavelength is 0";
        QTest::newRow("resonance names the zero capacitance alone")
            << Computation([] { return formulas::ResonantFrequency(0, 1); }) << "The capacitance must not be zero."
            << "capacitance is 0";
        // With either factor at 0 the product is 0, so the product alone cannot tell which one to
        // name. The negative capacitance checks that the zero inductance is still the one
        // reported.
        QTest::newRow("resonance names the zero inductance alone")
            << Computation([] { return formulas::ResonantFrequency(-1, 0); }) << "The inductance must not be zero."
            << "inductance is 0";
        // The number in the message is the entry's position counted from 1. The empty brief means
        // it is not compared.
        QTest::newRow("a zero entry in parallel") << Computation([] {
            return parallel({100, 0});
        }) << "Resistance 2 must not be zero."
                                                  << "";
        QTest::newRow("no entries in parallel")
            << Computation([] { return parallel({}); }) << "The number of resistances in parallel must be at least 1."
            << "no resistance";

        // E squared would be 1E400, although dividing by R would bring it back to 1E200. The
        // refusal names the step that left the range.
        QTest::newRow("the square of the voltage, not the result, above the range")
            << Computation([] { return formulas::PowerFromResistance(1E200, 1E200); })
            << "The square of the voltage" + kTooLarge << "E squared too large";
        QTest::newRow("a product that vanishes is too small, not 0")
            << Computation([] { return formulas::Voltage(1E-200, 1E-200); }) << "The result" + kTooSmall
            << "result too small";
        QTest::newRow("a quotient above the range") << Computation([] { return formulas::Current(1E300, 1E-300); })
                                                    << "The result" + kTooLarge << "result too large";
        QTest::newRow("resonance: L x C above the range, though the frequency would not be")
            << Computation([] { return formulas::ResonantFrequency(1E200, 1E200); })
            << "The product of the inductance and the capacitance" + kTooLarge << "L x C too large";
        // L x C is 9E-324, but doubles this small are about 4.94E-324 apart, so it is held as
        // 9.88E-324. The root comes out 4.8 % high and the frequency 4.6 % low, with nothing in
        // the number to show it.
        QTest::newRow("resonance: L x C below the normal doubles, 4.6 % off if shown")
            << Computation([] { return formulas::ResonantFrequency(3E-162, 3E-162); })
            << "The product of the inductance and the capacitance" + kTooSmall << "L x C too small";
        // The reciprocal turns the direction round: a divisor that overflows would give 0, so the
        // result is reported as too small. In the next row a divisor of 0 makes it too large.
        QTest::newRow("XC: a divisor above the range makes the reactance too small")
            << Computation([] { return formulas::CapacitiveReactance(1E200, 1E200); }) << "The result" + kTooSmall
            << "result too small";
        QTest::newRow("XC: a divisor that vanished makes the reactance too large")
            << Computation([] { return formulas::CapacitiveReactance(1E-200, 1E-200); }) << "The result" + kTooLarge
            << "result too large";
        // 2 pi f is about 6.28E308 and overflows, though multiplying by 1E-10 would have brought
        // the divisor back into range. The order of operations decides what is refused.
        QTest::newRow("XC: 2 pi f above the range")
            << Computation([] { return formulas::CapacitiveReactance(1E-10, 1E308); })
            << "2 pi times the frequency" + kTooLarge << "2 pi f too large";
        // Each reciprocal is about 3.33E307. Five of them add up to 1.67E308 and still fit; the
        // sixth brings the sum to 2E308, above the largest double of about 1.8E308.
        QTest::newRow("parallel: the sum of the reciprocals above the range, not the result") << Computation([] {
            return parallel({3E-308, 3E-308, 3E-308, 3E-308, 3E-308, 3E-308});
        }) << "The sum of the reciprocals" + kTooLarge << "sum too large";
        // 1 / 1E308 is 1E-308, below the smallest normal double of about 2.2E-308, so even a
        // single entry that is itself in range is refused.
        QTest::newRow("parallel: a reciprocal below the normal doubles")
            << Computation([] { return parallel({1E308}); }) << "The reciprocal of resistance 1" + kTooSmall
            << "1/resistance 1 too small";
        QTest::newRow("series: a sum above the range") << Computation([] {
            return formulas::PlainSum(entries({1E308, 1E308}));
        }) << "The sum of the resistances" + kTooLarge << "sum too large";
        // R x R would be about 1.5E-600 and vanishes. With L and f at 0 nothing outweighs it, so
        // the root would be 0 instead of R; compare the tiny resistance accepted in
        // results_data().
        QTest::newRow("IMPEDRI: R x R vanishes with no reactance beside it")
            << Computation([] { return formulas::ImpedanceRI(1.23456789012345E-300, 0, 0); })
            << "The square of the resistance" + kTooSmall << "R squared too small";
        // Each square is 1.69E308 and fits, but their sum of 3.38E308 does not.
        QTest::newRow("IMPEDRI: the sum of the squares above the range")
            << Computation([] { return formulas::ImpedanceRI(1.3E154, 1.3E154 / TwoPi, 1); })
            << "The sum of the squares of the resistance and the reactance" + kTooLarge << "sum of squares too large";
        QTest::newRow("IMPEDLC: XL lost with no XC to outweigh it")
            << Computation([] { return formulas::ImpedanceLC(1E300, 1E-300, 1E-10); })
            << "The inductive reactance" + kTooSmall << "XL too small";
        QTest::newRow("ac: a product below the normal doubles")
            << Computation([] { return formulas::AcConverted(3E-308, 0.32); }) << "The result" + kTooSmall
            << "result too small";
    }

    void refusals()
    {
        QFETCH(Computation, compute);
        QFETCH(QString, message);
        QFETCH(QString, brief);
        const common::Refusal refusal = refusalOf(compute);
        QCOMPARE(refusal.message, message);
        // An empty brief in the table skips this check; it does not demand that the refusal's
        // brief be empty.
        if (!brief.isEmpty())
            QCOMPARE(refusal.brief, brief);
    }

    // A typed number a double cannot hold as typed is refused by name, never taken as 0.
    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");  // empty: taken
        QTest::addColumn<double>("value");
        // U+2068 and U+2069 isolate the typed text's writing direction from the sentence around
        // it. The escape takes exactly four hex digits, so the 1 after it belongs to the number.
        // The 0.0 in refused rows is not compared.
        QTest::newRow("1E-400 reads as 0 in a double") << "1E-400"
                                                       << "\"\u20681E-400\u2069\"" + kTooSmall << 0.0;
        // The refusal quotes the text as typed, with its leading blank and small e.
        QTest::newRow("1E-999, negative, with blanks") << " -1e-999"
                                                       << "\"\u2068 -1e-999\u2069\"" + kTooSmall << 0.0;
        QTest::newRow("digits after the point") << "0.0001E-400"
                                                << "\"\u20680.0001E-400\u2069\"" + kTooSmall << 0.0;
        QTest::newRow("a subnormal") << "1E-310"
                                     << "\"\u20681E-310\u2069\"" + kTooSmall << 0.0;
        QTest::newRow("just below the normal doubles") << "2.2E-308"
                                                       << "\"\u20682.2E-308\u2069\"" + kTooSmall << 0.0;
        QTest::newRow("above the range") << "1E400"
                                         << "\"\u20681E400\u2069\"" + kTooLarge << 0.0;
        QTest::newRow("the smallest normal double") << "2.2250738585072014E-308"
                                                    << "" << 0x1p-1022;
        // A 0 from the conversion is right here because every digit typed before the exponent is
        // 0. In 1E-400 the digit 1 shows that a value was lost.
        QTest::newRow("zero with a tiny exponent is zero") << "0E-999"
                                                           << "" << 0.0;
        QTest::newRow("zeros after the point are zero") << "-0.000"
                                                        << "" << 0.0;
    }

    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(double, value);
        const common::Refusal refused = refusalOf(
            [&] { return common::NumberFrom(typed, QStringLiteral("the value")); });
        // For an accepted value, the expected text is built just as refusalOf() builds it, so the
        // same formatting applies to both sides.
        QCOMPARE(refused.message, refusal.isEmpty() ? QStringLiteral("no refusal: %1").arg(value) : refusal);
    }

    void fieldValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("brief");  // empty: taken
        // Only the number at the front is read, and the unit behind it must not hide that the
        // number was lost.
        QTest::newRow("1E-400 with a unit behind it") << "1E-400 ohms"
                                                      << "resistance too small";
        QTest::newRow("a subnormal") << "4.9E-324"
                                     << "resistance too small";
        QTest::newRow("above the range") << "1E999"
                                         << "resistance too large";
        // Reading ends at the V. The 1 behind it is not part of the number and must not make a
        // true zero look like a lost value.
        QTest::newRow("a zero with a digit after its unit") << "0V1"
                                                            << "";
        QTest::newRow("no number at all") << "ohms"
                                          << "";
    }

    void fieldValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, brief);
        const common::Refusal refused = refusalOf(
            [&] { return common::LeadingNumberFrom(text, QStringLiteral("the resistance")); });
        // Unlike refusals(), this compares an empty brief too: a row with none fails if the call
        // refuses with one.
        QCOMPARE(refused.brief, brief);
    }
};

// Supplies main() and runs the slots. The class with Q_OBJECT is defined in a .cpp file, so its
// moc output has to be included below it.
QTEST_MAIN(TestFormulas)
#include "test_formulas.moc"
