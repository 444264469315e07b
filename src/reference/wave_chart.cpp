// The chart of the wavelength window: text only. The letter a stands for the wavelength.

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

namespace reference {
namespace {

// Both formulas of a pair divide one constant by the other quantity: 100 metres gives 300,000 /
// 100 = 3,000 kilohertz. The antenna formulas take megahertz, so their constants are a thousand
// times smaller: 492 is half of 984, and at 10 megahertz a half wave is 49.2 feet.
constexpr Primitive wavePrimitives[] = {
    Text{17, 8, "If either the Frequency or Wavelength is known the other can be"},
    Text{17, 25, "computed with the formulas:"},
    Text{81, 62, "f=300,000 / a"},
    Text{296, 64, "a=300,000 / f"},
    Text{24, 84, "f is the frequency in KILOHERTZ"},
    Text{25, 101, "a is the wavelength in METERS"},

    Text{16, 133, "To calculate wavelength in FEET substitute the following:"},
    Text{77, 164, "f=984,000 / a"},
    Text{294, 164, "a=984,000 / f"},
    Text{22, 194, "f is the frequency in KILOHERTZ"},
    Text{20, 212, "a is the wavelength in FEET"},

    Text{23, 244, "For a half-wave single wire antenna:"},
    Text{269, 244, "L=492 / f"},
    Text{23, 278, "For a quarter-wave single wire antenna:"},
    Text{287, 278, "L=246 / f"},
    Text{23, 312, "L is the antenna length in FEET"},
    Text{22, 329, "f is the frequency in MEGAHERTZ"},
};

// The last row starts at y 329, so its capitals end well inside the 384 rows.
constexpr Chart wave{"wave", 480, 384, wavePrimitives};

}  // namespace

const QImage& waveChart(double devicePixelRatio)
{
    return CachedChart(wave, devicePixelRatio);
}

}  // namespace reference
