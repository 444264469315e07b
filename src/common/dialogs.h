#pragma once
// The modal input dialog and message box every prompt-driven calculator uses. They go through a
// replaceable service: the program shows Qt dialogs, tests answer from a script.

#include <QString>

namespace common {

enum class MessageStyle : int { Information = 64, Exclamation = 48 };

class DialogService {
public:
    virtual ~DialogService() = default;
    // The typed text, or the empty text on Cancel.
    virtual QString prompt(const QString& prompt, const QString& title) = 0;
    virtual void message(const QString& text, MessageStyle style, const QString& title) = 0;
};

// Installs a service; nullptr brings back the Qt dialogs. The caller keeps ownership.
void SetDialogService(DialogService* service);

// Shows the prompt under the title (ApplicationTitle when empty); gives the typed text, or the
// empty text on Cancel, which callers cannot tell from OK on an empty field.
QString PromptDialog(const QString& prompt, const QString& title = QString());
QString PromptDialog(const QString& prompt, double title);

// Shows a number as NumberToText writes it. Only finite values reach it.
void ResultMessage(double value, MessageStyle style, const QString& title);

// Shows a text with the exclamation icon: the refusal of an input a formula cannot take.
void RefusalMessage(const QString& text, const QString& title);

}  // namespace common
