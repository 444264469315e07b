#pragma once
// A face for the charts, read straight from its file with FreeType and rasterised with options
// set here: the TrueType hinter at full strength, one bit a pixel. The desktop's font settings
// (autohinter, hint style, antialiasing, subpixel order) apply to the windows' text, never to a
// chart, so a chart is the same pixels on every machine.

#include <QPainterPath>
#include <QRect>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace reference {

class ChartFace {
public:
    // The installed face of that family and style (e.g. "Liberation Sans", "Bold") at `pixels`
    // per em; a face that is not installed draws nothing and measures zero.
    ChartFace(const QString& family, const char* style, int pixels);
    ~ChartFace();
    ChartFace(const ChartFace&) = delete;
    ChartFace& operator=(const ChartFace&) = delete;

    // A run of text as the face shapes it (kerning, ligatures): each glyph and its pen position
    // in whole pixels, as the hinter grid-fits their advances, and the pen after the last.
    struct Shaped {
        std::vector<std::pair<unsigned, int>> glyphs;  // glyph index, pen
        int advance = 0;
    };
    Shaped shape(const QString& run) const;

    // The glyph of one character, outside any run.
    unsigned glyphIndex(char32_t code) const;

    // A glyph as the hinter grid-fits it: the pixels of its ink, relative to its pen position
    // on the baseline (rows above it are negative).
    struct Glyph {
        QRect ink;                 // empty for a blank
        std::vector<QRect> spans;  // one rectangle per horizontal run of ink
    };
    const Glyph& glyph(unsigned index) const;

    // The glyph's design outline, not grid-fitted, at `pixels` per em from its pen position on
    // the baseline: the same shape a HiDPI painting fills smoothly.
    QPainterPath outline(unsigned index) const;

private:
    struct Library;
    std::unique_ptr<Library> m_freetype;
    int m_pixels;
};

}  // namespace reference
