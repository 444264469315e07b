#include "shell/window_registry.h"

#include "forms/commands.h"
#include "forms/form.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace shell {

namespace {

// Every class has a slot, whether or not a table has been installed yet.
constexpr std::size_t kClassCount = std::size_t(WindowClass::Pow) + 1;

std::span<const WindowClassEntry> g_table;

std::array<QPointer<forms::Form>, kClassCount>& instances()
{
    static std::array<QPointer<forms::Form>, kClassCount> open;
    return open;
}

// A window closed by its close box is hidden at once and deleted when the event loop next runs;
// from the close on, its class is closed, and an opening must not bring back the doomed window.
bool isOpen(const QPointer<forms::Form>& slot)
{
    const forms::Form* window = slot.data();
    return window && !window->isHidden();
}

}  // namespace

void InstallWindows(std::span<const WindowClassEntry> table)
{
    bool inOrder = table.size() == kClassCount;
    for (std::size_t i = 0; inOrder && i < table.size(); ++i)
        inOrder = table[i].windowClass == WindowClass(i);
    if (!inOrder)
        qFatal("The window table must hold every window class once, in order");
    g_table = table;
}

std::span<const WindowClassEntry> WindowRegistry()
{
    return g_table;
}

forms::Form* Instance(WindowClass windowClass)
{
    const QPointer<forms::Form>& slot = instances()[std::size_t(windowClass)];
    return isOpen(slot) ? slot.data() : nullptr;
}

forms::Form* OpenWindow(WindowClass windowClass)
{
    QPointer<forms::Form>& slot = instances()[std::size_t(windowClass)];
    forms::Form* window = isOpen(slot) ? slot.data() : nullptr;
    const bool created = !window;
    if (created) {
        window = g_table[std::size_t(windowClass)].create();
        slot = window;
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    if (created)
        window->focusFirstControl();
    return window;
}

void EndProgram()
{
    // A running command's dialogs close, and its windows go once it has unwound.
    forms::EndDialogs();
    for (QPointer<forms::Form>& slot : instances())
        forms::DestroyWindow(slot.data());
    QCoreApplication::exit(0);
}

void OpenOnClick(forms::Form& form, std::span<const Opener> buttons)
{
    for (const Opener& opener : buttons)
        form.onClick(opener.name, [window = opener.window] { OpenWindow(window); });
}

void OpenOnMenu(forms::Form& form, std::span<const Opener> items)
{
    for (const Opener& opener : items)
        form.onMenu(opener.name, [window = opener.window] { OpenWindow(window); });
}

}  // namespace shell
