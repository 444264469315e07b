#include "prompt_calculators/wavelength.h"

namespace zoq {

const forms::WindowLayout& wave::layout()
{
    static const forms::WindowLayout l{
        .className = "wave",
        .caption = "FREQUENCY AND WAVELENGTH",
        .client = {1215, 1560, 7365, 5790},
        .frame = forms::Frame::Sizable,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

wave::wave() : Form(layout()) {}

}  // namespace zoq
