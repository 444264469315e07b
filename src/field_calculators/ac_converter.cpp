/*
 * Turns a typed sine-wave value from one kind, such as RMS, into another, such as PEAK. The
 * constructor ties four input buttons, four output buttons and CONVERT to their handlers. An input
 * choice comes first: it empties the output choice and enables the output buttons that make sense
 * for it. An output choice then enables CONVERT, which takes both kinds back from the ACI and ACO
 * texts and prints value x factor in the strip.
 */
#include "field_calculators/ac_converter.h"

#include "common/formulas.h"
#include "field_calculators/result_strip.h"
#include "forms/picture_area.h"

#include <QLineEdit>
#include <QPushButton>

namespace zoq {

namespace {

using forms::ControlKind;
using forms::SystemWindow;

constexpr forms::FontLayout kKindFont{"MS Sans Serif", 12};

// Both columns share one size, so only place, caption, tab order and the starting state vary. The
// output column starts disabled because no input kind is chosen yet.
constexpr forms::ControlLayout KindButton(const char* name, int left, int top, const char* caption, int tabIndex,
                                          bool enabled)
{
    // clang-format off
    return {.name = name, .kind = ControlKind::PushButton, .rect = {left, top, 1935, 255}, .caption = caption,
            .background = SystemWindow, .enabled = enabled, .tabIndex = tabIndex};
    // clang-format on
}

// clang-format off
const forms::ControlLayout kControls[] = {
    {.name = "acin", .kind = ControlKind::TextField, .rect = {240, 840, 1935, 285}, .tabIndex = 0},
    KindButton("Command1", 240, 1440, "AVERAGE", 1, true),
    KindButton("Command2", 240, 1920, "RMS", 2, true),
    KindButton("Command3", 240, 2400, "PEAK", 3, true),
    KindButton("Command4", 240, 2880, "PEAK TO PEAK", 4, true),
    KindButton("Command5", 3360, 1440, "AVERAGE", 5, false),
    KindButton("Command6", 3360, 1920, "RMS", 6, false),
    KindButton("Command7", 3360, 2400, "PEAK", 7, false),
    KindButton("Command8", 3360, 2880, "PEAK TO PEAK", 8, false),
    {.name = "Command9", .kind = ControlKind::PushButton, .rect = {360, 3480, 4695, 495}, .caption = "CONVERT",
     .background = SystemWindow, .enabled = false, .tabIndex = 9},
    {.name = "ACI", .kind = ControlKind::TextField, .rect = {240, 360, 1935, 300}, .font = kKindFont, .tabIndex = 10,
     .border = forms::Border::None},
    {.name = "ACO", .kind = ControlKind::TextField, .rect = {2760, 360, 2535, 300}, .font = kKindFont,
     .tabIndex = 11, .border = forms::Border::None},
    ResultStrip::Control({2880, 720, 3615, 495}, 12, forms::FontLayout{"MS Sans Serif", 18}),
    {.name = "Label1", .kind = ControlKind::Label, .rect = {2160, 360, 855, 375}, .caption = "---->",
     .background = SystemWindow, .foreground = forms::SystemWindowText, .font = kKindFont, .tabIndex = 13},
};
// clang-format on

// The kind each column's buttons write, top to bottom.
constexpr const char* kKinds[] = {"AVERAGE", "RMS", "PEAK", "PEAK TO PEAK"};

}  // namespace

const forms::WindowLayout& ac::layout()
{
    // Built at the first call and shared by later ones, so the reference returned stays valid
    // until the program ends.
    static const forms::WindowLayout l{
        .className = "ac",
        .caption = "AC VALUE CONVERTER",
        .client = {1410, 855, 6585, 4320},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = true,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .controls = kControls,
    };
    return l;
}

// The base is built from the layout before the references are bound, and each is looked up by
// name. A control renamed in kControls must be renamed here too; "acin" is the typed value, while
// "ACI" is the input kind.
ac::ac()
    : Form(layout()), acin(control<QLineEdit>("acin")), Command1(control<QPushButton>("Command1")),
      Command2(control<QPushButton>("Command2")), Command3(control<QPushButton>("Command3")),
      Command4(control<QPushButton>("Command4")), Command5(control<QPushButton>("Command5")),
      Command6(control<QPushButton>("Command6")), Command7(control<QPushButton>("Command7")),
      Command8(control<QPushButton>("Command8")), Command9(control<QPushButton>("Command9")),
      ACI(control<QLineEdit>("ACI")), ACO(control<QLineEdit>("ACO")), Picture1(control<forms::PictureArea>("Picture1"))
{
    QPushButton* const inputs[] = {&Command1, &Command2, &Command3, &Command4};
    QPushButton* const outputs[] = {&Command5, &Command6, &Command7, &Command8};
    // Entry i of kKinds goes to button i of both columns, so the three arrays must keep the same
    // order. The captured pointers are to string literals, which outlive the handlers.
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        onClick(*inputs[i], [this, kind = kKinds[i]] { chooseInputKind(kind); });
        onClick(*outputs[i], [this, kind = kKinds[i]] { chooseOutputKind(kind); });
    }
    onClick(Command9, [this] { convert(); });
}

void ac::chooseInputKind(const char* kind)
{
    ResultStrip(Picture1).clear();
    ACO.setText(QString());
    ACI.setText(QString::fromUtf8(kind));
    // The caption is compared with the kind, so the two spellings must agree. After "RMS",
    // Command6 is disabled and Command5, Command7 and Command8 are enabled: converting a kind to
    // itself is not offered.
    for (QPushButton* output : {&Command5, &Command6, &Command7, &Command8})
        output->setEnabled(output->text() != QLatin1String(kind));
    // ACO was emptied above, so CONVERT stays off until an output kind is chosen again.
    if (ACO.text().isEmpty())
        Command9.setEnabled(false);
}

// A result already in the strip belongs to the previous pair of kinds, so it is cleared before
// CONVERT is enabled.
void ac::chooseOutputKind(const char* kind)
{
    ACO.setText(QString::fromUtf8(kind));
    ResultStrip(Picture1).clear();
    Command9.setEnabled(true);
}

void ac::convert()
{
    if (ACO.text().isEmpty())
        Command9.setEnabled(false);
    ResultStrip(Picture1).show([this] {
        // The field is read before the factor is looked up, so a refused value stops the work
        // here. AcFactor matches letter for letter, which is why the kinds must be spelled exactly
        // as it knows them.
        const double value = FieldNumber(acin, QStringLiteral("the value"));
        return formulas::AcConverted(value, formulas::AcFactor(ACI.text(), ACO.text()));
    });
}

}  // namespace zoq
