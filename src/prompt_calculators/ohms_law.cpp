#include "prompt_calculators/ohms_law.h"

namespace zoq {

const forms::WindowLayout& OLAW::layout()
{
    static const forms::WindowLayout l{
        .className = "OLAW",
        .caption = "OHM'S LAW FOR DC",
        .client = {690, 1995, 8610, 4545},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .background = 0x00FFFFFF,
        .foreground = 0x00000000,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

OLAW::OLAW() : Form(layout()) {}

}  // namespace zoq
