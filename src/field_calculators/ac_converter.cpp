#include "field_calculators/ac_converter.h"

namespace zoq {

const forms::WindowLayout& ac::layout()
{
    static const forms::WindowLayout l{
        .className = "ac",
        .caption = "AC VALUE CONVERTER",
        .client = {1410, 855, 6585, 4320},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = true,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

ac::ac() : Form(layout()) {}

}  // namespace zoq
