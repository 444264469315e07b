#include "prompt_calculators/time_constant.h"

namespace zoq {

const forms::WindowLayout& TC::layout()
{
    static const forms::WindowLayout l{
        .className = "TC",
        .caption = "TIME CONSTANT FORMULAS",
        .client = {1350, 1035, 6735, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

TC::TC() : Form(layout()) {}

}  // namespace zoq
