// The charts of the impedance window and its three calculators.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

#include <array>

namespace reference {
namespace {

// Top row: the three lone components with impedance and phase angle; middle row: the three
// series pairs with their impedance formulas; bottom: the impedance triangle. The window's
// "Reactance" button and its label stand on blank chart at x 16-176, y 320-344 and
// x 200-360, y 360-376.
constexpr Primitive IMPEDPrimitives[] = {
    Bar{58, 137, 31, 32},
    Resistor{76, 116, 22, 38},
    Text{80, 52, "Z=R"},
    Text{77, 68, "θ=0°"},

    Bar{237, 316, 34, 35},
    Coil{256, 296, 23, 37},
    Text{259, 53, "Z=Xʟ"},
    Text{254, 70, "θ=90°"},

    Bar{430, 458, 31, 32},
    Capacitor{459, 469, 22, 45},
    Bar{465, 494, 32, 33},
    Text{446, 54, "Z=Xc"},
    Text{442, 71, "θ=90°"},

    // resistor and coil in series
    Bar{18, 173, 151, 152},
    Resistor{36, 76, 142, 158},
    Coil{113, 153, 140, 154},
    Text{36, 187, "Z="},
    Radical{60, 142, 184, 198, 70},
    Text{79, 187, "R²+ Xʟ²"},
    Text{33, 214, "θ=arc tan"},
    Text{126, 207, "Xʟ"},
    Bar{110, 152, 221, 221},
    Text{127, 226, "R"},

    // resistor and capacitor in series
    Bar{198, 339, 150, 151},
    Resistor{216, 256, 141, 157},
    Capacitor{304, 314, 141, 164},
    Text{217, 185, "Z="},
    Radical{240, 322, 183, 197, 250},
    Text{260, 186, "R²+ Xc²"},
    Text{213, 214, "θ=arc tan"},
    Text{304, 208, "Xc"},
    Bar{289, 331, 221, 221},
    Text{308, 226, "R"},

    // capacitor and coil in series
    Bar{388, 530, 150, 152},
    Capacitor{417, 427, 141, 164},
    Coil{470, 510, 140, 154},
    Text{377, 184, "If Xc < Xʟ:"},
    Text{460, 184, "Z=Xʟ - Xc"},
    Text{376, 211, "If Xc > Xʟ:"},
    Text{460, 212, "Z=Xc - Xʟ"},

    // the impedance triangle: reactance up the left, resistance along the base, impedance on
    // the hypotenuse
    Triangle{203, 263, 203, 341, 371, 341, Green, Cyan},
    Box{203, 213, 329, 341},
    Arc{203, 263, 26, -86, -32},
    Text{215, 292, "φ"},
    Arc{371, 341, 29, 155, 179},
    Text{313, 325, "θ"},
    Text{189, 297, "X"},
    Text{283, 284, "Z", Red},
    Text{274, 346, "R", Blue},
};

// The series loop that the three calculators share: the AC source in the left wire, the first
// component of the pair in the top wire, centred at x 187, the second in the right wire
// (x 226-229), centred at y 101. The windows' own labels name the parts.
template <typename... Parts>
constexpr std::array<Primitive, 5 + sizeof...(Parts)> SeriesLoop(Parts... parts)
{
    // clang-format off
    return {
        Bar{147, 229, 69, 70},
        Bar{147, 229, 132, 133},
        Bar{147, 148, 69, 133},
        AcSource{133, 162, 86, 115},
        Text{139, 96, "AC"},
        parts...,
    };
    // clang-format on
}

// The coil's own wire lies two columns right of the loop's, so the right wire steps across to
// meet it above and below.
// clang-format off
constexpr auto IMPEDRIPrimitives = SeriesLoop(
    Resistor{166, 206, 60, 76},
    Bar{226, 229, 69, 80}, Bar{226, 231, 79, 80},
    Coil{228, 242, 81, 121, Side::Right},
    Bar{226, 231, 122, 123}, Bar{226, 229, 122, 133});

constexpr auto IMPEDRCPrimitives = SeriesLoop(
    Resistor{166, 206, 60, 76},
    Bar{226, 229, 69, 133},
    Capacitor{214, 237, 96, 106, Side::Down});

constexpr auto IMPEDLCPrimitives = SeriesLoop(
    Coil{168, 208, 58, 72},
    Bar{226, 229, 69, 133},
    Capacitor{214, 237, 96, 106, Side::Down});
// clang-format on

constexpr Chart IMPED{"IMPED", 576, 384, IMPEDPrimitives};
constexpr Chart IMPEDRI{"IMPEDRI", 384, 384, IMPEDRIPrimitives};
constexpr Chart IMPEDRC{"IMPEDRC", 384, 384, IMPEDRCPrimitives};
constexpr Chart IMPEDLC{"IMPEDLC", 384, 384, IMPEDLCPrimitives};

}  // namespace

const QImage& IMPEDChart(double devicePixelRatio)
{
    return CachedChart(IMPED, devicePixelRatio);
}
const QImage& IMPEDRIChart(double devicePixelRatio)
{
    return CachedChart(IMPEDRI, devicePixelRatio);
}
const QImage& IMPEDRCChart(double devicePixelRatio)
{
    return CachedChart(IMPEDRC, devicePixelRatio);
}
const QImage& IMPEDLCChart(double devicePixelRatio)
{
    return CachedChart(IMPEDLC, devicePixelRatio);
}

}  // namespace reference
