/*
 * Lays out the window from which the impedance calculators and the reactance window are opened,
 * and does no arithmetic itself. Two small tables pair control and menu names with window classes,
 * and the constructor hands them to the shell helpers once the base has built the window from its
 * layout.
 */
#include "field_calculators/impedance.h"

#include "reference/charts.h"
#include "shell/window_registry.h"

namespace zoq {

namespace {

using forms::ControlKind;
using shell::WindowClass;

// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Command1", .kind = ControlKind::PushButton, .rect = {240, 4800, 2415, 375}, .caption = "Reactance",
     .background = forms::SystemWindow, .tabIndex = 0},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {3000, 5400, 2415, 255},
     .caption = "Trigonometric Relationship", .background = forms::SystemWindow,
     .foreground = forms::SystemWindowText, .tabIndex = 1},
};
// clang-format on

const forms::MenuItemLayout kMenu[] = {
    {.name = "df", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "irc", .index = 1, .caption = "Resistor/Capacitor", .parent = "df"},
    {.name = "iri", .index = 1, .caption = "Resistor/Inductor", .parent = "df"},
    {.name = "iic", .caption = "Inductor/Capacitor", .parent = "df"},
};

// What the button and each menu item open.
constexpr shell::Opener kButtons[] = {{"Command1", WindowClass::REACT}};
// The names must match those in kMenu. "df" has no entry because it only holds the submenu.
constexpr shell::Opener kMenuOpeners[] = {
    {"irc", WindowClass::IMPEDRC},
    {"iri", WindowClass::IMPEDRI},
    {"iic", WindowClass::IMPEDLC},
};

}  // namespace

const forms::WindowLayout& IMPED::layout()
{
    // One layout serves every call, and its chart, controls and menu come from the tables above.
    static const forms::WindowLayout l{
        .className = "IMPED",
        .caption = "BASIC IMPEDANCE",
        .client = {720, 975, 8190, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::IMPEDChart,
        .controls = kControls,
        .menu = kMenu,
    };
    return l;
}

IMPED::IMPED() : Form(layout())
{
    // The button and the menu are wired separately, so a new menu item needs a row in both kMenu
    // and kMenuOpeners.
    shell::OpenOnClick(*this, kButtons);
    shell::OpenOnMenu(*this, kMenuOpeners);
}

}  // namespace zoq
