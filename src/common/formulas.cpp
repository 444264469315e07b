#include "common/formulas.h"

#include "common/constants.h"

#include <cmath>
#include <cstdint>

namespace formulas {

namespace {

using common::Subject;

// Where a value worked from non-zero operands came out. Below the normal range a double keeps
// fewer digits than the program shows, or none: 1E-200 x 1E-200 gives 0.
enum class Range { Normal, Above, Below };

Range RangeOf(double value)
{
    if (!std::isfinite(value))
        return Range::Above;
    return std::isnormal(value) ? Range::Normal : Range::Below;
}

// a x b, refused when it leaves the normal range; a zero operand gives a true zero.
double Product(double a, double b, const Subject& what)
{
    const double product = a * b;
    if (a == 0 || b == 0)
        return product;
    switch (RangeOf(product)) {
    case Range::Above: throw common::TooLarge(what);
    case Range::Below: throw common::TooSmall(what);
    case Range::Normal: break;
    }
    return product;
}

// dividend / divisor; refuses a zero divisor, and a quotient that leaves the normal range.
double Quotient(double dividend, double divisor, const QString& divisorWhat, const Subject& what)
{
    if (divisor == 0)
        throw common::MustNotBeZero(divisorWhat);
    const double quotient = dividend / divisor;
    if (quotient == 0 && dividend != 0)
        throw common::TooSmall(what);
    return common::InRange(quotient, what);
}

Subject Named(const char* message, const char* brief)
{
    return {QString::fromUtf8(message), QString::fromUtf8(brief)};
}

// A term below the normal range is lost, but where the other term of its sum or difference is
// at least this large, the lost term (under 2^-1022) lies far below that term's last digit and
// could not have changed the sum: the result is right and is shown.
constexpr double kOutweighs = 0x1p-960;

bool Outweighs(double term)
{
    return std::fabs(term) >= kOutweighs;
}

double TwoPiTimes(double twoPi, double frequency)
{
    return Product(twoPi, frequency, Named("2 pi times the frequency", "2 pi f"));
}

// (2 pi f) x L. `lost` tells whether it fell below the normal range from non-zero values.
double InductiveReactanceOf(double twoPi, double inductance, double frequency, const Subject& as, bool& lost)
{
    const double twoPiF = TwoPiTimes(twoPi, frequency);
    const double reactance = twoPiF * inductance;
    lost = false;
    if (twoPiF != 0 && inductance != 0) {
        if (RangeOf(reactance) == Range::Above)
            throw common::TooLarge(as);
        lost = RangeOf(reactance) == Range::Below;
    }
    return reactance;
}

// 1 / ((2 pi f) x C). A zero capacitance or frequency leaves no divisor. A divisor above the
// range makes the reactance too small, one that vanished makes it too large.
double CapacitiveReactanceOf(double capacitance, double frequency, const Subject& as, bool& lost)
{
    if (capacitance == 0)
        throw common::MustNotBeZero(QStringLiteral("the capacitance"));
    if (frequency == 0)
        throw common::MustNotBeZero(QStringLiteral("the frequency"));
    const double twoPiF = TwoPiTimes(common::TwoPi, frequency);
    const double divisor = twoPiF * capacitance;
    const double reactance = 1 / divisor;
    switch (RangeOf(divisor)) {
    case Range::Above: lost = true; return reactance;
    case Range::Below:
        if (std::isinf(reactance))
            throw common::TooLarge(as);
        throw common::TooSmall(Named("2 pi f times the capacitance", "2 pi f C"));
    case Range::Normal: break;
    }
    lost = RangeOf(reactance) == Range::Below;
    return reactance;
}

const Subject kResistanceSquared = Named("the square of the resistance", "R squared");
const Subject kXL = Named("the inductive reactance", "XL");
const Subject kXC = Named("the capacitive reactance", "XC");

// A resistance in series with a reactance: R x R, then X x X, then the root of their sum, R x R
// first. A square lost below the range is taken where the other square outweighs it.
double WithResistance(double resistance, double reactance, bool reactanceLost, const Subject& x,
                      const Subject& xSquared)
{
    const double rr = resistance * resistance;
    if (RangeOf(rr) == Range::Above)
        throw common::TooLarge(kResistanceSquared);
    const double xx = reactance * reactance;
    if (RangeOf(xx) == Range::Above)
        throw common::TooLarge(xSquared);
    if (resistance != 0 && RangeOf(rr) == Range::Below && !Outweighs(xx))
        throw common::TooSmall(kResistanceSquared);
    const bool xxLost = reactance != 0 && RangeOf(xx) == Range::Below;
    if ((reactanceLost || xxLost) && !Outweighs(rr))
        throw common::TooSmall(reactanceLost ? x : xSquared);
    const double sum = rr + xx;
    if (RangeOf(sum) == Range::Above)
        throw common::TooLarge(Named("the sum of the squares of the resistance and the reactance", "sum of squares"));
    return std::sqrt(sum);
}

// Each command divides a fixed constant by the one answer. The constants keep their integer
// widths (300000 does not fit 16 bits) and are widened to double for the division.
constexpr std::int32_t kMetresTimesKilohertz = 300000;  // the speed of light: 3E+8 m/s is 300000 m x kHz
constexpr std::int16_t kFullWaveFeetTimesMegahertz = 984;
constexpr std::int16_t kHalfWaveFeetTimesMegahertz = 492;
constexpr std::int16_t kQuarterWaveFeetTimesMegahertz = 246;

// constant / answer: the answer is always the divisor.
double Over(double dividend, double divisor, const char* what)
{
    return Quotient(dividend, divisor, QString::fromUtf8(what), common::Result());
}

// Sine-wave factors as the trade rounds them, not computed: the pairs are not exact reciprocals.
struct Factor {
    const char* from;
    const char* to;
    double factor;
};

// clang-format off
constexpr Factor kFactors[] = {
    {"AVERAGE", "RMS", 1.11},
    {"AVERAGE", "PEAK", 1.57},
    {"AVERAGE", "PEAK TO PEAK", 3.14},
    {"RMS", "AVERAGE", 0.9},
    {"RMS", "PEAK", 1.414},
    {"RMS", "PEAK TO PEAK", 2.828},
    {"PEAK", "AVERAGE", 0.637},
    {"PEAK", "RMS", 0.707},
    {"PEAK", "PEAK TO PEAK", 2},
    {"PEAK TO PEAK", "AVERAGE", 0.32},
    {"PEAK TO PEAK", "RMS", 0.3535},
    {"PEAK TO PEAK", "PEAK", 0.5},
};
// clang-format on

}  // namespace

double Current(double voltage, double resistance)
{
    return Quotient(voltage, resistance, QStringLiteral("the resistance"), common::Result());
}

double Voltage(double current, double resistance)
{
    return Product(current, resistance, common::Result());
}

double Resistance(double voltage, double current)
{
    return Quotient(voltage, current, QStringLiteral("the current"), common::Result());
}

double PowerFromCurrent(double voltage, double current)
{
    return Product(current, voltage, common::Result());
}

double PowerFromResistance(double voltage, double resistance)
{
    const double square = Product(voltage, voltage, Named("the square of the voltage", "E squared"));
    return Quotient(square, resistance, QStringLiteral("the resistance"), common::Result());
}

QString EntryName(const QString& value, int i)
{
    return QStringLiteral("%1 %2").arg(value).arg(i);
}

double PlainSum(const Components& components)
{
    const Subject sum{QStringLiteral("the sum of the %1s").arg(components.value), QStringLiteral("sum")};
    double total = 0;  // stays 0 when there is no entry, and the message shows 0
    for (int i = 1; i <= components.count; ++i)
        total = common::InRange(total + components.entry(i), sum);
    return total;
}

// Summing in another order would change the last digit users see (2, 3 and 6 in parallel must
// give 1).
double ReciprocalSum(const Components& components, const std::function<double&(int)>& reciprocal)
{
    for (int i = 1; i <= components.count; ++i) {
        const QString what = EntryName(components.value, i);
        reciprocal(i) = Quotient(1, components.entry(i), what,
                                 {QStringLiteral("the reciprocal of ") + what, QStringLiteral("1/") + what});
    }
    const Subject sum{QStringLiteral("the sum of the reciprocals"), QStringLiteral("sum")};
    double total = 0;
    for (int i = 1; i <= components.count; ++i)
        total = common::InRange(total + reciprocal(i), sum);
    if (components.count < 1) {
        throw common::Refusal{QStringLiteral("%1 must be at least 1.").arg(common::Capitalised(components.countWhat)),
                              QStringLiteral("no %1").arg(components.value)};
    }
    if (total == 0) {
        // Entries of opposite sign whose reciprocals cancel: 2 and -2 in parallel.
        throw common::Refusal{
            QStringLiteral("The reciprocals of the %1s add up to zero, so there is no total.").arg(components.value),
            QStringLiteral("no total")};
    }
    return common::InRange(1 / total, common::Result());
}

double RCTimeConstant(double resistance, double capacitance)
{
    return Product(resistance, capacitance, common::Result());
}

double RLTimeConstant(double resistance, double inductance)
{
    return Quotient(inductance, resistance, QStringLiteral("the resistance"), common::Result());
}

double InductiveReactance(double twoPi, double inductance, double frequency, const Subject& as)
{
    bool lost = false;
    const double reactance = InductiveReactanceOf(twoPi, inductance, frequency, as, lost);
    if (lost)
        throw common::TooSmall(as);
    return reactance;
}

double CapacitiveReactance(double capacitance, double frequency, const Subject& as)
{
    bool lost = false;
    const double reactance = CapacitiveReactanceOf(capacitance, frequency, as, lost);
    if (lost)
        throw common::TooSmall(as);
    return reactance;
}

double ResonantFrequency(double capacitance, double inductance)
{
    if (capacitance == 0)  // no root, so no divisor
        throw common::MustNotBeZero(QStringLiteral("the capacitance"));
    if (inductance == 0)
        throw common::MustNotBeZero(QStringLiteral("the inductance"));
    const double product = Product(inductance, capacitance,
                                   Named("the product of the inductance and the capacitance", "L x C"));
    if (product < 0) {
        throw common::Refusal{
            QStringLiteral("The capacitance and the inductance must have the same sign: a negative product has no "
                           "square root."),
            QStringLiteral("signs differ")};
    }
    const double root = std::sqrt(product);
    return common::InRange(1 / (common::TwoPi * root), common::Result());
}

double Wavelength(double kilohertz)
{
    return Over(double(kMetresTimesKilohertz), kilohertz, "the frequency");
}

double Frequency(double metres)
{
    return Over(double(kMetresTimesKilohertz), metres, "the wavelength");
}

double FullWaveAntenna(double megahertz)
{
    return Over(double(kFullWaveFeetTimesMegahertz), megahertz, "the frequency");
}

double HalfWaveAntenna(double megahertz)
{
    return Over(double(kHalfWaveFeetTimesMegahertz), megahertz, "the frequency");
}

double QuarterWaveAntenna(double megahertz)
{
    return Over(double(kQuarterWaveFeetTimesMegahertz), megahertz, "the frequency");
}

double AcFactor(const QString& from, const QString& to)
{
    double factor = 0;
    for (const Factor& row : kFactors) {
        if (from == QLatin1String(row.from) && to == QLatin1String(row.to))
            factor = row.factor;
    }
    return factor;
}

double AcConverted(double value, double factor)
{
    return Product(value, factor, common::Result());
}

double ImpedanceRI(double resistance, double inductance, double frequency)
{
    bool lost = false;
    const double xl = InductiveReactanceOf(common::TwoPi, inductance, frequency, kXL, lost);
    return WithResistance(resistance, xl, lost, kXL, Named("the square of the inductive reactance", "XL squared"));
}

double ImpedanceRC(double resistance, double capacitance, double frequency)
{
    bool lost = false;
    const double xc = CapacitiveReactanceOf(capacitance, frequency, kXC, lost);
    return WithResistance(resistance, xc, lost, kXC, Named("the square of the capacitive reactance", "XC squared"));
}

// XL first, then XC; the larger less the smaller, so equal reactances give 0.
double ImpedanceLC(double capacitance, double inductance, double frequency)
{
    bool xlLost = false;
    bool xcLost = false;
    const double xl = InductiveReactanceOf(common::TwoPi, inductance, frequency, kXL, xlLost);
    const double xc = CapacitiveReactanceOf(capacitance, frequency, kXC, xcLost);
    if (xlLost && !Outweighs(xc))
        throw common::TooSmall(kXL);
    if (xcLost && !Outweighs(xl))
        throw common::TooSmall(kXC);
    return common::InRange(xl > xc ? xl - xc : xc - xl, common::Result());
}

}  // namespace formulas
