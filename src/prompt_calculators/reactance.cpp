#include "prompt_calculators/reactance.h"

#include "common/constants.h"
#include "common/refusal.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

namespace zoq {

namespace {

using common::MessageStyle;

const forms::MenuItemLayout kMenu[] = {
    {.name = "cx", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "cr", .index = 1, .caption = "Capacitive Reactance", .parent = "cx"},
    {.name = "ir", .index = 1, .caption = "Inductive Reactance", .parent = "cx"},
};

constexpr Question kFrequency{"FREQUENCY IN HERTZ", nullptr, "the frequency"};

// XC = 1 / ((2 pi f) C), ohms. A zero capacitance or frequency leaves no divisor. When both are
// non-zero but their product is too small for a double, 1 / 0 gives an infinite reactance,
// which is refused as beyond range: that is what it is. A product too large for a double would
// come out as 0 ohms; it is refused too rather than shown as a wrong reactance.
double CapacitiveReactance(std::span<const double> a)
{
    const double capacitance = a[0];
    const double frequency = a[1];
    if (capacitance == 0)
        throw common::MustNotBeZero(QStringLiteral("the capacitance"));
    if (frequency == 0)
        throw common::MustNotBeZero(QStringLiteral("the frequency"));
    return common::Finite(1 / common::Finite((common::TwoPi * frequency) * capacitance));
}

// XL = (2 pi f) L, ohms, with the finer 2 pi this command has always used.
double InductiveReactance(std::span<const double> a)
{
    return (common::TwoPiFine * a[1]) * a[0];
}

const PromptCommand kCommands[] = {
    {"cr", {{{"ENTER CAPACITANCE IN FARADS", nullptr, "the capacitance"}, kFrequency}}, CapacitiveReactance,
     MessageStyle::Information, "Capacitive Reactance-OHMS"},
    {"ir", {{{"ENTER INDUCTANCE IN HENRYS", nullptr, "the inductance"}, kFrequency}}, InductiveReactance,
     MessageStyle::Information, "Inductive Reactance-Ohms"},
};

}  // namespace

const forms::WindowLayout& REACT::layout()
{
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
