#include "field_calculators/impedance.h"

namespace zoq {

const forms::WindowLayout& IMPED::layout()
{
    static const forms::WindowLayout l{
        .className = "IMPED",
        .caption = "BASIC IMPEDANCE",
        .client = {720, 975, 8190, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

IMPED::IMPED() : Form(layout()) {}

}  // namespace zoq
