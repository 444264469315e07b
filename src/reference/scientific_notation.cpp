#include "reference/scientific_notation.h"

namespace zoq {

const forms::WindowLayout& sn::layout()
{
    static const forms::WindowLayout l{
        .className = "sn",
        .caption = "Scientific Notation",
        .client = {1830, 1515, 4950, 3750},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .background = 0x00C0C0C0,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

sn::sn() : Form(layout()) {}

}  // namespace zoq
