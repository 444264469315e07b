#include "prompt_calculators/resonant_frequency.h"

namespace zoq {

const forms::WindowLayout& RES::layout()
{
    static const forms::WindowLayout l{
        .className = "RES",
        .caption = "RESONANT FREQUENCY",
        .client = {1845, 1530, 5625, 4515},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

RES::RES() : Form(layout()) {}

}  // namespace zoq
