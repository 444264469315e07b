#include "reference/scientific_notation.h"

#include "common/print_area.h"
#include "forms/picture_area.h"

namespace zoq {

namespace {

using forms::ControlKind;

// Borderless and in the window's own grey, so the text stands on the window's face.
// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "Picture1", .kind = ControlKind::PictureArea, .rect = {360, 240, 4215, 3375}, .background = 0x00C0C0C0,
     .foreground = forms::SystemWindowText, .tabIndex = 0, .border = forms::Border::None},
};
// clang-format on

// Printed line by line; the runs of spaces line every exponent up at the eighth character.
const char* const kHelpText[] = {
    "The sections of this program that allow",
    "the user to input numeric data provide support",
    "for Scientific Notation in the format:",
    "",
    "1,250,000 entered as 1.25E+6",
    "",
    ".00367 entered as 3.67E-3  etc..",
    "",
    "TERA   E+12",
    "GIGA   E+9",
    "MEGA   E+6",
    "KILO   E+3",
    "MILLI  E-3",
    "MICRO  E-6",
    "NANO   E-9",
    "PICO   E-12",
};

}  // namespace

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
        .controls = kControls,
    };
    return l;
}

// Every activation prints from a cleared area, so the area always holds one copy of the text.
sn::sn() : Form(layout()), Picture1(control<forms::PictureArea>("Picture1"))
{
    onActivate([this] {
        common::ClearArea(Picture1);
        for (const char* line : kHelpText) {
            if (*line)
                common::PrintLine(Picture1, {QString::fromUtf8(line)});
            else
                common::PrintLine(Picture1);
        }
    });
}

}  // namespace zoq
