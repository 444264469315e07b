// Pixel probes of the Ohm's-law chart and the three series/parallel totals charts, at the
// places where their texts, wires and symbols stand.

#include "chart_probes.h"

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"

#include <QtTest>

#include <set>

using namespace probes;

namespace {

// One row per chart under test. The lookup, the PNG writer and the window check all read it, so a
// chart missing here cannot be probed by name. Both sizes are in units of the chart at a ratio of
// 1 and are scaled by the ratio before they are compared with a larger image.
struct ChartEntry {
    const char* name;
    // Called with the device pixel ratio: 1 gives one image pixel per chart unit, 2 gives two in
    // each direction.
    Maker maker;
    QSize size;
    QSize shown;  // the part of the chart that its window's client area shows
};

// The name is both the key that the data rows use and the stem of the PNG file name. The shown
// part is never larger than the size. For CAP its height is the full 384, so the window cuts off
// only the columns from 420 on.
const ChartEntry Charts[] = {
    {"OLAW", reference::OLAWChart, {672, 384}, {574, 303}},
    {"resist", reference::resistChart, {480, 384}, {434, 339}},
    {"CAP", reference::CAPChart, {480, 384}, {420, 384}},
    {"IND", reference::INDChart, {480, 384}, {477, 361}},
};

// Linear search by exact, case-sensitive name. The returned reference points into the constant
// table, so it stays valid for the whole run.
const ChartEntry& Entry(const QString& name)
{
    for (const ChartEntry& entry : Charts) {
        if (name == QLatin1String(entry.name))
            return entry;
    }
    // A name that is not in the table is a mistake in a data row. qFatal ends the program, so no
    // return is needed after it.
    qFatal("no chart %s", qPrintable(name));
}

// Draws the chart afresh at a ratio of 1, so the coordinates in the data rows are pixel positions.
// The conversion gives the probes one known pixel format, whatever format the maker returns.
QImage Picture(const QString& name)
{
    return Entry(name).maker(1).convertToFormat(QImage::Format_RGB32);
}

// Drops the alpha byte, which is 0xFF in an RGB32 image. Black then reads as 0 and white as
// 0xFFFFFF, the forms that the checks compare with.
QRgb Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Black and White demand the colour in every pixel of an area. SomeInk is for areas crossed by
// lettering, which is neither solid nor blank.
enum class Fill { Black, White, SomeInk };

}  // namespace

// Lets the enum travel through the QVariant-based test table. The macro specialises a Qt template,
// so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fill)

class TestPromptChartsA : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Writes the charts to PNG for a look by eye, where ZOQ_SHOTS names a folder.
    void initTestCase()
    {
        // Qt Test runs this slot once, before the first test. An unset variable and an empty one
        // both give an empty string, so an ordinary run writes no files.
        const QString folder = qEnvironmentVariable("ZOQ_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        for (const ChartEntry& entry : Charts) {
            // Two files per chart, for example OLAW.png at a ratio of 1 and OLAW-hidpi.png at 2.
            entry.maker(1).save(folder + QLatin1Char('/') + QLatin1String(entry.name) + QStringLiteral(".png"));
            entry.maker(2).save(folder + QLatin1Char('/') + QLatin1String(entry.name) + QStringLiteral("-hidpi.png"));
        }
    }

    // Each text is the quoted string in its colour, nothing else touching it, with its first ink
    // column at x and, where it starts with a capital or digit, that letter's top at y.
    void texts_data()
    {
        // Column names and types must agree with the QFETCH lines in texts(), and their order with
        // the << chain in the row helper below.
        QTest::addColumn<QString>("chart");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Black is the default colour, so only the two "Ct" rows of CAP name another one.
        const auto row = [](const char* chart, int x, int y, const char* text, QColor colour = Qt::black) {
            // The position is part of the row's tag because a chart can hold the same text twice:
            // OLAW has a "+" at (457, 185) and another at (486, 205).
            QTest::addRow("%s (%d, %d) %s", chart, x, y, text)
                << QString::fromLatin1(chart) << x << y << QString::fromUtf8(text) << colour;
        };
        row("OLAW", 39, 31, "Ohm's Law states that the current in a closed circuit");
        row("OLAW", 39, 48, "is directly proportional to the applied voltage and");
        row("OLAW", 39, 65, "inversely proportional to the resistance. Therefore:");
        row("OLAW", 39, 116, "I=E / R");
        row("OLAW", 39, 150, "E=IR");
        row("OLAW", 39, 184, "R=E/ I");
        row("OLAW", 42, 227, "I is the current in AMPERES");
        row("OLAW", 42, 244, "E is the voltage in VOLTS");
        row("OLAW", 42, 261, "R is the resistance in OHMS");
        row("OLAW", 508, 84, "R");
        row("OLAW", 422, 163, "E");
        row("OLAW", 457, 185, "+");
        row("OLAW", 510, 243, "I");
        row("OLAW", 486, 205, "+");

        row("resist", 15, 30, "Resistors in Series:");
        row("resist", 235, 102, "R1");
        row("resist", 301, 102, "R2");
        row("resist", 379, 102, "R3");
        row("resist", 20, 131, "Rt=R1+R2+R3+....");
        row("resist", 15, 203, "Resistors in Parallel:");
        row("resist", 32, 252, "Rt=");
        row("resist", 124, 236, "1");
        row("resist", 71, 260, "(1/R1)+(1/R2)+(1/R3)+. . .");
        row("resist", 333, 242, "R1");
        row("resist", 333, 279, "R2");
        row("resist", 333, 317, "R3");

        row("CAP", 26, 30, "CAPACITORS IN SERIES:");
        row("CAP", 250, 91, "C1");
        row("CAP", 303, 91, "C2");
        row("CAP", 364, 91, "C3");
        // A row carries a single colour, so this coloured label and the black "=" after it are two
        // rows. The same split further down also allows two heights, 273 for "Ct" and 274 for the
        // rest.
        row("CAP", 13, 128, "Ct", Qt::red);
        row("CAP", 34, 128, "=");
        row("CAP", 108, 116, "1");
        row("CAP", 49, 143, "(1/C1)+(1/C2)+(1/C3)+. . .");
        row("CAP", 20, 210, "CAPACITORS IN PARALLEL:");
        row("CAP", 58, 273, "Ct", Qt::blue);
        row("CAP", 73, 274, "= C1+C2+C3+. . .");
        row("CAP", 323, 268, "C1");
        row("CAP", 323, 319, "C2");
        row("CAP", 321, 363, "C3");

        row("IND", 16, 24, "INDUCTORS IN SERIES: (with no mutual inductance)");
        row("IND", 28, 102, "Lt =L1+L2+L3+. . .");
        row("IND", 249, 154, "L1");
        row("IND", 329, 154, "L2");
        row("IND", 409, 154, "L3");
        // The comparison is by pixels, so each string must match the drawn one letter for letter,
        // including "mutal" here against "mutual" in the series heading.
        row("IND", 14, 204, "INDUCTORS IN PARALLEL: (with no mutal inductance)");
        row("IND", 28, 285, "Lt=");
        row("IND", 109, 263, "1");
        row("IND", 63, 289, "(1/L1)+(1/L2)+(1/L3)+. . .");
        row("IND", 314, 258, "L1");
        row("IND", 314, 294, "L2");
        row("IND", 315, 337, "L3");
    }

    // Works in two stages. The text is first drawn alone and its position checked against x and y;
    // then the chart must equal that lone drawing around the text. Passing both proves the string,
    // its place, its colour and its clear surroundings in the chart.
    void texts()
    {
        QFETCH(QString, chart);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        QFETCH(QColor, colour);

        const QImage picture = Picture(chart);
        // Kept in a named variable so that the pointer from constData() stays valid through every
        // call of render below.
        const QByteArray utf8 = text.toUtf8();
        // Here red is the lowest byte and blue the third, the reverse of QRgb. Qt::red becomes
        // 0x0000FF and Qt::blue becomes 0xFF0000.
        const reference::Colour value = reference::Colour(colour.red()) | reference::Colour(colour.green()) << 8
                                        | reference::Colour(colour.blue()) << 16;
        // Draws a chart that holds only this text, with the real chart's width and height, so a
        // pixel has the same coordinates in both images.
        const auto render = [&](int top) {
            const reference::Primitive alone[] = {reference::Text{x, top, utf8.constData(), value}};
            return reference::RenderChart({"alone", picture.width(), picture.height(), alone}, 1)
                .convertToFormat(QImage::Format_RGB32);
        };
        // The first drawing uses y as the text's top. For a mark it is only a measurement,
        // replaced below.
        QImage lone = render(y);
        // A polarity mark "+" has no capitals: its place is the top of its own ink.
        const bool mark = text == QLatin1String("+");
        // Moves the mark by the distance between its ink and the wanted row. If y is 185 and the
        // ink starts at 189, the second drawing uses 185 - 4 = 181, which brings the ink up to
        // 185.
        if (mark)
            lone = render(y - (InkBounds(lone, lone.rect()).top() - y));

        // Measured only now, because the mark may have been drawn again at another height.
        const QRect ink = InkBounds(lone, lone.rect());
        QCOMPARE(ink.left(), x);
        if (mark)
            QCOMPARE(ink.top(), y);
        // Looks at the first four ink columns only, so that taller or lower characters further
        // along do not decide the result. Strings that start with "(" or "=" skip this check;
        // their height is still tied to y through the comparison with the chart. front() needs a
        // non-empty text, which every row has.
        if (text.front().isUpper() || text.front().isDigit())
            QCOMPARE(InkBounds(lone, Cells(x, x + 3, 0, lone.height() - 1)).top(), y);

        // One pixel more on each side. The lone drawing is white there, so a wire or letter that
        // touches the text in the chart shows up as a difference.
        const QRect around = ink.adjusted(-1, -1, 1, 1);
        for (int py = around.top(); py <= around.bottom(); ++py) {
            for (int px = around.left(); px <= around.right(); ++px) {
                if (Rgb(picture, px, py) != Rgb(lone, px, py))
                    QFAIL(qPrintable(QStringLiteral("differs at (%1, %2)").arg(px).arg(py)));
            }
        }
        // Every ink pixel must have the full colour, so lettering at a ratio of 1 has no blended
        // edges. Testing the lone drawing is enough, since the chart has just been found equal to
        // it here.
        const QRgb pure = colour.rgb() & 0xFFFFFFu;
        for (int py = ink.top(); py <= ink.bottom(); ++py) {
            for (int px = ink.left(); px <= ink.right(); ++px)
                QVERIFY(!IsInk(lone.pixel(px, py)) || Rgb(lone, px, py) == pure);
        }
    }

    // Wires, bars, buses and plates are solid black; gaps, free ends and the rows beside a wire
    // are white.
    void areas_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<Fill>("fill");
        // Areas are given as first and last column, then first and last row, all included:
        // Cells(447, 492, 114, 115) is 46 columns by 2 rows.
        const auto row = [](const char* name, const char* chart, QRect area, Fill fill) {
            QTest::newRow(name) << QString::fromLatin1(chart) << area << fill;
        };
        row("OLAW portrait area blank", "OLAW", Cells(264, 384, 112, 224), Fill::White);
        row("OLAW portrait caption blank", "OLAW", Cells(272, 384, 232, 248), Fill::White);
        row("OLAW top wire left of the resistor", "OLAW", Cells(447, 492, 114, 115), Fill::Black);
        row("OLAW top wire right of the resistor", "OLAW", Cells(534, 554, 114, 115), Fill::Black);
        // Thickness takes a pair of rows: black on 114-115 above, white on 113 here. The white
        // area starts at column 449 because the left wire fills 447-448.
        row("OLAW top wire 2 rows thick", "OLAW", Cells(449, 492, 113, 113), Fill::White);
        row("OLAW left wire above the battery", "OLAW", Cells(447, 448, 114, 159), Fill::Black);
        row("OLAW left wire below the battery", "OLAW", Cells(447, 448, 180, 222), Fill::Black);
        // The wire's own two columns, in the rows between the plates at 160-161 and 166-167. Ink
        // here would mean that the wire runs through the battery.
        row("OLAW no wire between the battery plates", "OLAW", Cells(447, 448, 162, 165), Fill::White);
        row("OLAW right wire plain", "OLAW", Cells(553, 554, 114, 222), Fill::Black);
        row("OLAW right wire 2 columns thick", "OLAW", Cells(555, 557, 110, 226), Fill::White);
        row("OLAW bottom wire 3 rows thick", "OLAW", Cells(449, 495, 220, 222), Fill::Black);
        row("OLAW nothing under the bottom wire", "OLAW", Cells(449, 495, 223, 226), Fill::White);
        row("OLAW bottom wire right of the meter", "OLAW", Cells(530, 554, 220, 222), Fill::Black);
        row("OLAW battery upper long plate", "OLAW", Cells(434, 461, 160, 161), Fill::Black);
        row("OLAW battery upper short plate", "OLAW", Cells(443, 452, 166, 167), Fill::Black);
        row("OLAW battery lower long plate", "OLAW", Cells(434, 461, 171, 172), Fill::Black);
        row("OLAW battery lower short plate", "OLAW", Cells(443, 452, 178, 179), Fill::Black);
        row("OLAW short plates are short", "OLAW", Cells(434, 439, 166, 167), Fill::White);

        row("resist series wire to the first resistor", "resist", Cells(201, 218, 90, 91), Fill::Black);
        row("resist series wire between resistors", "resist", Cells(260, 288, 90, 91), Fill::Black);
        row("resist series wire after the last resistor", "resist", Cells(402, 422, 90, 91), Fill::Black);
        row("resist series wire 2 rows thick", "resist", Cells(201, 218, 92, 93), Fill::White);
        row("resist series chain free left end", "resist", Cells(196, 200, 88, 93), Fill::White);
        row("resist series chain free right end", "resist", Cells(423, 427, 88, 93), Fill::White);
        row("resist fraction bar", "resist", Cells(61, 197, 253, 254), Fill::Black);
        row("resist bar ends at x 197", "resist", Cells(198, 205, 253, 254), Fill::White);
        // The denominator's text is wider than the bar, which ends at column 197. Together with
        // the white probe above, this pins the bar's end while the lettering goes on beyond it.
        row("resist denominator runs past the bar", "resist", Cells(198, 226, 258, 272), Fill::SomeInk);
        row("resist left bus", "resist", Cells(300, 301, 231, 306), Fill::Black);
        row("resist right bus", "resist", Cells(380, 381, 231, 306), Fill::Black);
        row("resist top rung", "resist", Cells(302, 318, 231, 232), Fill::Black);
        row("resist middle rung", "resist", Cells(360, 379, 266, 267), Fill::Black);
        row("resist bottom rung", "resist", Cells(302, 318, 305, 306), Fill::Black);
        row("resist no wire leaves the ladder on the left", "resist", Cells(290, 299, 220, 315), Fill::White);
        row("resist no wire leaves the ladder on the right", "resist", Cells(382, 392, 220, 315), Fill::White);

        row("CAP first wire at rows 115-116", "CAP", Cells(220, 248, 115, 116), Fill::Black);
        row("CAP above the first wire", "CAP", Cells(220, 248, 112, 114), Fill::White);
        row("CAP below the first wire", "CAP", Cells(220, 248, 117, 119), Fill::White);
        // Each wire of this chain lies one row below the one before: 115-116, 116-117, 117-118,
        // 118-119. The white probes above and below move along with it, so a chain drawn level
        // would fail.
        row("CAP second wire one row lower", "CAP", Cells(256, 306, 116, 117), Fill::Black);
        row("CAP above the second wire", "CAP", Cells(257, 306, 113, 115), Fill::White);
        row("CAP below the second wire", "CAP", Cells(257, 306, 118, 120), Fill::White);
        row("CAP third wire one row lower", "CAP", Cells(314, 367, 117, 118), Fill::Black);
        row("CAP above the third wire", "CAP", Cells(315, 367, 114, 116), Fill::White);
        row("CAP below the third wire", "CAP", Cells(315, 367, 119, 121), Fill::White);
        row("CAP last wire one row lower", "CAP", Cells(375, 403, 118, 119), Fill::Black);
        row("CAP above the last wire", "CAP", Cells(376, 403, 115, 117), Fill::White);
        row("CAP below the last wire", "CAP", Cells(376, 403, 120, 122), Fill::White);
        row("CAP series chain free left end", "CAP", Cells(214, 219, 112, 122), Fill::White);
        row("CAP series chain free right end", "CAP", Cells(404, 409, 112, 122), Fill::White);
        row("CAP first straight plate", "CAP", Cells(249, 250, 106, 129), Fill::Black);
        row("CAP second straight plate", "CAP", Cells(307, 308, 107, 130), Fill::Black);
        row("CAP third straight plate", "CAP", Cells(368, 369, 108, 131), Fill::Black);
        // The gap is probed over rows 104-133, past both ends of the plate at 106-129, so that
        // nothing reaches in from above or below either.
        row("CAP gap of the first capacitor", "CAP", Cells(251, 254, 104, 133), Fill::White);
        row("CAP gap of the second capacitor", "CAP", Cells(309, 312, 104, 133), Fill::White);
        row("CAP gap of the third capacitor", "CAP", Cells(370, 373, 104, 133), Fill::White);
        row("CAP fraction bar", "CAP", Cells(51, 169, 133, 134), Fill::Black);
        row("CAP denominator starts left of the bar", "CAP", Cells(49, 50, 141, 155), Fill::SomeInk);
        row("CAP denominator runs past the bar", "CAP", Cells(170, 201, 141, 155), Fill::SomeInk);
        row("CAP left bus", "CAP", Cells(296, 297, 248, 346), Fill::Black);
        row("CAP right bus", "CAP", Cells(358, 359, 248, 346), Fill::Black);
        row("CAP top rung to its plate", "CAP", Cells(298, 326, 248, 250), Fill::Black);
        row("CAP top rung from its curved plate", "CAP", Cells(334, 357, 248, 250), Fill::Black);
        row("CAP middle rung to its plate", "CAP", Cells(298, 324, 295, 297), Fill::Black);
        row("CAP middle rung from its curved plate", "CAP", Cells(332, 357, 295, 297), Fill::Black);
        row("CAP bottom rung to its plate", "CAP", Cells(298, 323, 344, 346), Fill::Black);
        row("CAP bottom rung from its curved plate", "CAP", Cells(331, 357, 344, 346), Fill::Black);
        row("CAP top plate at x 327", "CAP", Cells(327, 328, 239, 262), Fill::Black);
        row("CAP middle plate at x 325", "CAP", Cells(325, 326, 286, 309), Fill::Black);
        row("CAP bottom plate at x 324", "CAP", Cells(324, 325, 335, 358), Fill::Black);
        row("CAP top plate gap", "CAP", Cells(329, 332, 237, 264), Fill::White);
        row("CAP middle plate gap", "CAP", Cells(327, 330, 284, 311), Fill::White);
        row("CAP bottom plate gap", "CAP", Cells(326, 329, 333, 360), Fill::White);
        // Stops at row 247 because the rung, in rows 248-250, is black in column 326.
        row("CAP top plate starts at x 327", "CAP", Cells(326, 326, 239, 247), Fill::White);
        row("CAP nothing leaves the ladder on the left", "CAP", Cells(288, 295, 236, 360), Fill::White);
        row("CAP nothing leaves the ladder on the right", "CAP", Cells(360, 368, 236, 360), Fill::White);

        row("IND series wire to the first coil", "IND", Cells(216, 234, 142, 143), Fill::Black);
        row("IND series wire between coils", "IND", Cells(355, 393, 142, 143), Fill::Black);
        row("IND series wire after the last coil", "IND", Cells(435, 454, 142, 143), Fill::Black);
        row("IND series chain free left end", "IND", Cells(210, 215, 139, 146), Fill::White);
        row("IND series chain free right end", "IND", Cells(455, 460, 139, 146), Fill::White);
        row("IND fraction bar", "IND", Cells(61, 171, 283, 284), Fill::Black);
        row("IND denominator runs past the bar", "IND", Cells(172, 212, 287, 301), Fill::SomeInk);
        row("IND left bus", "IND", Cells(281, 281, 253, 328), Fill::Black);
        row("IND right bus", "IND", Cells(359, 359, 253, 328), Fill::Black);
        // The rows avoid the horizontal wires that meet the bus: 255-287 lies between the top rung
        // at 253-254 and the middle lead at 288-289. The right bus is probed likewise over
        // 290-326.
        row("IND left bus 1 pixel thick, outside", "IND", Cells(280, 280, 255, 287), Fill::White);
        row("IND left bus 1 pixel thick, inside", "IND", Cells(282, 282, 255, 287), Fill::White);
        row("IND right bus 1 pixel thick, inside", "IND", Cells(358, 358, 290, 326), Fill::White);
        row("IND right bus 1 pixel thick, outside", "IND", Cells(360, 360, 290, 326), Fill::White);
        row("IND buses end at the top rung", "IND", Cells(276, 290, 247, 252), Fill::White);
        row("IND buses end at the bottom rung", "IND", Cells(350, 364, 329, 334), Fill::White);
        row("IND top rung", "IND", Cells(282, 298, 253, 254), Fill::Black);
        row("IND bottom rung", "IND", Cells(340, 358, 327, 328), Fill::Black);
        // Runs from 261 across the bus at column 281 to the coil, so one black area covers both
        // the lead outside the ladder and the rung inside it.
        row("IND middle rung's left lead", "IND", Cells(261, 297, 288, 289), Fill::Black);
        row("IND middle rung's right lead", "IND", Cells(339, 375, 288, 289), Fill::Black);
        row("IND left lead ends at x 261", "IND", Cells(255, 260, 285, 292), Fill::White);
        row("IND right lead ends at x 375", "IND", Cells(376, 381, 285, 292), Fill::White);
        row("IND no lead above the middle rung on the left", "IND", Cells(255, 280, 240, 284), Fill::White);
        row("IND no lead below the middle rung on the left", "IND", Cells(255, 280, 293, 332), Fill::White);
        row("IND no lead above the middle rung on the right", "IND", Cells(360, 381, 240, 284), Fill::White);
        row("IND no lead below the middle rung on the right", "IND", Cells(360, 381, 293, 332), Fill::White);
    }

    // Counts the whole area before judging it, so a failed comparison reports how many pixels had
    // the right colour.
    void areas()
    {
        QFETCH(QString, chart);
        QFETCH(QRect, area);
        QFETCH(Fill, fill);
        const QImage picture = Picture(chart);
        int black = 0, white = 0, other = 0;
        // QRect's right() and bottom() are the last column and row inside the rectangle, hence the
        // <= in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb rgb = Rgb(picture, x, y);
                (rgb == 0 ? black : rgb == 0xFFFFFFu ? white : other)++;
            }
        }
        switch (fill) {
        case Fill::Black: QCOMPARE(black, area.width() * area.height()); break;
        case Fill::White: QCOMPARE(white, area.width() * area.height()); break;
        // One pixel that is not white is enough, whether black or coloured.
        case Fill::SomeInk: QVERIFY(black + other > 0); break;
        }
    }

    // A drawing's ink fills its extent exactly and stops there, leaving out the wire that it sits
    // in (which runs on beyond the extent).
    void extents_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QRect>("extent");
        QTest::addColumn<QRect>("wire");
        // Rows without a wire pass a null rectangle, whose right() is -1 and bottom() is -1, so
        // the masking loops in extents() do not run at all.
        const auto row = [](const char* name, const char* chart, QRect extent, QRect wire = {}) {
            QTest::newRow(name) << QString::fromLatin1(chart) << extent << wire;
        };
        row("OLAW DC loop", "OLAW", Cells(422, 554, 84, 252));
        // The wire fills columns 492 and 534, right beside the resistor. Left in place, it would
        // widen the measured ink from 493-533 to 492-534.
        row("OLAW resistor", "OLAW", Cells(493, 533, 105, 121), Cells(447, 554, 114, 115));
        row("OLAW battery", "OLAW", Cells(434, 461, 160, 179), Cells(447, 448, 114, 222));
        row("OLAW meter", "OLAW", Cells(496, 529, 206, 236), Cells(447, 554, 220, 222));

        row("resist series chain", "resist", Cells(201, 422, 81, 97));
        row("resist first series resistor", "resist", Cells(219, 259, 81, 97), Cells(201, 422, 90, 91));
        row("resist second series resistor", "resist", Cells(289, 329, 81, 97), Cells(201, 422, 90, 91));
        row("resist third series resistor", "resist", Cells(361, 401, 81, 97), Cells(201, 422, 90, 91));
        row("resist ladder", "resist", Cells(300, 381, 222, 312));
        row("resist top rung's resistor", "resist", Cells(319, 359, 222, 238), Cells(300, 381, 231, 232));
        row("resist middle rung's resistor", "resist", Cells(319, 359, 257, 273), Cells(300, 381, 266, 267));
        row("resist bottom rung's resistor", "resist", Cells(319, 359, 296, 312), Cells(300, 381, 305, 306));

        // Follows from the area rows: the wires run from column 220 to 403, and the plates, each a
        // row lower than the last, from row 106 to 131.
        row("CAP series chain", "CAP", Cells(220, 403, 106, 131));
        row("CAP ladder", "CAP", Cells(296, 359, 239, 358));

        row("IND series chain", "IND", Cells(216, 454, 131, 145));
        row("IND first series coil", "IND", Cells(235, 275, 131, 145), Cells(216, 454, 142, 143));
        row("IND second series coil", "IND", Cells(314, 354, 131, 145), Cells(216, 454, 142, 143));
        row("IND third series coil", "IND", Cells(394, 434, 131, 145), Cells(216, 454, 142, 143));
        row("IND ladder", "IND", Cells(261, 375, 242, 330));
        row("IND top rung's coil", "IND", Cells(299, 339, 242, 256), Cells(281, 359, 253, 254));
        row("IND middle rung's coil", "IND", Cells(298, 338, 277, 291), Cells(261, 375, 288, 289));
        row("IND bottom rung's coil", "IND", Cells(296, 336, 316, 330), Cells(281, 359, 327, 328));
    }

    // Paints the wire white outside the extent, then measures the ink in the extent grown by one
    // pixel. Equality means that the drawing touches all four sides and that the ring around it is
    // blank; ink further away is not looked at.
    void extents()
    {
        QFETCH(QString, chart);
        QFETCH(QRect, extent);
        QFETCH(QRect, wire);
        const QImage picture = Picture(chart);
        QImage masked = picture;
        for (int y = wire.top(); y <= wire.bottom(); ++y) {
            for (int x = wire.left(); x <= wire.right(); ++x) {
                // The wire's part inside the extent stays, since there it belongs to the drawing
                // or is overlapped by it.
                if (!extent.contains(x, y))
                    masked.setPixel(x, y, 0xFFFFFFFFu);
            }
        }
        QCOMPARE(InkBounds(masked, extent.adjusted(-1, -1, 1, 1)), extent);
    }

    // Only white margin is cut off by the window, at a ratio of 1 and on a HiDPI screen; only
    // the named colours are used.
    void visible_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QList<QRgb>>("colours");
        // Written as red, green, blue without alpha, to match what Rgb() returns.
        const QList<QRgb> plain{0x000000u, 0xFFFFFFu};
        for (double ratio : {1.0, 2.0}) {
            QTest::addRow("OLAW at %g", ratio) << "OLAW" << ratio << plain;
            QTest::addRow("resist at %g", ratio) << "resist" << ratio << plain;
            QTest::addRow("CAP at %g", ratio)
                << "CAP" << ratio << QList<QRgb>{0x000000u, 0xFFFFFFu, 0xFF0000u, 0x0000FFu};
            QTest::addRow("IND at %g", ratio) << "IND" << ratio << plain;
        }
    }

    void visible()
    {
        QFETCH(QString, chart);
        QFETCH(double, ratio);
        QFETCH(QList<QRgb>, colours);
        const ChartEntry& entry = Entry(chart);
        const QImage& image = entry.maker(ratio);
        // The size in chart units must stay the same at every ratio, while the pixel size below
        // grows with it: OLAW at 2 is 1344 by 768 pixels but still 672 by 384 units. An image
        // enlarged without its ratio being set would fail here.
        QCOMPARE(image.deviceIndependentSize().toSize(), entry.size);
        QCOMPARE(image.size(), entry.size * ratio);

        const QImage picture = image.convertToFormat(QImage::Format_RGB32);
        // The ink is measured in image pixels, so the window's part has to be scaled too. For OLAW
        // at 2 it is 1148 by 606, with 1147 and 605 as its last column and row.
        const QRect shown(QPoint(0, 0), entry.shown * ratio);
        const QRect ink = InkBounds(picture, picture.rect());
        // The shown part starts at the image's origin, so ink can leave it only on the right or at
        // the bottom; the message gives those two edges.
        QVERIFY2(shown.contains(ink),
                 qPrintable(QStringLiteral("ink reaches (%1, %2)").arg(ink.right()).arg(ink.bottom())));

        if (ratio != 1.0)
            return;  // antialiased edges mix colours on a HiDPI screen
        std::set<QRgb> used;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                used.insert(Rgb(picture, x, y));
        }
        // No colour outside the list may occur. With the equal count below, and no colour listed
        // twice, this also means that each listed colour is really used: CAP must show all four.
        for (QRgb rgb : used)
            QVERIFY2(colours.contains(rgb), qPrintable(QString::number(rgb, 16)));
        QCOMPARE(int(used.size()), int(colours.size()));
    }
};

// Supplies main(), which runs the private slots. The .moc file is included after it because the
// Q_OBJECT class is defined in a .cpp file and its generated code needs that definition.
QTEST_MAIN(TestPromptChartsA)
#include "test_prompt_charts_a.moc"
