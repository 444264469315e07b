#pragma once
// The charts' lettering: one bold sans face sized so that capitals and digits stand 10 pixels
// high, and the few glyphs that the charts draw apart from it (small-capital L, superscript 2,
// pi, theta, phi, degree sign). Texts are laid out in chart pixels on the face as it rasterises
// at a pixel ratio of 1, so a text covers the same chart pixels at any ratio; a HiDPI painting
// only draws the same shapes sharper.

#include "reference/chart.h"

#include <QRect>

class QPainter;

namespace reference {

class Lettering {
public:
    // smooth: antialiased shapes for a pixel ratio other than 1; otherwise the bare pixels of a
    // bitmap face.
    explicit Lettering(bool smooth);

    void draw(QPainter& painter, const Text& text);

    // The pixels that the text's ink covers at a ratio of 1 (a FollowOn text is placed after
    // the last text drawn).
    QRect inkBounds(const Text& text) const;

    static constexpr int CapitalHeight = 10;

private:
    struct Segment;
    struct Placed;
    Placed place(const Text& text) const;

    bool m_smooth;
    int m_pen = 0;  // where the last text drawn stopped, for FollowOn
};

}  // namespace reference
