/*
 * Finds a font file through Fontconfig, opens it with FreeType and shapes text with HarfBuzz. The
 * constructor sets everything up in order, and a failed step leaves null handles that the methods
 * answer with empty results. A caller shapes a run into glyph indices and pen positions, then
 * fetches each index either as hinted one-bit pixels, which are cached, or as an unhinted outline.
 * Shaping and rasterising use the same load flags, so advances fit the pixels drawn.
 */
#include "reference/chart_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <QByteArray>
#include <QtGlobal>

#include <map>

namespace reference {
namespace {

// The file of exactly that family and style at normal width, as installed: a listing, not a
// match, so the desktop's substitutions never hand the charts another face.
QByteArray FaceFile(const QString& family, const char* style)
{
    const QByteArray familyName = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.constData()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, objects);
    QByteArray file;
    FcChar8* path = nullptr;
    // The path belongs to the font set, so it is copied into the byte array before the set is
    // destroyed. With no match the array stays empty, which the constructor takes as not
    // installed.
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return file;
}

struct OutlineSink {
    QPainterPath path;
    double scale;
    // FreeType's y grows upwards and Qt's downwards, hence the minus. At 16 pixels per em and 2048
    // units per em the scale is 1/128, so the point (1024, 1024) becomes (8, -8).
    QPointF at(const FT_Vector* v) const { return QPointF(double(v->x) * scale, -double(v->y) * scale); }
};

int MoveTo(const FT_Vector* to, void* sink)
{
    auto* s = static_cast<OutlineSink*>(sink);
    // FreeType announces the start of a contour but not its end, so each start closes the contour
    // before it; on the first call the path is still empty and nothing happens. The last contour
    // is closed in outline().
    s->path.closeSubpath();
    s->path.moveTo(s->at(to));
    // Zero tells FreeType to go on; another value would stop the walk over the outline.
    return 0;
}

int LineTo(const FT_Vector* to, void* sink)
{
    auto* s = static_cast<OutlineSink*>(sink);
    s->path.lineTo(s->at(to));
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* sink)
{
    auto* s = static_cast<OutlineSink*>(sink);
    s->path.quadTo(s->at(control), s->at(to));
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* sink)
{
    auto* s = static_cast<OutlineSink*>(sink);
    s->path.cubicTo(s->at(c1), s->at(c2), s->at(to));
    return 0;
}

// Full hinting by the font's own instructions, for one bit a pixel.
constexpr FT_Int32 LoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

}  // namespace

// Const methods can fill the glyph cache because it sits behind a pointer. A map keeps its entries
// in place, so a reference returned by glyph() survives later insertions.
struct ChartFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    std::map<unsigned, Glyph> glyphs;
};

ChartFace::ChartFace(const QString& family, const char* style, int pixels)
    : m_freetype(std::make_unique<Library>()), m_pixels(pixels)
{
    if (FT_Init_FreeType(&m_freetype->library) != 0) {
        m_freetype->library = nullptr;
        return;
    }
    // The hinter that FreeType uses by default, named so that an environment setting cannot swap it.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    FT_Property_Set(m_freetype->library, "truetype", "interpreter-version", &interpreter);
    const QByteArray file = FaceFile(family, style);
    if (file.isEmpty() || FT_New_Face(m_freetype->library, file.constData(), 0, &m_freetype->face) != 0) {
        qWarning("The charts' face %s %s is not installed; their lettering is left out.", qPrintable(family), style);
        m_freetype->face = nullptr;
        return;
    }
    // A width of 0 means the same as the height. The size must be set before the shaper is
    // created, which takes its scale from the face.
    FT_Set_Pixel_Sizes(m_freetype->face, 0, FT_UInt(pixels));
    m_freetype->shaper = hb_ft_font_create_referenced(m_freetype->face);
    hb_ft_font_set_load_flags(m_freetype->shaper, LoadFlags);
}

ChartFace::~ChartFace()
{
    // Released in reverse order of creation: the shaper holds its own reference to the face, and
    // the face belongs to the library.
    if (m_freetype->shaper)
        hb_font_destroy(m_freetype->shaper);
    if (m_freetype->face)
        FT_Done_Face(m_freetype->face);
    if (m_freetype->library)
        FT_Done_FreeType(m_freetype->library);
}

ChartFace::Shaped ChartFace::shape(const QString& run) const
{
    Shaped shaped;
    if (!m_freetype->shaper)
        return shaped;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(run.utf16()), int(run.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_freetype->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index, no longer a character. The pen
        // stored is the sum of the advances before this glyph, in whole pixels; advances come in
        // 64ths, so 350 gives (350 + 32) >> 6 = 5 and 352 gives 6.
        shaped.glyphs.emplace_back(infos[i].codepoint, shaped.advance);
        // each advance, kerning included, rounded to a whole pixel on its own
        shaped.advance += (positions[i].x_advance + 32) >> 6;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

unsigned ChartFace::glyphIndex(char32_t code) const
{
    // Index 0 is the font's missing-glyph entry, and also the answer when no face is open.
    return m_freetype->face ? FT_Get_Char_Index(m_freetype->face, code) : 0;
}

const ChartFace::Glyph& ChartFace::glyph(unsigned index) const
{
    auto found = m_freetype->glyphs.find(index);
    if (found != m_freetype->glyphs.end())
        return found->second;
    Glyph glyph;
    FT_Face face = m_freetype->face;
    // A glyph that fails to load or render is cached empty like a blank, so it is not tried again.
    if (face && FT_Load_Glyph(face, index, LoadFlags) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* bits = bitmap.buffer + qptrdiff(row) * bitmap.pitch;
            // bitmap_top counts the rows from the baseline up to the first row: with 10, row 0
            // lies at y = -10 and row 10 at y = 0, just below the baseline.
            const int y = int(row) - slot->bitmap_top;
            int runStart = -1;
            // Runs one column past the width; that extra column counts as blank and closes a run
            // that touches the right edge.
            for (unsigned column = 0; column <= bitmap.width; ++column) {
                // The leftmost pixel is the highest bit: column 10 is byte 1, mask 0x80 >> 2 =
                // 0x20. The width test comes first so that the extra column reads no memory.
                const bool ink = column < bitmap.width && (bits[column >> 3] & (0x80u >> (column & 7)));
                if (ink && runStart < 0)
                    runStart = int(column);
                if (!ink && runStart >= 0) {
                    const QRect span(slot->bitmap_left + runStart, y, int(column) - runStart, 1);
                    glyph.spans.push_back(span);
                    glyph.ink |= span;
                    runStart = -1;
                }
            }
        }
    }
    return m_freetype->glyphs.emplace(index, std::move(glyph)).first->second;
}

QPainterPath ChartFace::outline(unsigned index) const
{
    FT_Face face = m_freetype->face;
    // Loads into the same glyph slot that glyph() uses, in font units and without hinting. The
    // slot is overwritten by the next load, so the shape is copied into a path before returning.
    if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    OutlineSink sink{{}, double(m_pixels) / face->units_per_EM};
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
    sink.path.closeSubpath();
    // The font says which rule its contours were drawn for; the wrong one could fill the hole of a
    // letter or empty an overlap.
    sink.path.setFillRule(face->glyph->outline.flags & FT_OUTLINE_EVEN_ODD_FILL ? Qt::OddEvenFill : Qt::WindingFill);
    return sink.path;
}

}  // namespace reference
