#pragma once
// A chart: the fixed picture behind a window, kept as a list of drawing primitives in chart
// pixels (x from the left edge to the right, y from the top edge down). Every extent is
// inclusive: x0..x1 are the first and last column, y0..y1 the first and last row. A pixel
// (x, y) is the unit square from (x, y) to (x + 1, y + 1); lines and arcs run through pixel
// centres. Primitives are drawn in list order on white, so later ones cover earlier ones.
//
// Fields are flat (no nested braces), so a chart's table reads like its drawing:
//     Bar{58, 137, 31, 32}, Resistor{76, 116, 22, 38}, Text{80, 52, "Z=R"},

#include "forms/layout.h"

#include <limits>
#include <span>
#include <variant>

namespace reference {

using forms::Colour;  // 0x00BBGGRR

inline constexpr Colour Black = 0x00000000;
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour Green = 0x0000FF00;
inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour Cyan = 0x00FFFF00;
inline constexpr Colour Yellow = 0x0000FFFF;
inline constexpr Colour Olive = 0x00008080;
inline constexpr Colour Grey = 0x00808080;
inline constexpr Colour BandGrey = 0x00A4A0A0;

enum class Side { Up, Down, Left, Right };
enum class Align { Left, Right };
enum class Weight { Thin, Heavy };

// As the x of a Text: go on where the previous text stopped, as if both were one line (a
// coloured word inside a black sentence). The y must still be given, normally the same.
inline constexpr int FollowOn = std::numeric_limits<int>::min();

// One line of lettering in the charts' face: bold sans, capitals and digits 10 pixels high.
// Left-aligned, x is the first ink column of the first letter; right-aligned, the last ink
// column of the last letter. y is the top row of the capitals (the baseline is y + 10).
// UTF-8; a few characters are drawn apart from the face:
//   "ʟ" (U+029F) the small capital L of "Xʟ": 6 pixels high, standing on the baseline
//   "²" a small 2, 5 pixels high, its top one pixel above the capitals
//   "π" thin, 1-pixel strokes with serifs, 9 pixels high, 13 wide, on the baseline
//   "θ" slanted bold, 10 pixels high, 11 wide
//   "φ" bold, 16 pixels high, 10 wide, from 3 rows above the capitals to 3 below the baseline
//   "°" a ring 4 x 3 pixels at the top of the digits
struct Text {
    int x = 0;
    int y = 0;
    const char* text = "";
    Colour colour = Black;
    Align align = Align::Left;
};

// A polarity mark beside a battery or capacitor. Having no capitals, it is placed by the top of
// its own ink, which the face draws two rows below the capitals' top.
constexpr Text PlusMark(int x, int inkTop)
{
    return Text{x, inkTop - 2, "+"};
}

// A filled rectangle: a wire, a lead, a fraction bar, a rule, an underline.
struct Bar {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Colour colour = Black;
};

// The outline of a rectangle, drawn inside its extent (a table's box).
struct Box {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int thickness = 1;
};

// A straight stroke between two pixels, both included, of the given width across it
// (pointer lines, a triangle's hypotenuse).
struct Line {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    int width = 1;
    Colour colour = Black;
};

// A 1-pixel circular arc about the centre of pixel (centreX, centreY), counter-clockwise on
// screen from fromDegrees to toDegrees; 0 points right, 90 up, -90 down.
struct Arc {
    int centreX = 0, centreY = 0;
    int radius = 0;
    int fromDegrees = 0, toDegrees = 0;
};

// The symbols below sit in a wire: draw the wire first, then the symbol over it. Resistors,
// coils, AC sources, batteries and meters blank their extent before they draw, so a wire may
// run straight through them; a capacitor blanks only the gap between its plates.

// Thick zig-zag, three peaks and two valleys: nominally 41 x 17 in a horizontal wire, whose 2
// rows are y0 + 9 and y0 + 10 (peaks 9 pixels above, valleys 6 below). Taller than wide: the
// same turned a quarter into a vertical wire at columns x0 + 6 and x0 + 7.
struct Resistor {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// 1-pixel coil: a rise from the wire, four humps, three narrow loops hanging inside, a fall to
// the wire. Nominally 41 x 15 with humps Up: the wire rows are y0 + 11 and y0 + 12 and the loops
// reach y1. Humps Down mirror it; Left and Right turn it into a vertical wire, the wire's two
// columns 11 and 12 pixels in from the hump side.
struct Coil {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Side humps = Side::Up;
};

// A straight plate 2 pixels thick across the full width of the extent, a gap of 4 pixels, then
// a curved 1-pixel plate whose middle faces the straight plate and whose ends reach the far
// edge of the extent. curvedPlate Right: horizontal wire, straight plate at x0..x0 + 1, middle
// of the curved plate at x0 + 6. curvedPlate Down: vertical wire, straight plate at y0..y0 + 1,
// middle at y0 + 6. Left and Up mirror these. Nominally 11 x 24 (horizontal), 24 x 11 (vertical).
struct Capacitor {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Side curvedPlate = Side::Right;
};

// Circle with a 2-pixel line filling its extent (nominally 30 x 30); its "AC" is a Text.
struct AcSource {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// Four plates 2 pixels thick across a vertical wire, from the top long (full width), short
// (11 pixels, centred), long, short; in a 20-row extent they start at rows 0, 6, 11 and 18.
struct Battery {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// An open switch: a pivot dot filling its extent and a blade 3 pixels thick from the dot's
// centre to the tip pixel.
struct Switch {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int tipX = 0, tipY = 0;
};

// A filled dot filling its extent (a switch's contact).
struct Dot {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// A filled arrow tip filling its extent, pointing to one side (a switch's contact).
struct ArrowTip {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Side points = Side::Left;
};

// A dial with a 2-pixel rim filling its extent (nominally 34 x 31) and a needle 3 pixels thick
// slanting through its middle from lower left to upper right.
struct Meter {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// A radical sign over a radicand: the tick starts at x0, its bottom reaches y1, its long stroke
// meets the bar at barFrom, and the bar runs along y0 from barFrom to x1. Thin: 1-pixel
// strokes and bar. Heavy: a tick 2 to 4 pixels thick and a 2-pixel bar (rows y0 and y0 + 1).
struct Radical {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int barFrom = 0;
    Weight weight = Weight::Thin;
};

// A rectangle filled with single pixels of two colours: `even` where x + y is even.
struct Checker {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Colour even = Black;
    Colour odd = White;
};

// A triangle through three pixels, outlined in black 1 pixel wide and filled inside with a
// checkerboard as Checker.
struct Triangle {
    int ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    Colour even = Black;
    Colour odd = White;
};

using Primitive = std::variant<Text, Bar, Box, Line, Arc, Resistor, Coil, Capacitor, AcSource, Battery, Switch, Dot,
                               ArrowTip, Meter, Radical, Checker, Triangle>;

struct Chart {
    const char* name = "";
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::span<const Primitive> primitives;
};

}  // namespace reference
