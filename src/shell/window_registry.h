#pragma once
// The seventeen window classes of the program, one application-wide instance each, which exists
// only while its window is open.

#include <span>

namespace forms {
class Form;
}

namespace shell {

// In project order; entry 0 is the start-up window.
enum class WindowClass {
    ZOQMAIN, color, resist, CAP, IND, TC, wave, REACT, RES, ac, IMPED, IMPEDRI, IMPEDRC, IMPEDLC, OLAW, sn, Pow,
};

struct WindowClassEntry {
    WindowClass windowClass;
    const char* className;
    forms::Form* (*create)();
};

std::span<const WindowClassEntry> WindowRegistry();

// Creates the instance on first use (focus on its first control that can take it), shows it
// modelessly and brings it to the front; an open instance keeps everything in it.
forms::Form* OpenWindow(WindowClass windowClass);

// The open instance, or nullptr when the class is closed.
forms::Form* Instance(WindowClass windowClass);

// Ends the program at once: every open window is destroyed, nothing asks and nothing runs.
void EndProgram();

}  // namespace shell
