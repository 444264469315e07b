// The Ohm's-law chart: the law and its three forms on the left, a DC loop on the right. The
// middle stays blank for the portrait and its caption (x 264-384, y 112-248).

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

constexpr Primitive OLAWPrimitives[] = {
    Text{39, 31, "Ohm's Law states that the current in a closed circuit"},
    Text{39, 48, "is directly proportional to the applied voltage and"},
    Text{39, 65, "inversely proportional to the resistance. Therefore:"},
    Text{39, 116, "I=E / R"},
    Text{39, 150, "E=IR"},
    Text{39, 184, "R=E/ I"},
    Text{42, 227, "I is the current in AMPERES"},
    Text{42, 244, "E is the voltage in VOLTS"},
    Text{42, 261, "R is the resistance in OHMS"},

    // the loop: battery in the left wire, resistor in the top, meter in the bottom
    Bar{447, 554, 114, 115},
    Bar{447, 448, 114, 222},
    Bar{553, 554, 114, 222},
    Bar{447, 554, 220, 222},
    Resistor{493, 533, 105, 121},
    Text{508, 84, "R"},
    Battery{434, 461, 160, 179},
    Text{422, 163, "E"},
    PlusMark(457, 185),
    Meter{496, 529, 206, 236},
    Text{510, 243, "I"},
    PlusMark(486, 205),
};

constexpr Chart OLAW{"OLAW", 672, 384, OLAWPrimitives};

}  // namespace

const QImage& OLAWChart(double devicePixelRatio)
{
    return CachedChart(OLAW, devicePixelRatio);
}

}  // namespace reference
