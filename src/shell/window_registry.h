#pragma once
// The lifecycle of the program's windows: one application-wide instance a class, which exists only
// while its window is open. The shell knows the classes by name alone; the program hands it the
// table that makes each one.

#include <span>

namespace forms {
class Form;
}

namespace shell {

// In project order; entry 0 is the start-up window.
enum class WindowClass {
    ZOQMAIN,
    color,
    resist,
    CAP,
    IND,
    TC,
    wave,
    REACT,
    RES,
    ac,
    IMPED,
    IMPEDRI,
    IMPEDRC,
    IMPEDLC,
    OLAW,
    sn,
    Pow,
};

struct WindowClassEntry {
    WindowClass windowClass;
    const char* className;
    forms::Form* (*create)();
};

// Takes the table that makes the windows, one entry a class in WindowClass order; the table must
// outlive every window.
void InstallWindows(std::span<const WindowClassEntry> table);

std::span<const WindowClassEntry> WindowRegistry();

// Creates the instance on first use (focus on its first control that can take it), shows it
// modelessly and brings it to the front; an open instance keeps everything in it.
forms::Form* OpenWindow(WindowClass windowClass);

// The open instance, or nullptr when the class is closed.
forms::Form* Instance(WindowClass windowClass);

// Ends the program at once: every open window is destroyed, nothing asks and nothing runs.
void EndProgram();

// A button or menu item that opens a window; the window opened is not owned by the one that opens it.
struct Opener {
    const char* name;
    WindowClass window;
};

void OpenOnClick(forms::Form& form, std::span<const Opener> buttons);
void OpenOnMenu(forms::Form& form, std::span<const Opener> items);

}  // namespace shell
