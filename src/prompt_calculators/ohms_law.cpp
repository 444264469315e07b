#include "prompt_calculators/ohms_law.h"

#include "common/formulas.h"
#include "pictures/photographs.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

namespace zoq {

namespace {

using common::MessageStyle;
using forms::ControlKind;

// The portrait stands in a framed picture area over a blank stretch of the chart; its caption
// label is disabled, so it draws greyed and never takes the focus.
// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Picture1", .kind = ControlKind::PictureArea, .rect = {3960, 1680, 1815, 1695}, .tabIndex = 0,
     .picture = pictures::PortraitPhotograph},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {4080, 3480, 1695, 255}, .caption = "Portrait",
     .background = 0x00FFFFFF, .enabled = false, .tabIndex = 1},
};
// clang-format on

const forms::MenuItemLayout kMenu[] = {
    {.name = "uu", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "erk", .index = 1, .caption = "E and R Known", .parent = "uu"},
    {.name = "irk", .index = 1, .caption = "I and R Known", .parent = "uu"},
    {.name = "eik", .index = 2, .caption = "E and I Known", .parent = "uu"},
};

constexpr Question kVoltage{"ENTER APPLIED VOLTAGE", "VOLTS", "the voltage"};
constexpr Question kCurrent{"ENTER KNOWN CURRENT", "AMPERES", "the current"};
constexpr Question kResistance{"ENTER RESISTANCE", "OHMS", "the resistance"};

// The first answer is always the left operand. Only the current is answered with the
// exclamation icon, as users of this window have always seen it.
// clang-format off
const PromptCommand kCommands[] = {
    {"erk", {{kVoltage, kResistance}}, [](std::span<const double> a) { return formulas::Current(a[0], a[1]); },
     MessageStyle::Exclamation, "AMPERES"},
    {"irk", {{kCurrent, kResistance}}, [](std::span<const double> a) { return formulas::Voltage(a[0], a[1]); },
     MessageStyle::Information, "VOLTS"},
    {"eik", {{kVoltage, kCurrent}}, [](std::span<const double> a) { return formulas::Resistance(a[0], a[1]); },
     MessageStyle::Information, "OHMS"},
};
// clang-format on

}  // namespace

const forms::WindowLayout& OLAW::layout()
{
    static const forms::WindowLayout l{
        .className = "OLAW",
        .caption = "OHM'S LAW FOR DC",
        .client = {690, 1995, 8610, 4545},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .background = 0x00FFFFFF,
        .foreground = 0x00000000,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::OLAWChart,
        .controls = kControls,
        .menu = kMenu,
    };
    return l;
}

OLAW::OLAW() : Form(layout())
{
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
