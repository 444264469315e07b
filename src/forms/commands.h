#pragma once
// Commands and the dialogs they ask. A command runs from one window, and its dialogs belong to that
// window; while a dialog is on the screen no other command runs, by any path (mouse, keys, a screen
// reader's action). Windows are destroyed only once the running command has unwound, so ending the
// program or closing a window is safe at any moment.

#include <QPointer>

#include <functional>

class QDialog;
class QWidget;

namespace forms {

// Runs a button's, menu item's or activation's handler for `window`, unless a dialog is on the
// screen. When a dialog was asked, the window is active again afterwards, its focus where it was.
void RunCommand(QWidget& window, const std::function<void()>& handler);

// True while a modal dialog of the program is on the screen.
bool DialogIsUp();

// The window whose command is running; nullptr between commands.
QWidget* CommandWindow();

// Runs the dialogs of one command step: owned by the command's window (transient for it, and so
// centred on it), closed when the program ends or that window closes. Made before the dialog, so
// that it outlives it.
class DialogScope {
public:
    DialogScope();
    ~DialogScope();
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

    // The window the dialog belongs to: the command's, else the active one.
    QWidget* owner() const { return m_owner; }
    // Shows the dialog modally and gives its result; Rejected, and nothing shown, once the program
    // is ending or the owner has closed.
    int exec(QDialog& dialog);

private:
    QPointer<QWidget> m_owner;
};

// Closes every running dialog; the running command shows no further one. Ends when it unwinds.
void EndDialogs();

// Hides the window at once and deletes it as soon as no command or dialog is running.
void DestroyWindow(QWidget* window);

// Keeps a window that is closed while a command runs until the command has unwound; closing the
// command's own window ends its dialogs. Gives true when the window's deletion was taken over.
bool DeferCloseWhileBusy(QWidget& window);

}  // namespace forms
