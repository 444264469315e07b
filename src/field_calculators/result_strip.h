#pragma once
// The result line of a field-driven window: a borderless picture area, one line of its font
// high, red on the window colour. A computing command clears it and prints exactly one line:
// the result, or in its place the few words of a refusal.

#include "forms/layout.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace forms {
class PictureArea;
}

namespace zoq {

class ResultStrip {
public:
    static constexpr forms::Colour TextColour = 0x000000FF;  // red

    // The strip's row in a window layout; no font: the window's.
    static constexpr forms::ControlLayout Control(forms::TwipsRect rect, int tabIndex,
                                                  std::optional<forms::FontLayout> font = std::nullopt)
    {
        // clang-format off
        return {.name = "Picture1", .kind = forms::ControlKind::PictureArea, .rect = rect,
                .background = forms::SystemWindow, .foreground = TextColour, .font = font,
                .tabIndex = tabIndex, .border = forms::Border::None};
        // clang-format on
    }

    explicit ResultStrip(forms::PictureArea& area) : m_area(area) {}

    void clear();

    // Clears the strip, then prints the result as a number followed by `suffix`, or the brief
    // of the refusal that `compute` threw. Never an infinite or undefined number.
    void show(const std::function<double()>& compute, const QString& suffix = QString());

private:
    forms::PictureArea& m_area;
};

// The number the field's text begins with, 0 when none; refuses one too large or too small for
// the formulas. `what` names the value as "the resistance".
double FieldNumber(const QLineEdit& field, const QString& what);

}  // namespace zoq
