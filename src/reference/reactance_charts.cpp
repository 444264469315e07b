// The charts of the reactance window and the resonant-frequency window.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

// Capacitive reactance above, inductive reactance below, each with its lone component.
constexpr Primitive REACTPrimitives[] = {
    Text{37, 38, "CAPACITIVE REACTANCE:"},
    Bar{258, 322, 42, 43},
    Capacitor{287, 297, 33, 56, Side::Right},
    Text{45, 77, "Xc="},
    Text{111, 61, "1"},
    Bar{76, 155, 74, 75},
    Text{89, 81, "2π f C"},
    Text{44, 116, "Xc is the reactance in OHMS"},
    Text{44, 133, "f is the frequency in HERTZ"},
    Text{45, 150, "C is the capacitance in FARADS"},

    Text{42, 214, "INDUCTIVE REACTANCE:"},
    Bar{256, 335, 221, 222},
    Coil{275, 315, 210, 224},
    Text{47, 254, "Xʟ ="},
    Text{84, 254, "2π f L"},
    Text{50, 303, "Xʟ is the reactance in OHMS"},
    Text{48, 320, "f is the frequency in HERTZ"},
    Text{49, 337, "L is the inductance in HENRYS"},
};

// The resonant-frequency formula, the series loop it belongs to and the legend. The window's
// "Reactance" button stands on blank chart at x 24-120, y 176-200.
constexpr Primitive RESPrimitives[] = {
    Text{32, 27, "RESONANT FREQUENCY:"},
    Text{30, 63, "Frequency at which Xc=Xʟ"},
    Text{32, 115, "f="},
    Text{109, 104, "1"},
    Bar{61, 165, 120, 121},
    Text{71, 125, "2"},
    Text{79, 125, "π"},
    Radical{94, 151, 125, 139, 112, Weight::Heavy},
    Text{121, 129, "L"},
    Text{132, 129, "C"},

    // series loop: the AC source drives the coil and the capacitor
    Bar{257, 337, 121, 122},
    Bar{257, 337, 184, 185},
    Bar{257, 258, 121, 185},
    Bar{336, 337, 121, 185},
    Coil{277, 317, 110, 124},
    Text{296, 93, "L"},
    Capacitor{323, 346, 150, 160, Side::Down},
    Text{353, 150, "C"},
    AcSource{243, 272, 137, 166},
    Text{249, 148, "AC"},

    Text{32, 231, "f is the "},
    Text{FollowOn, 231, "resonant", Red},
    Text{FollowOn, 231, " frequency in HERTZ"},
    Text{33, 248, "L is the inductance in HENRYS"},
    Text{33, 265, "C is the capacitance in FARADS"},
};

constexpr Chart REACT{"REACT", 384, 384, REACTPrimitives};
constexpr Chart RES{"RES", 384, 288, RESPrimitives};

}  // namespace

const QImage& REACTChart(double devicePixelRatio)
{
    return CachedChart(REACT, devicePixelRatio);
}
const QImage& RESChart(double devicePixelRatio)
{
    return CachedChart(RES, devicePixelRatio);
}

}  // namespace reference
