/*
 * Counts the running commands and dialog scopes, and lets that count decide when windows may be
 * deleted. A window closed or destroyed while the count is above zero is queued, and the drop to
 * zero empties the queue. The functions share one static State without locking, so they belong on
 * the GUI thread.
 */
#include "forms/commands.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

struct State {
    int busy = 0;          // commands and dialogs on the call stack
    int dialogsAsked = 0;  // counts up, so a command sees whether it asked one
    bool ending = false;   // the running command shows no further dialog
    QPointer<QWidget> commandWindow;
    std::vector<QPointer<QDialog>> dialogs;  // running, innermost last
    std::vector<QPointer<QWidget>> doomed;   // closed while busy, deleted once idle
};

State& state()
{
    static State s;
    return s;
}

// Once nothing runs any more, the doomed windows go and a new command may show dialogs again.
void settle()
{
    State& s = state();
    if (s.busy > 0)
        return;
    s.ending = false;
    // Moved out first, so that code run by a destructor can change s.doomed without disturbing the
    // loop. A window queued twice is deleted once, as the first delete nulls its other QPointer.
    const std::vector<QPointer<QWidget>> doomed = std::move(s.doomed);
    s.doomed.clear();
    for (const QPointer<QWidget>& w : doomed)
        delete w.data();
}

class Busy {
public:
    Busy() { ++state().busy; }
    ~Busy()
    {
        --state().busy;
        settle();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

}  // namespace

bool DialogIsUp()
{
    return !state().dialogs.empty() || QApplication::activeModalWidget();
}

QWidget* CommandWindow()
{
    return state().commandWindow.data();
}

void RunCommand(QWidget& window, const std::function<void()>& handler)
{
    State& s = state();
    if (DialogIsUp())
        return;
    // The handler may destroy the window or its focused widget, so both are held weakly and tested
    // afterwards.
    const QPointer<QWidget> self(&window);
    const QPointer<QWidget> focus = window.focusWidget();
    const QPointer<QWidget> outer = s.commandWindow;
    const int asked = s.dialogsAsked;
    {
        const Busy busy;
        s.commandWindow = self;
        handler();
        // Put back rather than cleared, since a handler can activate another window and so run a
        // nested command.
        s.commandWindow = outer;
        // A dialog took the activation; it comes back to the window that asked.
        QWidget* asking = self.data();
        if (s.dialogsAsked != asked && asking && asking->isVisible() && !s.ending) {
            asking->activateWindow();
            if (focus)
                focus->setFocus(Qt::OtherFocusReason);
        }
    }
}

DialogScope::DialogScope()
{
    ++state().busy;
    m_owner = CommandWindow() ? CommandWindow() : QApplication::activeWindow();
}

DialogScope::~DialogScope()
{
    --state().busy;
    settle();
}

int DialogScope::exec(QDialog& dialog)
{
    State& s = state();
    const QWidget* owner = m_owner.data();
    if (s.ending || (owner && owner->isHidden()))
        return QDialog::Rejected;
    ++s.dialogsAsked;
    s.dialogs.push_back(&dialog);
    const int result = dialog.exec();
    std::erase(s.dialogs, QPointer<QDialog>(&dialog));
    // Ending overrides even an accepted dialog, so the caller gets no answer to act on.
    return s.ending ? int(QDialog::Rejected) : result;
}

void EndDialogs()
{
    State& s = state();
    // With nothing running, no settle would follow to clear the flag, and the next command's
    // dialogs would be rejected.
    if (s.busy == 0)
        return;
    s.ending = true;
    const std::vector<QPointer<QDialog>> running = s.dialogs;
    for (const QPointer<QDialog>& d : running) {
        if (d)
            d->reject();
    }
}

void DestroyWindow(QWidget* window)
{
    if (!window)
        return;
    window->hide();
    if (state().busy == 0)
        delete window;
    else
        state().doomed.push_back(window);
}

bool DeferCloseWhileBusy(QWidget& window)
{
    State& s = state();
    if (s.busy == 0)
        return false;
    // Qt would otherwise delete the window after the close; settle does it instead.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Closing the command's window, or the parent of a running dialog, ends the dialogs; closing
    // any other window leaves them running.
    const bool owns = s.commandWindow == &window
                      || std::any_of(s.dialogs.begin(), s.dialogs.end(), [&window](const QPointer<QDialog>& d) {
                             const QDialog* dialog = d.data();
                             return dialog && dialog->parentWidget() == &window;
                         });
    if (owns)
        EndDialogs();
    s.doomed.push_back(&window);
    return true;
}

}  // namespace forms
