/*
 * Describes a chart window with two menus: one turns frequency into wavelength or back, the other
 * gives wire antenna lengths in feet. The constructor binds five one-question rows to their items.
 * Each row's formula passes its own constant, the answer and the answer's name to Over, which does
 * the division.
 */
#include "prompt_calculators/wavelength.h"

#include "common/refusal.h"
#include "prompt_calculators/prompt_command.h"
#include "reference/charts.h"

#include <cstdint>

namespace zoq {

namespace {

using common::MessageStyle;

// cw1 and Ant head the two submenus and have no command row; the other five names must each match
// a row in kCommands.
const forms::MenuItemLayout kMenu[] = {
    {.name = "cw1", .index = 2, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "FN", .index = 2, .caption = "Frequency Known", .parent = "cw1"},
    {.name = "WK", .index = 4, .caption = "Wavelength Known", .parent = "cw1"},
    {.name = "Ant", .index = 3, .caption = "Antennas", .ownsSubmenu = true},
    {.name = "FW", .index = 2, .caption = "Full Wave Single Wire", .parent = "Ant"},
    {.name = "HW", .index = 4, .caption = "1/2 Wave Single Wire", .parent = "Ant"},
    {.name = "QW", .index = 6, .caption = "1/4 Single Wire", .parent = "Ant"},
};

// Each command divides a fixed constant by the one answer. The constants keep their integer
// widths (300000 does not fit 16 bits) and are widened to double for the division.
constexpr std::int32_t kMetresTimesKilohertz = 300000;  // the speed of light: 3E+8 m/s is 300000 m x kHz
// The three antenna constants halve at each step, as the lengths do: at 10 MHz they give 98.4,
// 49.2 and 24.6 feet.
constexpr std::int16_t kFullWaveFeetTimesMegahertz = 984;
constexpr std::int16_t kHalfWaveFeetTimesMegahertz = 492;
constexpr std::int16_t kQuarterWaveFeetTimesMegahertz = 246;

// constant / answer: the answer is always the divisor.
double Over(double dividend, std::span<const double> a, const char* what)
{
    // The name goes along so that a refusal can say which value was at fault.
    return common::Quotient(dividend, a[0], QString::fromUtf8(what));
}

// The unit asked for must fit the constant it divides: 300000 / 1000 kHz is 300 metres, while the
// antenna rows need megahertz.
constexpr Question kKilohertz{"Enter Frequency in Khz", "Khz", "the frequency"};
constexpr Question kMetres{"Enter Wavelength in Meters", "Meters", "the wavelength"};
constexpr Question kMegahertz{"Enter Frequency in Mhz", "Megahertz", "the frequency"};

// With one question given, the second keeps its null prompt, and RunPromptCommand stops there. The
// formulas therefore get a span of one number and must not read a[1]. FN and WK share one constant
// because the product of wavelength and frequency is fixed: 1500 kHz gives 200 metres, and 200
// metres gives 1500 kHz.
const PromptCommand kCommands[] = {
    {"FN", {{kKilohertz}},
     [](std::span<const double> a) { return Over(double(kMetresTimesKilohertz), a, kKilohertz.what); },
     MessageStyle::Exclamation, "Wavelength-Meters"},
    {"WK", {{kMetres}},
     [](std::span<const double> a) { return Over(double(kMetresTimesKilohertz), a, kMetres.what); },
     MessageStyle::Exclamation, "Frequency-Khz"},
    {"FW", {{kMegahertz}},
     [](std::span<const double> a) { return Over(double(kFullWaveFeetTimesMegahertz), a, kMegahertz.what); },
     MessageStyle::Exclamation, "Full Wave Antenna-FEET"},
    {"HW", {{kMegahertz}},
     [](std::span<const double> a) { return Over(double(kHalfWaveFeetTimesMegahertz), a, kMegahertz.what); },
     MessageStyle::Exclamation, "1/2 Wave Antenna-FEET"},
    // The item reads "1/4 Single Wire", the result "1/4 Wave Antenna-FEET".
    {"QW", {{kMegahertz}},
     [](std::span<const double> a) { return Over(double(kQuarterWaveFeetTimesMegahertz), a, kMegahertz.what); },
     MessageStyle::Exclamation, "1/4 Wave Antenna-FEET"},
};

}  // namespace

const forms::WindowLayout& wave::layout()
{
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
    // Runs after Form has been given the layout holding the menu items that these rows name.
    BindPromptCommands(*this, kCommands);
}

}  // namespace zoq
