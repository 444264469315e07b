/*
 * Gives a window five one-question commands under two menus. The first pair converts between
 * frequency in kilohertz and wavelength in metres, the other three turn a frequency in megahertz
 * into a wire length in feet. Each row fills only the first place of its question array; the
 * second keeps a null prompt, which stops the asking after one dialog.
 */
#include "prompt_calculators/wavelength.h"

#include "common/formulas.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

namespace zoq {

namespace {

using common::MessageStyle;

// Two top-level items, each followed by its own children. Only the children have rows in
// kCommands, matched by name.
const forms::MenuItemLayout kMenu[] = {
    {.name = "cw1", .index = 2, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "FN", .index = 2, .caption = "Frequency Known", .parent = "cw1"},
    {.name = "WK", .index = 4, .caption = "Wavelength Known", .parent = "cw1"},
    {.name = "Ant", .index = 3, .caption = "Antennas", .ownsSubmenu = true},
    {.name = "FW", .index = 2, .caption = "Full Wave Single Wire", .parent = "Ant"},
    {.name = "HW", .index = 4, .caption = "1/2 Wave Single Wire", .parent = "Ant"},
    {.name = "QW", .index = 6, .caption = "1/4 Single Wire", .parent = "Ant"},
};

// Kilohertz here and metres in the next question are a pair: 300 kHz is about 1000 metres, and
// 1000 metres lead back to about 300 kHz.
constexpr Question kKilohertz{"Enter Frequency in Khz", "Khz", "the frequency"};
constexpr Question kMetres{"Enter Wavelength in Meters", "Meters", "the wavelength"};
// Shared by the three antenna rows. The unit differs from kKilohertz: 7 MHz is typed as 7 here but
// as 7000 there, so the two questions cannot be exchanged.
constexpr Question kMegahertz{"Enter Frequency in Mhz", "Megahertz", "the frequency"};

// clang-format off
const PromptCommand kCommands[] = {
    {"FN", {{kKilohertz}},
     [](std::span<const double> a) { return formulas::Wavelength(a[0]); },
     MessageStyle::Exclamation, "Wavelength-Meters"},
    {"WK", {{kMetres}},
     [](std::span<const double> a) { return formulas::Frequency(a[0]); },
     MessageStyle::Exclamation, "Frequency-Khz"},
    {"FW", {{kMegahertz}},
     [](std::span<const double> a) { return formulas::FullWaveAntenna(a[0]); },
     MessageStyle::Exclamation, "Full Wave Antenna-FEET"},
    {"HW", {{kMegahertz}},
     [](std::span<const double> a) { return formulas::HalfWaveAntenna(a[0]); },
     MessageStyle::Exclamation, "1/2 Wave Antenna-FEET"},
    // The item reads "1/4 Single Wire", the result "1/4 Wave Antenna-FEET".
    {"QW", {{kMegahertz}},
     [](std::span<const double> a) { return formulas::QuarterWaveAntenna(a[0]); },
     MessageStyle::Exclamation, "1/4 Wave Antenna-FEET"},
};
// clang-format on

}  // namespace

const forms::WindowLayout& wave::layout()
{
    // Initialised once, on the first call; the constructor passes it to the base before any row is
    // bound.
    static const forms::WindowLayout l{
        .className = "wave",
        .caption = "FREQUENCY AND WAVELENGTH",
        .client = {1215, 1560, 7365, 5790},
        .frame = forms::Frame::Sizable,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::waveChart,
        .menu = kMenu,
    };
    return l;
}

wave::wave() : Form(layout())
{
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
