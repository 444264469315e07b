#include "prompt_calculators/reactance.h"

namespace zoq {

const forms::WindowLayout& REACT::layout()
{
    static const forms::WindowLayout l{
        .className = "REACT",
        .caption = "REACTANCE TO ALTERNATING CURRENT",
        .client = {1920, 1080, 5385, 5535},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

REACT::REACT() : Form(layout()) {}

}  // namespace zoq
