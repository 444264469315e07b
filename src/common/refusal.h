#pragma once
// The one way a command refuses an input its formula cannot take: reading and arithmetic throw a
// Refusal, and the window that ran the command shows it in place of a number. Nothing else
// changes, and no inf or nan ever reaches the user.

#include "common/dialogs.h"

#include <QString>

#include <functional>

namespace common {

struct Refusal {
    QString message;  // a sentence for a message box: the value in the user's words, what it must be
    QString brief;    // a few words for a result strip
};

// A value that can leave the range of normal doubles, named for a message ("the square of the
// voltage") and in a few words for a result strip ("V squared").
struct Subject {
    QString message;
    QString brief;
};

// The text with its first letter in capitals, to begin a sentence.
QString Capitalised(const QString& text);

// The result of a command, as both kinds of refusal name it.
Subject Result();

// `what` names the value as the prompt asks for it: "the resistance", "resistance 3"; `examples`
// are numbers of its kind, as the rule after the refusal shows them.
Refusal NotANumber(const QString& typed, const QString& what,
                   const QString& examples = QStringLiteral("4.7 or 4.7E+3"));
Refusal MustNotBeZero(const QString& what);
// Above the range of doubles (about 1E+308), or closer to zero than the normal ones reach
// (about 2.2E-308), where a double keeps fewer digits than the program shows or none at all.
Refusal TooLarge(const Subject& what);
Refusal TooSmall(const Subject& what);

// The answer as a number; refuses a text that is not one, and one too large or too small for a
// normal double, such as 1E-400, which a double would hold as 0.
double NumberFrom(const QString& answer, const QString& what);
// The number a field's text begins with, 0 when none; refuses one too large or too small for a
// normal double, since the formulas would quietly turn it into 0 or an undefined result.
double LeadingNumberFrom(const QString& text, const QString& what);
// Refuses a value that is not zero or a normal double: above the range, or below it.
double InRange(double value, const Subject& what);
// Refuses a result that is not zero or a normal double.
double Finite(double result);

// Runs a command's arithmetic and shows the result under the command's title and style, or the
// refusal with the exclamation icon under the same title.
void ShowResult(const QString& title, MessageStyle style, const std::function<double()>& compute);

}  // namespace common
