/*
 * Describes a fixed-size window with the resistor colour chart as its background.
 */
#include "reference/color_code.h"

#include "reference/charts.h"

namespace zoq {

const forms::WindowLayout& color::layout()
{
    // Built once, on the first call; .chart holds the maker itself, so nothing is rendered here.
    static const forms::WindowLayout l{
        .className = "color",
        .caption = "Resistor Color Code",
        .client = {765, 660, 7215, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::colorChart,
    };
    return l;
}

color::color() : Form(layout()) {}

}  // namespace zoq
