// The resistor colour code chart: a banded resistor with pointers naming what each band means,
// the digit colours, the multiplier colours and the tolerance colours.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

// clang-format off
constexpr Primitive colorPrimitives[] = {
    // the resistor: leads, body, then the bands, each a 17-pixel stripe between black edges
    Bar{25, 129, 63, 66},
    Bar{326, 453, 63, 66},
    Checker{132, 323, 36, 91, Olive, Grey},
    Box{130, 325, 34, 93, 2},
    Bar{148, 168, 36, 91},
    Bar{150, 166, 36, 91, Red},
    Bar{183, 203, 36, 91},
    Bar{185, 201, 36, 91, Yellow},
    Bar{218, 238, 36, 91},
    Bar{220, 236, 36, 91, Blue},
    Bar{266, 286, 36, 91},
    Bar{268, 284, 36, 91, BandGrey},

    // what each band means: two digits, the multiplier (down to its table), the tolerance
    Line{151, 96, 138, 113, 3},
    Text{74, 113, "First Digit"},
    Line{193, 98, 156, 136, 3},
    Text{72, 136, "Second Digit"},
    Bar{225, 226, 98, 185},
    Line{276, 97, 291, 118, 3},
    Text{302, 107, "Tolerance"},
    Bar{302, 365, 118, 118},
    Text{304, 128, "5% Gold"},
    Text{304, 145, "10% Silver"},
    Text{304, 162, "20% No Color"},

    // the digits
    Box{11, 105, 160, 336},
    Text{24, 166, "0"}, Text{43, 166, "Black"},
    Text{24, 183, "1"}, Text{43, 183, "Brown"},
    Text{24, 200, "2"}, Text{43, 200, "Red"},
    Text{24, 217, "3"}, Text{43, 217, "Orange"},
    Text{24, 234, "4"}, Text{43, 234, "Yellow"},
    Text{24, 251, "5"}, Text{43, 251, "Green"},
    Text{24, 268, "6"}, Text{43, 268, "Blue"},
    Text{24, 285, "7"}, Text{43, 285, "Violet"},
    Text{24, 302, "8"}, Text{43, 302, "Gray"},
    Text{24, 319, "9"}, Text{43, 319, "White"},

    // the multipliers; gold and silver are tolerances only
    Box{175, 401, 191, 370},
    Text{185, 194, "MULTIPLIER"},
    Bar{184, 265, 205, 205},
    Text{193, 219, "Black"}, Text{240, 219, "x1"},
    Text{193, 236, "Brown"}, Text{239, 236, "x10"},
    Text{193, 253, "Red"}, Text{238, 253, "x100"},
    Text{193, 270, "Orange"}, Text{245, 270, "x1000"}, Text{297, 269, "(1K)"},
    Text{192, 287, "Yellow"}, Text{244, 287, "x10000"}, Text{301, 286, "(10K)"},
    Text{193, 304, "Green"}, Text{245, 303, "x100000"}, Text{311, 302, "(100K)"},
    Text{193, 321, "Blue"}, Text{245, 320, "x1000000"}, Text{316, 319, "(1M)"},
    Text{192, 338, "Violet"}, Text{245, 337, "x10,000,000"}, Text{332, 336, "(10M)"},
    Text{193, 355, "Gray"}, Text{245, 354, "x100,000,000"}, Text{341, 352, "(100M)"},
};
// clang-format on

constexpr Chart color{"color", 480, 384, colorPrimitives};

}  // namespace

const QImage& colorChart(double devicePixelRatio)
{
    return CachedChart(color, devicePixelRatio);
}

}  // namespace reference
