/*
 * Gives a window two menu commands that each ask for a component value and a frequency, then show
 * the reactance in ohms, over a layout that is built once and shared.
 */
#include "prompt_calculators/reactance.h"

#include "common/constants.h"
#include "common/formulas.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

namespace zoq {

namespace {

using common::MessageStyle;

// The binding goes by name: "cr" and "ir" must be spelt as in the rows of kCommands, while "cx"
// only opens the submenu and has no row.
const forms::MenuItemLayout kMenu[] = {
    {.name = "cx", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "cr", .index = 1, .caption = "Capacitive Reactance", .parent = "cx"},
    {.name = "ir", .index = 1, .caption = "Inductive Reactance", .parent = "cx"},
};

constexpr Question kFrequency{"FREQUENCY IN HERTZ", nullptr, "the frequency"};

// The answers come in the order of the row's questions: 0.000001 farads and then 60 hertz arrive
// as a[0] = 0.000001 and a[1] = 60.
double CapacitiveReactance(std::span<const double> a)
{
    return formulas::CapacitiveReactance(a[0], a[1]);
}

// With the finer 2 pi this command has always used.
double InductiveReactance(std::span<const double> a)
{
    return formulas::InductiveReactance(common::TwoPiFine, a[0], a[1]);
}

// clang-format off
const PromptCommand kCommands[] = {
    {"cr", {{{"ENTER CAPACITANCE IN FARADS", nullptr, "the capacitance"}, kFrequency}}, CapacitiveReactance,
     MessageStyle::Information, "Capacitive Reactance-OHMS"},
    {"ir", {{{"ENTER INDUCTANCE IN HENRYS", nullptr, "the inductance"}, kFrequency}}, InductiveReactance,
     MessageStyle::Information, "Inductive Reactance-Ohms"},
};
// clang-format on

}  // namespace

const forms::WindowLayout& REACT::layout()
{
    // Built on the first call and kept until the program ends, so the reference given to Form
    // stays valid for every window of this class.
    static const forms::WindowLayout l{
        .className = "REACT",
        .caption = "REACTANCE TO ALTERNATING CURRENT",
        .client = {1920, 1080, 5385, 5535},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::REACTChart,
        .menu = kMenu,
    };
    return l;
}

REACT::REACT() : Form(layout())
{
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
