// The chart of the time-constant window: the RC and RL formulas with their legends, the
// charge and discharge table, and the two loops that the formulas describe.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

// Capitals of the table's five rows; the percentages are right-aligned on their columns.
constexpr int Row1 = 286, Row2 = 303, Row3 = 320, Row4 = 337, Row5 = 354;
constexpr int ChargeEnd = 130, DischargeEnd = 222;

constexpr Primitive TCPrimitives[] = {
    Text{19, 11, "FOR AN RC CIRCUIT:"},
    Text{21, 40, "T=R1 x C1"},
    Text{21, 74, "T is the time per time constant in SECONDS"},
    Text{22, 91, "R1 is the resistance in OHMS"},
    Text{22, 108, "C1 is the capacitance in FARADS"},

    Text{16, 144, "FOR AN RL CIRCUIT:"},
    Text{15, 178, "T=L1/R1"},
    Text{16, 206, "T is the time per time constant in SECONDS"},
    Text{17, 223, "R1 is the resistance in OHMS"},
    Text{17, 240, "L1 is the inductance in HENRYS"},

    // a capacitor's charge after each time constant: the share gained while charging, the share
    // left while discharging
    Box{10, 260, 264, 369, 2},
    Bar{10, 260, 282, 283},
    Text{16, 269, "TC No."},
    Text{91, 269, "% Charge"},
    Text{172, 269, "% Discharge"},
    Text{20, Row1, "1"},
    Text{ChargeEnd, Row1, "63.2", Black, Align::Right},
    Text{DischargeEnd, Row1, "36.8", Black, Align::Right},
    Text{20, Row2, "2"},
    Text{ChargeEnd, Row2, "86.5", Black, Align::Right},
    Text{DischargeEnd, Row2, "13.5", Black, Align::Right},
    Text{20, Row3, "3"},
    Text{ChargeEnd, Row3, "95.0", Black, Align::Right},
    Text{DischargeEnd, Row3, "5.0", Black, Align::Right},
    Text{20, Row4, "4"},
    Text{ChargeEnd, Row4, "98.2", Black, Align::Right},
    Text{DischargeEnd, Row4, "1.8", Black, Align::Right},
    Text{20, Row5, "5"},
    Text{ChargeEnd, Row5, "99.3", Black, Align::Right},
    Text{DischargeEnd, Row5, ".7", Black, Align::Right},

    // RC loop: the battery charges the capacitor through the resistor once the switch closes
    Bar{325, 408, 60, 61},
    Resistor{347, 387, 51, 67},
    Text{361, 35, "R1"},
    Bar{406, 408, 60, 127},
    Capacitor{394, 417, 91, 101, Side::Down},
    Text{423, 93, "C1"},
    Bar{325, 408, 126, 127},
    Bar{325, 326, 80, 127},
    Battery{312, 339, 95, 114},
    ArrowTip{321, 326, 57, 64, Side::Left},
    Switch{323, 328, 78, 83, 318, 62},
    PlusMark(316, 121),
    PlusMark(399, 107),

    // RL loop: the battery drives the coil through the resistor once the switch closes
    Bar{323, 404, 215, 216},
    Resistor{342, 382, 206, 222},
    Text{357, 189, "R1"},
    Bar{403, 404, 215, 297},
    Coil{401, 415, 234, 274, Side::Right},
    Text{426, 247, "L1"},
    Bar{322, 404, 296, 297},
    Bar{323, 324, 215, 241},
    Dot{321, 325, 240, 242},
    Bar{322, 323, 252, 297},
    Battery{309, 336, 266, 285},
    Switch{320, 324, 250, 254, 317, 242},
    PlusMark(313, 296),
};

constexpr Chart TC{"TC", 480, 384, TCPrimitives};

}  // namespace

const QImage& TCChart(double devicePixelRatio)
{
    return CachedChart(TC, devicePixelRatio);
}

}  // namespace reference
