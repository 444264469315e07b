/*
 * Describes a window that works out power from two prompted values, almost entirely as constant
 * tables. The layout carries the labels and the menu into the base form, and the constructor then
 * binds the command table to the finished window. Each command row names a menu item, its two
 * questions and the formula for the answers. Question order is argument order: 12 volts and 2
 * amperes reach PowerFromCurrent as a[0] = 12 and a[1] = 2, so reordering the questions means
 * reordering the indices too.
 */
#include "prompt_calculators/dc_power.h"

#include "common/formulas.h"
#include "prompt_calculators/prompt_command.h"

namespace zoq {

namespace {

using common::MessageStyle;
using forms::ControlKind;

// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .rect = {360, 240, 4815, 975},
     .caption = "Power in a purely resistive DC or AC circuit is expressed in Watts using the formula:",
     .background = 0x00FFFFFF, .font = forms::FontLayout{"MS Sans Serif", 12}, .tabIndex = 0},
    {.name = "Label2", .kind = ControlKind::Label, .rect = {1680, 1080, 1695, 375}, .caption = "P=I x E",
     .background = 0x00FFFFFF, .foreground = 0x000000FF, .font = forms::FontLayout{"MS Sans Serif", 13.5},
     .tabIndex = 1},
    {.name = "Label3", .kind = ControlKind::Label, .rect = {360, 1560, 2655, 855},
     .caption = "Where: P=Power in Watts              I=Current in Amps              E=Voltage in Volts",
     .background = 0x00FFFFFF, .font = forms::FontLayout{"MS Sans Serif", 9.75}, .tabIndex = 2},
};
// clang-format on

const forms::MenuItemLayout kMenu[] = {
    {.name = "cp2", .index = 2, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "BPF", .index = 4, .caption = "Basic Power Formula", .parent = "cp2"},
    {.name = "VR", .index = 4, .caption = "Voltage/Resistance Method", .parent = "cp2"},
};

// clang-format off
const PromptCommand kCommands[] = {
    {"BPF",
     {{{"Applied Voltage", "Volts", "the voltage"}, {"Current Drawn", "Amperes", "the current"}}},
     [](std::span<const double> a) { return formulas::PowerFromCurrent(a[0], a[1]); },
     MessageStyle::Information, "Power Consumption-Watts"},
    {"VR",
     {{{"Enter Applied Voltage", "Volts", "the voltage"}, {"Enter Total Circuit Resistance", "Ohms", "the resistance"}}},
     [](std::span<const double> a) { return formulas::PowerFromResistance(a[0], a[1]); },
     MessageStyle::Information, "Total Power-Watts"},
};
// clang-format on

}  // namespace

const forms::WindowLayout& Pow::layout()
{
    // Built on the first call and shared by later ones; being static, it outlives the call, so the
    // returned reference stays valid.
    static const forms::WindowLayout l{
        .className = "Pow",
        .caption = "Power",
        .client = {660, 990, 6630, 2535},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .background = 0x00FFFFFF,
        .foreground = 0x00000000,
        .controls = kControls,
        .menu = kMenu,
    };
    return l;
}

// The base is constructed from the layout before this object exists, which works because layout()
// is static and touches no member.
Pow::Pow() : Form(layout())
{
    // Runs after the base constructor has received the menu whose item names, BPF and VR, the
    // command rows repeat; renaming an item means changing both tables.
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
