#include "prompt_calculators/resonant_frequency.h"

#include "common/constants.h"
#include "common/refusal.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"
#include "shell/window_registry.h"

#include <cmath>

namespace zoq {

namespace {

using common::MessageStyle;
using forms::ControlKind;

const forms::ControlLayout kControls[] = {
    {.name = "Command2", .kind = ControlKind::PushButton, .rect = {360, 2640, 1455, 375}, .caption = "Reactance",
     .background = forms::SystemWindow, .tabIndex = 0},
};

// A top-level item with no drop-down: choosing it runs the command at once.
const forms::MenuItemLayout kMenu[] = {
    {.name = "CRES", .index = 2, .caption = "Calculate"},
};

// f = 1 / (2 pi sqrt(L C)), hertz, worked in the order the formula is read: L x C, its root,
// 2 pi times the root, then 1 over that.
double ResonantFrequency(std::span<const double> a)
{
    const double capacitance = a[0];
    const double inductance = a[1];
    // An infinite L x C would come out as 0 Hz; refuse it rather than show a wrong frequency.
    const double product = common::Finite(inductance * capacitance);
    if (product < 0) {
        throw common::Refusal{
            QStringLiteral("The capacitance and the inductance must have the same sign: a negative product has no "
                           "square root."),
            QStringLiteral("signs differ")};
    }
    if (product == 0)  // no root, so no divisor
        throw common::MustNotBeZero(QStringLiteral("the capacitance and the inductance"));
    const double root = std::sqrt(product);
    return 1 / (common::TwoPi * root);
}

const PromptCommand kCommands[] = {
    {"CRES",
     {{{"VALUE OF CAP IN FARADS", nullptr, "the capacitance"},
       {"VALUE OF INDUCTOR IN HENRYS", nullptr, "the inductance"}}},
     ResonantFrequency, MessageStyle::Information, "RESONANT FREQUENCY-hz"},
};

}  // namespace

const forms::WindowLayout& RES::layout()
{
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
    BindPromptCommands(*this, kCommands);
    onClick("Command2", [] { shell::OpenWindow(shell::WindowClass::REACT); });
}

}  // namespace zoq
