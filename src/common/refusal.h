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

// `what` names the value as the prompt asks for it: "the resistance", "resistance 3"; `examples`
// are numbers of its kind, as the rule after the refusal shows them.
Refusal NotANumber(const QString& typed, const QString& what,
                   const QString& examples = QStringLiteral("4.7 or 4.7E+3"));
Refusal MustNotBeZero(const QString& what);
Refusal BeyondRange();

// The answer as a number; refuses a text that is not one, and one beyond the range of doubles.
double NumberFrom(const QString& answer, const QString& what);
// dividend / divisor; refuses a zero divisor.
double Quotient(double dividend, double divisor, const QString& divisorWhat);
// Refuses a result that is not a finite number.
double Finite(double result);

// Runs a command's arithmetic and shows the result under the command's title and style, or the
// refusal with the exclamation icon under the same title.
void ShowResult(const QString& title, MessageStyle style, const std::function<double()>& compute);

}  // namespace common
