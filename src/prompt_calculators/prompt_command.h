#pragma once
// The prompt-driven command: a chain of input dialogs, then one number in a message box. Every
// such command of the program is a row of this table shape; only the texts, the empty-answer
// test and the formula differ.

#include "common/dialogs.h"

#include <array>
#include <span>

namespace forms {
class Form;
}

namespace zoq {

struct Question {
    const char* prompt = nullptr;
    const char* title = nullptr;  // nullptr: the application title
    const char* what = nullptr;   // the value in the user's words, for a refusal: "the resistance"
};

// The answers as numbers, in the order asked. Throws common::Refusal where they cannot give one.
using Formula = double (*)(std::span<const double> answers);

enum class EmptyAnswer { EndsCommand, GoesOn };

struct PromptCommand {
    const char* item;                   // the menu item that runs it
    std::array<Question, 2> questions;  // a second question with no prompt is not asked
    Formula formula;
    common::MessageStyle style;
    const char* resultTitle;
    EmptyAnswer emptyAnswer = EmptyAnswer::EndsCommand;
};

// Asks the questions in turn (an empty answer ends the command where the row says so), then
// converts every answer and shows the result or the refusal under the result title.
void RunPromptCommand(const PromptCommand& command);

// Binds each row to its menu item on the window.
void BindPromptCommands(forms::Form& window, std::span<const PromptCommand> commands);

}  // namespace zoq
