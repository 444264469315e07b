/*
 * Asks a command row's questions dialog by dialog, keeping the raw text, and only after the last
 * one converts the answers and runs the row's formula.
 */
#include "prompt_calculators/prompt_command.h"

#include "common/refusal.h"
#include "forms/form.h"

#include <QStringList>

namespace zoq {

void RunPromptCommand(const PromptCommand& command)
{
    QStringList answers;
    for (const Question& q : command.questions) {
        if (!q.prompt)
            break;
        const QString answer = common::PromptDialog(QString::fromUtf8(q.prompt),
                                                    q.title ? QString::fromUtf8(q.title) : QString());
        if (answer.isEmpty() && command.emptyAnswer == EmptyAnswer::EndsCommand)
            return;
        answers << answer;
    }
    common::ShowResult(QString::fromUtf8(command.resultTitle), command.style, [&] {
        std::array<double, 2> numbers{};
        for (qsizetype i = 0; i < answers.size(); ++i)
            numbers[std::size_t(i)] = common::NumberFrom(answers[i],
                                                         QString::fromUtf8(command.questions[std::size_t(i)].what));
        // The span is as long as the number of questions asked, so the formula of a one-question
        // row may read a[0] only.
        return command.formula(std::span<const double>(numbers.data(), std::size_t(answers.size())));
    });
}

void BindPromptCommands(forms::Form& window, std::span<const PromptCommand> commands)
{
    // The handler keeps a reference to the row, so the table must outlive the window; a temporary
    // one would dangle.
    for (const PromptCommand& command : commands)
        window.onMenu(command.item, [&command] { RunPromptCommand(command); });
}

}  // namespace zoq
