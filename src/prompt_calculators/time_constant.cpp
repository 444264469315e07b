/*
 * Gives a window two menu commands, one for a resistor with a capacitor and one for a resistor
 * with an inductor, each asking two values and showing a time constant in seconds.
 */
#include "prompt_calculators/time_constant.h"

#include "common/formulas.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

namespace zoq {

namespace {

using common::MessageStyle;

// "rc" and "ri" tie these items to their rows in kCommands; "ct" is just the parent that drops
// down.
const forms::MenuItemLayout kMenu[] = {
    {.name = "ct", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "rc", .index = 2, .caption = "Resistor/Capacitor", .parent = "ct"},
    {.name = "ri", .index = 3, .caption = "Resistor/Inductor", .parent = "ct"},
};

// Both rows ask this first, so a[0] is the resistance in either formula. The order matters for the
// inductor, whose time constant is L/R: 100 ohms and 2 henrys give 0.02 seconds, swapped they
// would give 50.
constexpr Question kResistance{"Value of Resistor in OHMS", nullptr, "the resistance"};

// Both dialogs are always shown: an empty answer is only met when the answers are converted.
// clang-format off
const PromptCommand kCommands[] = {
    {"rc",
     {{kResistance, {"Value of Capacitor in FARADS", nullptr, "the capacitance"}}},
     [](std::span<const double> a) { return formulas::RCTimeConstant(a[0], a[1]); },
     MessageStyle::Information, "Time Constant in SECONDS", EmptyAnswer::GoesOn},
    {"ri",
     {{kResistance, {"Value of Inductor in HENRYS", nullptr, "the inductance"}}},
     [](std::span<const double> a) { return formulas::RLTimeConstant(a[0], a[1]); },
     MessageStyle::Information, "Time Constant in SECONDS", EmptyAnswer::GoesOn},
};
// clang-format on

}  // namespace

const forms::WindowLayout& TC::layout()
{
    // One layout serves all windows of the class; it is made when the first of them is
    // constructed.
    static const forms::WindowLayout l{
        .className = "TC",
        .caption = "TIME CONSTANT FORMULAS",
        .client = {1350, 1035, 6735, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::TCChart,
        .menu = kMenu,
    };
    return l;
}

TC::TC() : Form(layout())
{
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
