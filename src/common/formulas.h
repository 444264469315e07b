#pragma once
// The arithmetic of every calculator, apart from its window. Each formula works its operations
// one by one in a fixed order, each rounded to a double on its own, as users comparing results
// have always seen them. A formula gives a number or throws a common::Refusal that says which
// value it cannot take, or which value left the range of normal doubles and in which direction.
// The values are as the user typed them, already read as numbers in that range.

#include "common/refusal.h"

#include <QString>

#include <functional>

namespace formulas {

// Ohm's law: volts, amperes, ohms.
double Current(double voltage, double resistance);  // I = E / R
double Voltage(double current, double resistance);  // E = I x R
double Resistance(double voltage, double current);  // R = E / I

// Power in watts taken by a resistive circuit.
double PowerFromCurrent(double voltage, double current);        // P = I x E
double PowerFromResistance(double voltage, double resistance);  // P = (E x E) / R

// The entries of a series or parallel total, read one by one where the total first uses them,
// so that a bad entry is named when the arithmetic reaches it.
struct Components {
    int count = 0;                     // entries 1 to count
    std::function<double(int)> entry;  // entry i as a number; may throw its own refusal
    QString value;                     // one entry in the user's words: "resistance"
    QString countWhat;                 // "the number of resistances in parallel"
};

// Entry i in the user's words, as refusals name it: "resistance 3".
QString EntryName(const QString& value, int i);

// Resistors in series, capacitors in parallel, inductors in series: ((0 + e1) + e2) + ...
double PlainSum(const Components& components);
// Resistors in parallel, capacitors in series, inductors in parallel, in three passes: every
// reciprocal 1 / e(i) in index order, into position i of the run's list of reciprocals; their
// sum, read back from that list in index order; then 1 / the sum.
double ReciprocalSum(const Components& components, const std::function<double&(int)>& reciprocal);

// Time constants in seconds.
double RCTimeConstant(double resistance, double capacitance);  // T = R x C
double RLTimeConstant(double resistance, double inductance);   // T = L / R

// Reactances in ohms: first 2 pi x f, then that x L, or 1 / (that x C). `twoPi` is the value
// the window has always used (common::TwoPi or common::TwoPiFine); `as` names the reactance
// where it is not the result itself.
double InductiveReactance(double twoPi, double inductance, double frequency,
                          const common::Subject& as = common::Result());
double CapacitiveReactance(double capacitance, double frequency, const common::Subject& as = common::Result());

// f = 1 / (2 pi sqrt(L x C)), hertz: L x C, its root, 2 pi x the root, then 1 over that.
double ResonantFrequency(double capacitance, double inductance);

// A fixed constant divided by the one answer.
double Wavelength(double kilohertz);          // 300000 / kHz: metres
double Frequency(double metres);              // 300000 / m: kilohertz
double FullWaveAntenna(double megahertz);     // 984 / MHz: feet
double HalfWaveAntenna(double megahertz);     // 492 / MHz: feet
double QuarterWaveAntenna(double megahertz);  // 246 / MHz: feet

// The sine-wave factor from one kind of value to another ("AVERAGE", "RMS", "PEAK", "PEAK TO
// PEAK"), matched letter for letter; 0 when no pair matches.
double AcFactor(const QString& from, const QString& to);
double AcConverted(double value, double factor);  // value x factor

// Impedances in ohms, reactances worked with common::TwoPi.
double ImpedanceRI(double resistance, double inductance, double frequency);   // root of R x R + XL x XL
double ImpedanceRC(double resistance, double capacitance, double frequency);  // root of R x R + XC x XC
double ImpedanceLC(double capacitance, double inductance, double frequency);  // |XL - XC|

}  // namespace formulas
