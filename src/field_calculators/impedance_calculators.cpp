/*
 * Works out the impedance of a resistor with an inductor, a resistor with a capacitor, or an
 * inductor with a capacitor, in three windows that share one computation. Each window has its own
 * control table and layout, and its constructor passes its fields, strip and button to
 * BindComputeImpedance. That finds the window's row in kWindows by class name, and a click then
 * reads the three fields, calls the row's formula and prints the ohms. Field order is the link
 * between the parts: it must be the same in the constructor, the row and the formula.
 */
#include "field_calculators/impedance_calculators.h"

#include "common/formulas.h"
#include "field_calculators/result_strip.h"
#include "forms/picture_area.h"
#include "reference/charts.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstring>

namespace zoq {

namespace {

using forms::ControlKind;
using forms::TwipsRect;

constexpr forms::ControlLayout Field(const char* name, TwipsRect rect, int tabIndex)
{
    return {.name = name, .kind = ControlKind::TextField, .rect = rect, .tabIndex = tabIndex};
}

constexpr forms::ControlLayout Caption(const char* name, TwipsRect rect, const char* caption, int tabIndex)
{
    // clang-format off
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .caption = caption,
            .background = forms::SystemWindow, .foreground = forms::SystemWindowText, .tabIndex = tabIndex};
    // clang-format on
}

// The name is fixed here because all three constructors look the button up as "Command1".
constexpr forms::ControlLayout ComputeButton(TwipsRect rect, int tabIndex)
{
    // clang-format off
    return {.name = "Command1", .kind = ControlKind::PushButton, .rect = rect, .caption = "Compute Impedance",
            .background = forms::SystemWindow, .tabIndex = tabIndex};
    // clang-format on
}

const forms::ControlLayout kResistorInductor[] = {
    Field("ohm", {2520, 2760, 2055, 285}, 0),
    Field("henry", {2520, 3240, 2055, 285}, 1),
    Field("hz", {2520, 3720, 2055, 285}, 2),
    Caption("Label1", {2640, 600, 255, 255}, "R1", 3),
    Caption("Label2", {3720, 1440, 255, 255}, "L1", 4),
    Caption("Label3", {1440, 2760, 855, 255}, "R1 Ohms", 5),
    Caption("Label4", {1440, 3720, 615, 255}, "AC hz", 6),
    Caption("Label5", {1440, 3240, 975, 255}, "L1 Henrys", 7),
    ResultStrip::Control({1560, 2160, 2655, 255}, 8),
    Caption("Label6", {1080, 2160, 375, 255}, "Z=", 9),
    ComputeButton({1440, 4440, 3135, 375}, 10),
};

// The field named "HENRY" takes the capacitance in this window: it stands beside the caption "C1
// Farads", and its row in kWindows calls it "the capacitance".
const forms::ControlLayout kResistorCapacitor[] = {
    Field("OHM", {2040, 2880, 2175, 285}, 0),
    Field("HENRY", {2040, 3480, 2175, 285}, 1),
    Field("HZ", {2040, 4080, 2175, 285}, 2),
    Caption("Label1", {1320, 2280, 375, 255}, "Z=", 3),
    ResultStrip::Control({1800, 2280, 3015, 255}, 4),
    Caption("Label2", {1080, 2880, 855, 255}, "R1 Ohms", 5),
    Caption("Label3", {960, 3480, 975, 255}, "C1 Farads", 6),
    Caption("Label4", {1080, 4080, 615, 255}, "AC hz", 7),
    ComputeButton({960, 4680, 3375, 375}, 8),
    Caption("Label5", {2760, 600, 375, 255}, "R1", 9),
    Caption("Label6", {3720, 1440, 375, 255}, "C1", 10),
};

// Here the capacitance field stands above the inductance, the order in which ImpedanceLC takes
// them.
const forms::ControlLayout kInductorCapacitor[] = {
    Caption("Label1", {2760, 600, 255, 255}, "L1", 0),
    Caption("Label2", {3720, 1440, 255, 255}, "C1", 1),
    Field("CAP", {2280, 2880, 2295, 285}, 2),
    Field("HENRY", {2280, 3360, 2295, 285}, 3),
    Field("HZ", {2280, 3840, 2295, 285}, 4),
    Caption("Label3", {1200, 3360, 1095, 255}, "L1 Henrys", 5),
    Caption("Label4", {1200, 2880, 975, 255}, "C1 Farads", 6),
    Caption("Label5", {1200, 3840, 855, 255}, "AC hz", 7),
    Caption("Label6", {1440, 2280, 375, 255}, "Z=", 8),
    ResultStrip::Control({1800, 2280, 3495, 255}, 9),
    ComputeButton({1200, 4560, 3375, 375}, 10),
};

// What sets one calculator apart from another, so that a single click handler can serve them all.
struct ImpedanceWindow {
    // Compared with the className of the window's layout, capitals included.
    const char* window;
    std::array<const char*, 3> what;  // for a refusal ("the capacitance"), in the order the fields are read
    // The parameters follow the order of `what`. All three are plain doubles, so the compiler
    // cannot notice two that are swapped.
    double (*impedance)(double first, double second, double third);
};

// clang-format off
const ImpedanceWindow kWindows[] = {
    {"IMPEDRI",
     {{"the resistance", "the inductance", "the frequency"}},
     formulas::ImpedanceRI},
    {"IMPEDRC",
     {{"the resistance", "the capacitance", "the frequency"}},
     formulas::ImpedanceRC},
    {"IMPEDLC",
     {{"the capacitance", "the inductance", "the frequency"}},
     formulas::ImpedanceLC},
};
// clang-format on

// The three fields of a window, top to bottom, as they are read.
using Fields = std::array<const QLineEdit*, 3>;

// "Compute Impedance": the strip is cleared, the fields read afresh, one line printed.
void ComputeImpedance(const ImpedanceWindow& row, const Fields& fields, forms::PictureArea& strip)
{
    ResultStrip(strip).show(
        [&] {
            // The values are read in a loop before the call, not inside its argument list, where
            // C++ leaves the order of evaluation open. With two bad fields, the upper one is
            // therefore the one refused.
            std::array<double, 3> value{};
            for (std::size_t i = 0; i < value.size(); ++i)
                value[i] = FieldNumber(*fields[i], QString::fromUtf8(row.what[i]));
            // For example, 1 ohm, 1 henry and 1 hertz give XL of about 6.283, and the root of 1 +
            // 39.478 is about 6.362 ohms.
            return row.impedance(value[0], value[1], value[2]);
        },
        QStringLiteral(" OHMS"));
}

// Connects the button to the row whose class name equals the window's. If no row matches, no
// handler is attached, so a new window needs its own row in kWindows.
void BindComputeImpedance(forms::Form& window, const Fields& fields, forms::PictureArea& strip, QPushButton& compute)
{
    // The handler keeps a reference to the row, which is possible because kWindows lasts as long
    // as the program. The array of field pointers is copied, since the constructors pass a
    // temporary that is gone by the time of a click. The strip is held by reference and must still
    // exist when the button is clicked.
    for (const ImpedanceWindow& row : kWindows) {
        if (std::strcmp(row.window, window.windowLayout().className) == 0)
            window.onClick(compute, [&row, fields, &strip] { ComputeImpedance(row, fields, strip); });
    }
}

}  // namespace

const forms::WindowLayout& IMPEDRI::layout()
{
    // Created once, at the first call. className is also the key that finds this window's row in
    // kWindows, so the two must change together.
    static const forms::WindowLayout l{
        .className = "IMPEDRI",
        .caption = "IMPEDANCE RESISTOR with INDUCTOR",
        .client = {1860, 915, 5745, 5145},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::IMPEDRIChart,
        .controls = kResistorInductor,
    };
    return l;
}

IMPEDRI::IMPEDRI()
    : Form(layout()), ohm(control<QLineEdit>("ohm")), henry(control<QLineEdit>("henry")), hz(control<QLineEdit>("hz")),
      Picture1(control<forms::PictureArea>("Picture1")), Command1(control<QPushButton>("Command1"))
{
    // Resistance, inductance, frequency, as the IMPEDRI row names them. The body runs after the
    // references are bound, so the addresses taken here are those of the real controls.
    BindComputeImpedance(*this, {&ohm, &henry, &hz}, Picture1, Command1);
}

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
        .chart = reference::IMPEDRCChart,
        .controls = kResistorCapacitor,
    };
    return l;
}

// The control names are in capitals here, as in kResistorCapacitor, unlike the lower-case ones of
// IMPEDRI.
IMPEDRC::IMPEDRC()
    : Form(layout()), OHM(control<QLineEdit>("OHM")), HENRY(control<QLineEdit>("HENRY")), HZ(control<QLineEdit>("HZ")),
      Picture1(control<forms::PictureArea>("Picture1")), Command1(control<QPushButton>("Command1"))
{
    // HENRY goes second, where ImpedanceRC expects the capacitance. With 1 ohm, 1 farad and 1
    // hertz, XC is about 0.159 and the result about 1.013 ohms.
    BindComputeImpedance(*this, {&OHM, &HENRY, &HZ}, Picture1, Command1);
}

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
        .chart = reference::IMPEDLCChart,
        .controls = kInductorCapacitor,
    };
    return l;
}

IMPEDLC::IMPEDLC()
    : Form(layout()), CAP(control<QLineEdit>("CAP")), HENRY(control<QLineEdit>("HENRY")), HZ(control<QLineEdit>("HZ")),
      Picture1(control<forms::PictureArea>("Picture1")), Command1(control<QPushButton>("Command1"))
{
    // Capacitance comes before inductance. With 1 farad, 1 henry and 1 hertz the result is |6.283
    // - 0.159|, about 6.124 ohms; being an absolute value, it does not show which reactance was
    // larger.
    BindComputeImpedance(*this, {&CAP, &HENRY, &HZ}, Picture1, Command1);
}

}  // namespace zoq
