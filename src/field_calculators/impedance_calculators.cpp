#include "field_calculators/impedance_calculators.h"

namespace zoq {

const forms::WindowLayout& IMPEDRI::layout()
{
    static const forms::WindowLayout l{
        .className = "IMPEDRI",
        .caption = "IMPEDANCE RESISTOR with INDUCTOR",
        .client = {1860, 915, 5745, 5145},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

IMPEDRI::IMPEDRI() : Form(layout()) {}

const forms::WindowLayout& IMPEDRC::layout()
{
    static const forms::WindowLayout l{
        .className = "IMPEDRC",
        .caption = "IMPEDANCE RESISTOR with CAPACITOR",
        .client = {1815, 885, 5730, 5310},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

IMPEDRC::IMPEDRC() : Form(layout()) {}

const forms::WindowLayout& IMPEDLC::layout()
{
    static const forms::WindowLayout l{
        .className = "IMPEDLC",
        .caption = "IMPEDANCE INDUCTOR with CAPACITOR",
        .client = {1725, 1140, 5760, 5220},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
    };
    return l;
}

IMPEDLC::IMPEDLC() : Form(layout()) {}

}  // namespace zoq
