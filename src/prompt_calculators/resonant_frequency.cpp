/*
 * Gives a window two actions: the menu item asks for a capacitance and an inductance and shows
 * their resonant frequency, and the button opens the reactance window.
 */
#include "prompt_calculators/resonant_frequency.h"

#include "common/formulas.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"
#include "shell/window_registry.h"

namespace zoq {

namespace {

using common::MessageStyle;
using forms::ControlKind;

// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Command2", .kind = ControlKind::PushButton, .rect = {360, 2640, 1455, 375}, .caption = "Reactance",
     .background = forms::SystemWindow, .tabIndex = 0},
};
// clang-format on

// A top-level item with no drop-down: choosing it runs the command at once.
const forms::MenuItemLayout kMenu[] = {
    {.name = "CRES", .index = 2, .caption = "Calculate"},
};

// clang-format off
const PromptCommand kCommands[] = {
    {"CRES",
     {{{"VALUE OF CAP IN FARADS", nullptr, "the capacitance"},
       {"VALUE OF INDUCTOR IN HENRYS", nullptr, "the inductance"}}},
     [](std::span<const double> a) { return formulas::ResonantFrequency(a[0], a[1]); }, MessageStyle::Information,
     "RESONANT FREQUENCY-hz"},
};
// clang-format on

}  // namespace

const forms::WindowLayout& RES::layout()
{
    // A function-local static, so later calls return the same object; its control and menu tables
    // are the constants above, which last as long as it does.
    static const forms::WindowLayout l{
        .className = "RES",
        .caption = "RESONANT FREQUENCY",
        .client = {1845, 1530, 5625, 4515},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::RESChart,
        .controls = kControls,
        .menu = kMenu,
    };
    return l;
}

RES::RES() : Form(layout())
{
    // The row leaves the empty-answer field at its default, EndsCommand: an empty capacitance ends
    // the command before the inductance is asked, with no message.
    BindPromptCommands(*this, kCommands);
    // The name must match the one in kControls. The handler captures nothing, so it holds no
    // pointer to this window.
    onClick("Command2", [] { shell::OpenWindow(shell::WindowClass::REACT); });
}

}  // namespace zoq
