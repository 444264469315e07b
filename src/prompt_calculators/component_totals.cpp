#include "prompt_calculators/component_totals.h"

namespace zoq {

const forms::WindowLayout& resist::layout()
{
    static const forms::WindowLayout l{
        .className = "resist",
        .caption = "TOTAL RESISTANCE",
        .client = {1215, 930, 6510, 5085},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

resist::resist() : Form(layout()) {}

const forms::WindowLayout& CAP::layout()
{
    static const forms::WindowLayout l{
        .className = "CAP",
        .caption = "TOTAL CAPACITANCE",
        .client = {1650, 960, 6300, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

CAP::CAP() : Form(layout()) {}

const forms::WindowLayout& IND::layout()
{
    static const forms::WindowLayout l{
        .className = "IND",
        .caption = "TOTAL INDUCTANCE",
        .client = {1065, 810, 7155, 5415},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = true,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

IND::IND() : Form(layout()) {}

}  // namespace zoq
