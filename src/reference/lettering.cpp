#include "reference/lettering.h"

#include "forms/appearance.h"
#include "reference/chart_face.h"
#include "reference/chart_renderer.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <span>
#include <vector>

namespace reference {
namespace {

// Liberation Sans Bold at 13 pixels, fully hinted, stands in for the bold bitmap face: capitals
// and digits 10 pixels high, small letters 7, descenders 3 below the baseline, stems 2 wide.
constexpr int FacePixels = 13;

const ChartFace& LetterFace()
{
    static const ChartFace face(forms::substituteFace("MS Sans Serif"), "Bold", FacePixels);
    return face;
}

// The slanted theta: a bold oblique face that has the Greek letter.
const ChartFace& SlantedGreekFace()
{
    static const ChartFace face(QStringLiteral("DejaVu Sans"), "Bold Oblique", FacePixels);
    return face;
}

// Where a run of the letters' face puts ink, relative to its pen position and baseline.
struct RunInk {
    bool blank = true;
    int left = 0, right = -1, top = 0, bottom = -1;
    ChartFace::Shaped shaped;
};

RunInk MeasureRun(const QString& run)
{
    static QHash<QString, RunInk> measured;
    auto found = measured.constFind(run);
    if (found != measured.constEnd())
        return *found;

    RunInk ink;
    ink.shaped = LetterFace().shape(run);
    QRect box;
    for (const auto& [index, pen] : ink.shaped.glyphs)
        box |= LetterFace().glyph(index).ink.translated(pen, 0);
    if (!box.isEmpty()) {
        ink.blank = false;
        ink.left = box.left();
        ink.right = box.right();
        ink.top = box.top();
        ink.bottom = box.bottom();
    }
    measured.insert(run, ink);
    return ink;
}

struct GlyphRect {
    int x, y, width, height;
};

// Glyph outlines are in the ink box's own pixels, (0, 0) its top-left.
constexpr GlyphRect SmallCapitalL[] = {{0, 0, 2, 6}, {2, 4, 3, 2}};
// clang-format off
constexpr GlyphRect ThinPi[] = {
    {1, 0, 12, 1},                // the bar
    {0, 1, 1, 1},                 // its left end droops
    {3, 1, 1, 7}, {9, 1, 1, 7},   // the legs
    {2, 8, 3, 1}, {8, 8, 3, 1},   // their feet
};
// clang-format on
constexpr GlyphRect DegreeRing[] = {{1, 0, 2, 1}, {0, 1, 1, 1}, {3, 1, 1, 1}, {1, 2, 2, 1}};

// A glyph drawn apart from the face: either from rectangles, or from a face's outline stretched
// to fill its ink box.
struct SpecialGlyph {
    char32_t code;
    int width, height;
    int top;            // of the ink, in rows below the top of the capitals
    int before, after;  // blank columns that keep it clear of its neighbours
    std::span<const GlyphRect> rects;
    const ChartFace& (*outlineFace)() = LetterFace;
    char32_t outlineOf = 0;
};

const SpecialGlyph SpecialGlyphs[] = {
    {U'\u029F', 5, 6, 4, 1, 1, SmallCapitalL},
    {U'\u00B2', 5, 5, -1, 0, 1, {}, LetterFace, U'2'},
    {U'\u03C0', 13, 9, 1, 1, 1, ThinPi},
    {U'\u03B8', 11, 10, 0, 1, 2, {}, SlantedGreekFace, U'\u03B8'},
    {U'\u03C6', 10, 16, -3, 1, 1, {}, LetterFace, U'\u03C6'},
    {U'\u00B0', 4, 3, 0, 2, 1, DegreeRing},
};

const SpecialGlyph* FindSpecial(char32_t code)
{
    for (const SpecialGlyph& glyph : SpecialGlyphs) {
        if (glyph.code == code)
            return &glyph;
    }
    return nullptr;
}

// The outline scaled into (0, 0)-(width, height); made once per glyph.
QPainterPath Outline(const SpecialGlyph& glyph)
{
    static QHash<char32_t, QPainterPath> outlines;
    auto found = outlines.constFind(glyph.code);
    if (found != outlines.constEnd())
        return *found;

    const ChartFace& face = glyph.outlineFace();
    const QPainterPath path = face.outline(face.glyphIndex(glyph.outlineOf));
    const QRectF box = path.boundingRect();
    QTransform fit = QTransform::fromTranslate(-box.left(), -box.top());
    if (box.width() > 0 && box.height() > 0)
        fit *= QTransform::fromScale(glyph.width / box.width(), glyph.height / box.height());
    return *outlines.insert(glyph.code, fit.map(path));
}

}  // namespace

struct Lettering::Segment {
    QString run;  // empty for a special glyph
    const SpecialGlyph* glyph = nullptr;
    int pen = 0;
    int advance = 0;
    bool blank = true;
    // ink: columns from the text's starting pen, rows from the capitals' top
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct Lettering::Placed {
    std::vector<Segment> segments;
    int origin = 0;  // chart column of the text's starting pen
    int end = 0;     // pen after the last segment, from origin
    bool blank = true;
    int left = 0, right = 0, top = 0, bottom = 0;
};

Lettering::Lettering(bool smooth) : m_smooth(smooth) {}

Lettering::Placed Lettering::place(const Text& text) const
{
    Placed placed;
    int pen = 0;
    QString run;
    const auto endRun = [&] {
        if (run.isEmpty())
            return;
        const RunInk ink = MeasureRun(run);
        placed.segments.push_back({run, nullptr, pen, ink.shaped.advance, ink.blank, pen + ink.left, pen + ink.right,
                                   ink.top + CapitalHeight, ink.bottom + CapitalHeight});
        pen += ink.shaped.advance;
        run.clear();
    };
    for (char32_t code : QString::fromUtf8(text.text).toUcs4()) {
        const SpecialGlyph* glyph = FindSpecial(code);
        if (!glyph) {
            run += QString::fromUcs4(&code, 1);
            continue;
        }
        endRun();
        const int left = pen + glyph->before;
        placed.segments.push_back({QString(), glyph, pen, 0, false, left, left + glyph->width - 1, glyph->top,
                                   glyph->top + glyph->height - 1});
        pen = left + glyph->width + glyph->after;
    }
    endRun();
    placed.end = pen;

    for (const Segment& segment : placed.segments) {
        if (segment.blank)
            continue;
        if (placed.blank) {
            placed.blank = false;
            placed.left = segment.left;
            placed.right = segment.right;
            placed.top = segment.top;
            placed.bottom = segment.bottom;
        } else {
            placed.right = std::max(placed.right, segment.right);
            placed.top = std::min(placed.top, segment.top);
            placed.bottom = std::max(placed.bottom, segment.bottom);
        }
    }
    if (text.x == FollowOn)
        placed.origin = m_pen;
    else if (text.align == Align::Right)
        placed.origin = text.x - placed.right;
    else
        placed.origin = text.x - placed.left;
    return placed;
}

QRect Lettering::inkBounds(const Text& text) const
{
    const Placed placed = place(text);
    if (placed.blank)
        return {};
    return QRect(QPoint(placed.origin + placed.left, text.y + placed.top),
                 QPoint(placed.origin + placed.right, text.y + placed.bottom));
}

void Lettering::draw(QPainter& painter, const Text& text)
{
    const Placed placed = place(text);
    const QColor colour = ChartColour(text.colour);
    const int baseline = text.y + CapitalHeight;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, m_smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, m_smooth);
    painter.setPen(colour);
    for (const Segment& segment : placed.segments) {
        const int pen = placed.origin + segment.pen;
        if (!segment.glyph) {
            // At a ratio of 1 the grid-fitted pixels; otherwise the design outlines, each at its
            // glyph's pen on those pixels, so a run covers the same chart pixels at any ratio.
            for (const auto& [index, at] : MeasureRun(segment.run).shaped.glyphs) {
                const QPoint origin(pen + at, baseline);
                if (m_smooth) {
                    painter.fillPath(LetterFace().outline(index).translated(origin), colour);
                    continue;
                }
                for (const QRect& span : LetterFace().glyph(index).spans)
                    painter.fillRect(span.translated(origin), colour);
            }
            continue;
        }
        const QPoint inkTopLeft(placed.origin + segment.left, text.y + segment.top);
        if (!segment.glyph->rects.empty()) {
            for (const GlyphRect& r : segment.glyph->rects)
                painter.fillRect(QRect(inkTopLeft + QPoint(r.x, r.y), QSize(r.width, r.height)), colour);
        } else {
            const QTransform at = QTransform::fromTranslate(inkTopLeft.x(), inkTopLeft.y());
            painter.fillPath(at.map(Outline(*segment.glyph)), colour);
        }
    }
    painter.restore();
    m_pen = placed.origin + placed.end;
}

}  // namespace reference
