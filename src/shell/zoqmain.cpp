/*
 * Describes the start-up window as constant tables and wires it to the window registry. The layout
 * names each control, and the opener tables pair those names with window classes, so a control
 * renamed in one table must be renamed in the other. The constructor hands the layout to the base
 * form first and then attaches the handlers; a click or menu choice goes through the registry,
 * which creates the window or brings the open one forward.
 */
#include "shell/zoqmain.h"

#include "pictures/photographs.h"
#include "shell/window_registry.h"

namespace zoq {

namespace {

using forms::ControlKind;
using shell::WindowClass;

// Set on each button because the window's own font is Times New Roman.
constexpr forms::FontLayout kButtonFont{"MS Sans Serif", 8.25};

// Leaving out the last argument gives the system window colour, while std::nullopt leaves the
// background unset. With the width fixed at 3255, the left column ends at 240 + 3255 = 3495, short
// of the right one at 3720.
constexpr forms::ControlLayout button(const char* name, int left, int top, const char* caption, int tab,
                                      std::optional<forms::Colour> background = forms::SystemWindow)
{
    // clang-format off
    return {.name = name, .kind = ControlKind::PushButton, .rect = {left, top, 3255, 375}, .caption = caption,
            .background = background, .font = kButtonFont, .tabIndex = tab};
    // clang-format on
}

// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Label2", .kind = ControlKind::Label, .rect = {3840, 600, 2535, 735}, .caption = "Basic Quorbel ",
     .foreground = 0x000000FF, .font = forms::FontLayout{"Times New Roman", 15.75}, .tabIndex = 0,
     .backStyle = forms::BackStyle::Transparent},
    button("Command1", 3720, 1920, "Series/Parallel Resistance ", 1),
    button("Command3", 240, 2400, "Series/Parallel Capacitance ", 2),
    button("Command2", 3720, 2880, "Series/Parallel Inductance", 3),
    button("Command4", 3720, 3360, "Inductive/Capacitive Reactance", 4),
    button("Command5", 240, 3840, "Resonant Frequency", 5),
    button("Command6", 240, 3360, "Basic Impedance", 6),
    button("Command7", 240, 2880, "RC/RL Time Constants", 7),
    button("Command8", 240, 4320, "Wavelength/Single Wire Antennas", 8),
    button("Command9", 3720, 2400, "Resistor Color Code", 9),
    button("Command10", 3720, 4320, "AC Value Converter", 10),
    button("Command11", 240, 1920, "Ohm's Law", 11, std::nullopt),
    button("Command12", 3720, 3840, "DC Power", 12, std::nullopt),
    {.name = "Command13", .kind = ControlKind::PushButton, .rect = {2880, 4920, 1335, 375}, .caption = "Exit",
     .font = kButtonFont, .tabIndex = 13},
    {.name = "Picture1", .kind = ControlKind::PictureArea, .rect = {240, 360, 3015, 1215}, .background = 0x00FFFFFF,
     .tabIndex = 14, .border = forms::Border::None, .picture = pictures::InstrumentPhotograph},
};
// clang-format on

const forms::MenuItemLayout kMenu[] = {
    {.name = "san", .index = 1, .caption = "Scientific Notation"},
};

// What each button and the menu item open.
constexpr shell::Opener kButtons[] = {
    {"Command11", WindowClass::OLAW}, {"Command1", WindowClass::resist}, {"Command3", WindowClass::CAP},
    {"Command9", WindowClass::color}, {"Command7", WindowClass::TC},     {"Command2", WindowClass::IND},
    {"Command6", WindowClass::IMPED}, {"Command4", WindowClass::REACT},  {"Command5", WindowClass::RES},
    {"Command12", WindowClass::Pow},  {"Command8", WindowClass::wave},   {"Command10", WindowClass::ac},
};
constexpr shell::Opener kMenuOpeners[] = {{"san", WindowClass::sn}};

}  // namespace

// The layout is built on the first call and kept, so the reference stays valid after the call
// returns.
const forms::WindowLayout& ZOQMAIN::layout()
{
    static const forms::WindowLayout l{
        .className = "ZOQMAIN",
        .caption = "Quorbel for Windows 95/NT Ver 2.0",
        .client = {375, 915, 7170, 5700},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = true,
        .maximizeBox = false,
        .background = 0x00E0E0E0,
        .foreground = forms::SystemWindowText,
        .font = forms::FontLayout{"Times New Roman", 8.25, 700, true},
        .controls = kControls,
        .menu = kMenu,
    };
    return l;
}

ZOQMAIN::ZOQMAIN() : Form(layout())
{
    // Each handler keeps its own copy of the window class, and a second click raises the open
    // window instead of making another.
    shell::OpenOnClick(*this, kButtons);
    // Ending the program destroys this window too, so the handler captures nothing and does
    // nothing after the call.
    onClick("Command13", [] { shell::EndProgram(); });
    shell::OpenOnMenu(*this, kMenuOpeners);
}

}  // namespace zoq
