// The charts of the three series and parallel totals windows: a series chain and its total
// above, a three-rung ladder and its total below.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

constexpr Primitive resistPrimitives[] = {
    Text{15, 30, "Resistors in Series:"},
    Bar{201, 422, 90, 91},
    Resistor{219, 259, 81, 97},
    Resistor{289, 329, 81, 97},
    Resistor{361, 401, 81, 97},
    Text{235, 102, "R1"},
    Text{301, 102, "R2"},
    Text{379, 102, "R3"},
    Text{20, 131, "Rt=R1+R2+R3+...."},

    Text{15, 203, "Resistors in Parallel:"},
    Text{32, 252, "Rt="},
    Text{124, 236, "1"},
    Bar{61, 197, 253, 254},
    Text{71, 260, "(1/R1)+(1/R2)+(1/R3)+. . ."},

    // a closed ladder: no wire leaves it
    Bar{300, 301, 231, 306},
    Bar{380, 381, 231, 306},
    Bar{300, 381, 231, 232},
    Bar{300, 381, 266, 267},
    Bar{300, 381, 305, 306},
    Resistor{319, 359, 222, 238},
    Resistor{319, 359, 257, 273},
    Resistor{319, 359, 296, 312},
    Text{333, 242, "R1"},
    Text{333, 279, "R2"},
    Text{333, 317, "R3"},
};

// The series chain steps down a row at every capacitor: each wire leaves the middle of a curved
// plate one row below where the previous one met the straight plate.
constexpr Primitive CAPPrimitives[] = {
    Text{26, 30, "CAPACITORS IN SERIES:"},
    Text{250, 91, "C1"},
    Text{303, 91, "C2"},
    Text{364, 91, "C3"},
    Bar{220, 250, 115, 116},
    Bar{249, 308, 116, 117},
    Bar{307, 369, 117, 118},
    Bar{368, 403, 118, 119},
    Capacitor{249, 259, 106, 129},
    Capacitor{307, 317, 107, 130},
    Capacitor{368, 378, 108, 131},
    Text{13, 128, "Ct", Red},
    Text{34, 128, "="},
    Text{108, 116, "1"},
    Bar{51, 169, 133, 134},
    Text{49, 143, "(1/C1)+(1/C2)+(1/C3)+. . ."},

    Text{20, 210, "CAPACITORS IN PARALLEL:"},
    Text{58, 273, "Ct", Blue},
    Text{73, 274, "= C1+C2+C3+. . ."},

    // the ladder's rungs are 3 rows thick; each plate reaches 9 rows above its rung and 12 below
    Bar{296, 297, 248, 346},
    Bar{358, 359, 248, 346},
    Bar{296, 359, 248, 250},
    Bar{296, 359, 295, 297},
    Bar{296, 359, 344, 346},
    Capacitor{327, 337, 239, 262},
    Capacitor{325, 335, 286, 309},
    Capacitor{324, 334, 335, 358},
    Text{323, 268, "C1"},
    Text{323, 319, "C2"},
    Text{321, 363, "C3"},
};

constexpr Primitive INDPrimitives[] = {
    Text{16, 24, "INDUCTORS IN SERIES: (with no mutual inductance)"},
    Text{28, 102, "Lt =L1+L2+L3+. . ."},
    Bar{216, 454, 142, 143},
    Coil{235, 275, 131, 145},
    Coil{314, 354, 131, 145},
    Coil{394, 434, 131, 145},
    Text{249, 154, "L1"},
    Text{329, 154, "L2"},
    Text{409, 154, "L3"},

    Text{14, 204, "INDUCTORS IN PARALLEL: (with no mutal inductance)"},
    Text{28, 285, "Lt="},
    Text{109, 263, "1"},
    Bar{61, 171, 283, 284},
    Text{63, 289, "(1/L1)+(1/L2)+(1/L3)+. . ."},

    // 1-pixel buses; the middle rung runs on past both as the ladder's two leads
    Bar{281, 281, 253, 328},
    Bar{359, 359, 253, 328},
    Bar{281, 359, 253, 254},
    Bar{261, 375, 288, 289},
    Bar{281, 359, 327, 328},
    Coil{299, 339, 242, 256},
    Coil{298, 338, 277, 291},
    Coil{296, 336, 316, 330},
    Text{314, 258, "L1"},
    Text{314, 294, "L2"},
    Text{315, 337, "L3"},
};

constexpr Chart resist{"resist", 480, 384, resistPrimitives};
constexpr Chart CAP{"CAP", 480, 384, CAPPrimitives};
constexpr Chart IND{"IND", 480, 384, INDPrimitives};

}  // namespace

const QImage& resistChart(double devicePixelRatio)
{
    return CachedChart(resist, devicePixelRatio);
}
const QImage& CAPChart(double devicePixelRatio)
{
    return CachedChart(CAP, devicePixelRatio);
}
const QImage& INDChart(double devicePixelRatio)
{
    return CachedChart(IND, devicePixelRatio);
}

}  // namespace reference
