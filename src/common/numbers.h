#pragma once
// The three number conversions every calculator uses. They ignore the user's locale: the
// decimal point is always ".", and "E" is always the exponent.

#include <QString>

#include <optional>

namespace common {

// The whole text (blanks, that is spaces and tabs, around it allowed) as a decimal number:
// optional sign, digits with an optional point (".5" and "5." count), optional exponent "E" or
// "e" with optional sign and at least one digit ("1.25E+6", "3.67E-3"). No other letter: a unit
// or a prefix after the number makes the text no number ("300m", "1k"). No value when the text
// is not a number, the empty text included. A number beyond the range of doubles gives an infinite value, so callers
// can tell "too large" from "not a number"; one too small for a double gives 0. Zero is unsigned.
std::optional<double> TextToNumber(const QString& text);

// The number the text begins with, after any blanks, in the same notation, read up to the first
// character that cannot continue it ("5V" reads 5, "1,000" reads 1, "1E+" reads 1, "4k7" reads
// 4); 0 when it begins with none. Never fails; infinite beyond the range of doubles.
double LeadingNumber(const QString& text);

// Rounded to 15 significant digits, trailing zeros dropped. Plain decimal notation when the
// decimal exponent is from -4 to 14 ("0.0001", "123456789012345"), otherwise exponent notation
// in the form users type ("1E-5", "3.2E-6", "1.25E+20"). Never "-0". The text reads back through
// TextToNumber to a finite value equal within 15 significant digits. Only finite values are
// ever shown to the user; an infinite value or nan gives the empty text.
QString NumberToText(double value);

}  // namespace common
