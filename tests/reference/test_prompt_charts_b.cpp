// The charts of the time-constant, reactance, resonant-frequency and wavelength windows, probed
// at ratio 1 where their texts, wires and symbols must stand.

#include "chart_probes.h"

#include "reference/chart.h"
#include "reference/chart_renderer.h"
#include "reference/charts.h"
#include "reference/lettering.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QtTest>

#include <algorithm>
#include <variant>
#include <vector>

using namespace probes;
using namespace probes::rgb;

namespace {

// Whether a path of ink pixels, touching at sides or corners, leads from one pixel to the other:
// a closed switch, a shorted capacitor or a broken wire shows here.
bool Connected(const QImage& image, QPoint from, QPoint to)
{
    // A start on blank paper would otherwise count as reached, since only the neighbours below are
    // tested for ink. Both ends are tested here, so whatever follows is a matter of the path
    // alone.
    if (!IsInk(image.pixel(from)) || !IsInk(image.pixel(to)))
        return false;
    std::vector<bool> seen(size_t(image.width()) * size_t(image.height()), false);
    // Flags lie row after row: in a chart 480 pixels wide, pixel (325, 80) has index 80 x 480 +
    // 325 = 38725.
    const auto index = [&](QPoint p) { return size_t(p.y()) * size_t(image.width()) + size_t(p.x()); };
    std::vector<QPoint> pending{from};
    // A pixel is flagged when it is queued, not when it is taken off again. So it enters the list
    // once at most, and the search ends even where the wires form a loop.
    seen[index(from)] = true;
    while (!pending.empty()) {
        // The newest pixel is taken first, which follows one wire to its end before turning to the
        // next. The order affects how soon the answer is found, not what it is.
        const QPoint p = pending.back();
        pending.pop_back();
        if (p == to)
            return true;
        // The nine positions include p itself, which is already flagged and falls out below.
        // Corners have to count, because a slanted line such as a switch blade may step from one
        // pixel to the next by corners alone.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                // The bounds are tested before the index is used: x = -1 in row 5 would otherwise
                // name the flag of the last pixel of row 4, and a row below the image would lie
                // outside the vector.
                if (image.rect().contains(q) && !seen[index(q)] && IsInk(image.pixel(q))) {
                    seen[index(q)] = true;
                    pending.push_back(q);
                }
            }
        }
    }
    // All ink that can be reached from the start has now been visited without meeting the other
    // end.
    return false;
}

// Solid and Blank are judged pixel by pixel over the whole rectangle. Extent asks where the ink
// found in a larger search area begins and ends, and says nothing of the pixels between.
enum class Expect { Solid, Blank, Extent };

// The figures are kept as text because they are compared as lettering: "5.0" must show its zero,
// and ".7" must show none before the point. As numbers both details would be lost.
struct TableRow {
    const char* number;
    const char* charge;
    const char* discharge;
};

// The charge and discharge table: a time-constant number and the two percentages per row.
// clang-format off
constexpr TableRow ChargeTable[] = {
    {"1", "63.2", "36.8"}, {"2", "86.5", "13.5"}, {"3", "95.0", "5.0"},
    {"4", "98.2", "1.8"},  {"5", "99.3", ".7"},
};
// clang-format on
constexpr int FirstTableRow = 286, TableRowPitch = 17;

}  // namespace

// These let QFETCH and addColumn carry the two types. They stand outside the unnamed namespace
// because the macro specialises a Qt template and has to be used at global scope.
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(reference::Primitive)

class TestPromptChartsB : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row of it.
    void textsStandAtTheirPlaces_data();
    void textsStandAtTheirPlaces();
    void drawingsStandAtTheirPlaces_data();
    void drawingsStandAtTheirPlaces();
    void symbolsFillTheirExtents_data();
    void symbolsFillTheirExtents();
    void circuitsConnectOnlyWhereWired_data();
    void circuitsConnectOnlyWhereWired();
    void drawingStaysInsideWhatItsWindowShows_data();
    void drawingStaysInsideWhatItsWindowShows();
};

// Writes the charts to PNG for a look by eye, where ZOQ_SHOTS names a folder.
void TestPromptChartsB::initTestCase()
{
    // An unset variable and an empty one both give an empty string here, so an ordinary run writes
    // no files.
    const QString folder = qEnvironmentVariable("ZOQ_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const std::pair<const char*, Maker> charts[] = {
        {"TC", reference::TCChart},
        {"REACT", reference::REACTChart},
        {"RES", reference::RESChart},
        {"wave", reference::waveChart},
    };
    for (const auto& [name, maker] : charts) {
        maker(1).save(folder + QStringLiteral("/%1-chart.png").arg(QLatin1String(name)));
        maker(2).save(folder + QStringLiteral("/%1-chart@2x.png").arg(QLatin1String(name)));
    }
}

void TestPromptChartsB::textsStandAtTheirPlaces_data()
{
    // The columns must be declared in the order in which the helper below streams its values, and
    // with the types and names that the test fetches.
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QString>("redWord");

    // With right set, x is the last ink column instead of the first. An empty red word means that
    // the whole line is black.
    const auto add = [](const QByteArray& name, Maker maker, const char* text, int x, int y, bool right = false,
                        const char* red = "") {
        QTest::newRow(name.constData())
            << maker << QString::fromUtf8(text) << x << y << right << QString::fromUtf8(red);
    };
    const Maker tc = reference::TCChart;
    add("TC: RC heading", tc, "FOR AN RC CIRCUIT:", 19, 11);
    add("TC: RC formula", tc, "T=R1 x C1", 21, 40);
    add("TC: RC legend, time", tc, "T is the time per time constant in SECONDS", 21, 74);
    add("TC: RC legend, resistance", tc, "R1 is the resistance in OHMS", 22, 91);
    add("TC: RC legend, capacitance", tc, "C1 is the capacitance in FARADS", 22, 108);
    add("TC: RL heading", tc, "FOR AN RL CIRCUIT:", 16, 144);
    add("TC: RL formula", tc, "T=L1/R1", 15, 178);
    add("TC: RL legend, time", tc, "T is the time per time constant in SECONDS", 16, 206);
    add("TC: RL legend, resistance", tc, "R1 is the resistance in OHMS", 17, 223);
    add("TC: RL legend, inductance", tc, "L1 is the inductance in HENRYS", 17, 240);
    add("TC: table header, number", tc, "TC No.", 16, 269);
    add("TC: table header, charge", tc, "% Charge", 91, 269);
    add("TC: table header, discharge", tc, "% Discharge", 172, 269);
    int rowTop = FirstTableRow;
    // The five rows start at y 286, 303, 320, 337 and 354. Percentages are given by their right
    // edge, so "5.0" and "95.0" are both expected to end at x 130 or 222, however wide they are.
    for (const TableRow& row : ChargeTable) {
        const QByteArray name = QByteArrayLiteral("TC: table row ") + row.number;
        add(name + ", number", tc, row.number, 20, rowTop);
        add(name + ", charge ends at x 130", tc, row.charge, 130, rowTop, true);
        add(name + ", discharge ends at x 222", tc, row.discharge, 222, rowTop, true);
        rowTop += TableRowPitch;
    }
    add("TC: R1 over the RC resistor", tc, "R1", 361, 35);
    add("TC: C1 right of the capacitor", tc, "C1", 423, 93);
    add("TC: + left of the RC battery's lower lead", tc, "+", 316, 121);
    add("TC: + left of the wire below the capacitor", tc, "+", 399, 107);
    add("TC: R1 over the RL resistor", tc, "R1", 357, 189);
    add("TC: L1 right of the coil", tc, "L1", 426, 247);
    add("TC: + left of the RL battery's lower lead", tc, "+", 313, 296);

    const Maker react = reference::REACTChart;
    add("REACT: capacitive heading", react, "CAPACITIVE REACTANCE:", 37, 38);
    add("REACT: Xc=", react, "Xc=", 45, 77);
    add("REACT: numerator 1", react, "1", 111, 61);
    add("REACT: denominator 2π f C", react, "2π f C", 89, 81);
    add("REACT: Xc legend", react, "Xc is the reactance in OHMS", 44, 116);
    add("REACT: f legend of Xc", react, "f is the frequency in HERTZ", 44, 133);
    add("REACT: C legend", react, "C is the capacitance in FARADS", 45, 150);
    add("REACT: inductive heading", react, "INDUCTIVE REACTANCE:", 42, 214);
    add("REACT: XL =", react, "Xʟ =", 47, 254);
    add("REACT: 2π f L", react, "2π f L", 84, 254);
    add("REACT: XL legend", react, "Xʟ is the reactance in OHMS", 50, 303);
    add("REACT: f legend of XL", react, "f is the frequency in HERTZ", 48, 320);
    add("REACT: L legend", react, "L is the inductance in HENRYS", 49, 337);

    const Maker res = reference::RESChart;
    add("RES: heading", res, "RESONANT FREQUENCY:", 32, 27);
    add("RES: condition", res, "Frequency at which Xc=Xʟ", 30, 63);
    add("RES: f=", res, "f=", 32, 115);
    add("RES: numerator 1", res, "1", 109, 104);
    // The denominator is probed in pieces, because the test allows no foreign ink within a text's
    // box. One text from "2" to "C" would enclose the radical, which stands between x 94 and 112,
    // between "π" and "L".
    add("RES: denominator 2", res, "2", 71, 125);
    // "π" has neither a capital nor a digit, so its top row is not compared with y. The comparison
    // of pixels still fixes its height on the chart, because the expected picture is drawn from
    // row 125.
    add("RES: denominator π", res, "π", 79, 125);
    add("RES: L under the radical", res, "L", 121, 129);
    add("RES: C under the radical", res, "C", 132, 129);
    add("RES: L over the coil", res, "L", 296, 93);
    add("RES: C right of the capacitor", res, "C", 353, 150);
    add("RES: AC inside the source", res, "AC", 249, 148);
    // Red covers one word in the middle of a black line, so this row also proves that the letters
    // before and after it stay black.
    add("RES: legend with resonant in red", res, "f is the resonant frequency in HERTZ", 32, 231, false, "resonant");
    add("RES: L legend", res, "L is the inductance in HENRYS", 33, 248);
    add("RES: C legend", res, "C is the capacitance in FARADS", 33, 265);

    const Maker wave = reference::waveChart;
    add("wave: first line", wave, "If either the Frequency or Wavelength is known the other can be", 17, 8);
    add("wave: second line", wave, "computed with the formulas:", 17, 25);
    add("wave: frequency from metres", wave, "f=300,000 / a", 81, 62);
    add("wave: metres from frequency, two rows lower", wave, "a=300,000 / f", 296, 64);
    add("wave: kilohertz legend", wave, "f is the frequency in KILOHERTZ", 24, 84);
    add("wave: metres legend", wave, "a is the wavelength in METERS", 25, 101);
    add("wave: feet heading", wave, "To calculate wavelength in FEET substitute the following:", 16, 133);
    add("wave: frequency from feet", wave, "f=984,000 / a", 77, 164);
    add("wave: feet from frequency", wave, "a=984,000 / f", 294, 164);
    add("wave: kilohertz legend of feet", wave, "f is the frequency in KILOHERTZ", 22, 194);
    add("wave: feet legend", wave, "a is the wavelength in FEET", 20, 212);
    add("wave: half-wave antenna", wave, "For a half-wave single wire antenna:", 23, 244);
    add("wave: half-wave length", wave, "L=492 / f", 269, 244);
    add("wave: quarter-wave antenna", wave, "For a quarter-wave single wire antenna:", 23, 278);
    add("wave: quarter-wave length", wave, "L=246 / f", 287, 278);
    add("wave: antenna length legend", wave, "L is the antenna length in FEET", 23, 312);
    add("wave: megahertz legend", wave, "f is the frequency in MEGAHERTZ", 22, 329);
}

// The chart's ink where the text stands must be that text alone, letter for letter, drawn from
// its place: first ink column at x (last, when right-aligned), capitals from row y.
void TestPromptChartsB::textsStandAtTheirPlaces()
{
    QFETCH(Maker, maker);
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, rightAligned);
    QFETCH(QString, redWord);

    const QImage& chart = maker(1);
    const QByteArray utf8 = text.toUtf8();
    // The text is drawn alone on paper of the chart's own size, so a pixel has the same
    // coordinates in both pictures and no offset is needed when they are compared.
    const auto render = [&](int top) {
        const reference::Text alone{x, top, utf8.constData(), reference::Black,
                                    rightAligned ? reference::Align::Right : reference::Align::Left};
        const reference::Primitive primitives[] = {alone};
        return reference::RenderChart({"alone", chart.width(), chart.height(), primitives}, 1);
    };
    QImage expected = render(y);
    // A polarity mark "+" has no capitals: its place is the top of its own ink.
    const bool mark = text == QLatin1String("+");
    // The first drawing tells how far below the asked row the mark's ink begins. If "+" asked for
    // at row 121 first inks row 125, it is drawn again from 121 - 4 = 117 and then begins at 121.
    if (mark)
        expected = render(y - (InkBounds(expected, expected.rect()).top() - y));
    const QRect box = InkBounds(expected, expected.rect());
    // An empty box would leave the loops below with nothing to compare, and the row would pass
    // without having tested anything.
    QVERIFY(!box.isEmpty());
    // The expected picture is itself checked against the row's place first. Otherwise a shift in
    // the renderer would move chart and expectation together and go unnoticed.
    QCOMPARE(rightAligned ? box.right() : box.left(), x);
    // Digits count as capitals here. A text with neither, such as "f=", has no edge known to lie
    // at y, so its top is left out.
    const bool hasCapitals = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isUpper() || c.isDigit(); });
    if (hasCapitals || mark)
        QCOMPARE(box.top(), y);

    // Where the red word lies in the line: it ends where the line up to it ends.
    int redFrom = box.right() + 1, redTo = box.right();
    // Without a red word the range stays empty, its start one column past its end, and no column
    // below asks for red.
    if (!redWord.isEmpty()) {
        const reference::Lettering lettering(false);
        // The line is measured up to the end of the word, not up to its start: a piece ending in a
        // space has no ink there to tell where the next word begins.
        const QByteArray upTo = text.left(text.indexOf(redWord) + redWord.size()).toUtf8();
        const QByteArray word = redWord.toUtf8();
        redTo = lettering.inkBounds({x, y, upTo.constData()}).right();
        // Counted back from the end: if the line up to the word ends at x 130 and the word's ink
        // is 50 wide, red runs from 130 - 50 + 1 = 81 to 130.
        redFrom = redTo - lettering.inkBounds({0, y, word.constData()}).width() + 1;
    }

    for (int py = box.top(); py <= box.bottom(); ++py) {
        for (int px = box.left(); px <= box.right(); ++px) {
            // The alpha byte is masked off on both sides, so that colours alone are compared.
            const QRgb found = chart.pixel(px, py) & 0xFFFFFFu;
            const bool ink = IsInk(expected.pixel(px, py));
            // Pixels between the letters must be white, not merely different from the text, so a
            // wire or a second text running through the box fails as well.
            const QRgb want = !ink ? White : (px >= redFrom && px <= redTo ? Red : Black);
            if (found != (want & 0xFFFFFFu))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, not #%4")
                                     .arg(px)
                                     .arg(py)
                                     .arg(found, 6, 16, QLatin1Char('0'))
                                     .arg(want & 0xFFFFFFu, 6, 16, QLatin1Char('0'))));
        }
    }
}

void TestPromptChartsB::drawingsStandAtTheirPlaces_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<Expect>("expect");
    QTest::addColumn<QRect>("rect");
    // Only Extent rows use the search area. Solid and Blank rows repeat their rectangle in it to
    // fill the column.
    QTest::addColumn<QRect>("search");

    const auto solid = [](const char* name, Maker maker, QRect rect) {
        QTest::newRow(name) << maker << Expect::Solid << rect << rect;
    };
    const auto blank = [](const char* name, Maker maker, QRect rect) {
        QTest::newRow(name) << maker << Expect::Blank << rect << rect;
    };
    // The search area reaches past the rectangle on those sides where the ink must stop. Where the
    // two share an edge, other drawing goes on beyond it, and the check proves merely that the ink
    // reaches that edge.
    const auto extent = [](const char* name, Maker maker, QRect rect, QRect search) {
        QTest::newRow(name) << maker << Expect::Extent << rect << search;
    };

    const Maker tc = reference::TCChart;
    // Cells takes the first and last column, then the first and last row, all inclusive. The
    // search leaves 6 pixels around the box, so a line out of place by a few pixels shows up in
    // the extent.
    extent("TC: table box", tc, Cells(10, 260, 264, 369), Cells(4, 266, 258, 375));
    solid("TC: table box top line", tc, Cells(10, 260, 264, 265));
    solid("TC: table box bottom line", tc, Cells(10, 260, 368, 369));
    solid("TC: table box left line", tc, Cells(10, 11, 264, 369));
    solid("TC: table box right line", tc, Cells(259, 260, 264, 369));
    // The top line takes rows 264 and 265 and the header's text begins at 269, so rows 266 to 268
    // have to be white. A third row of line would fail here, while the Solid rows would not notice
    // it.
    blank("TC: table box lines are 2 pixels", tc, Cells(12, 258, 266, 268));
    solid("TC: rule under the header", tc, Cells(10, 260, 282, 283));
    blank("TC: rule is 2 pixels", tc, Cells(12, 258, 284, 285));

    solid("TC: RC top wire left of the resistor", tc, Cells(325, 346, 60, 61));
    solid("TC: RC top wire right of the resistor", tc, Cells(388, 408, 60, 61));
    solid("TC: RC right wire above the capacitor", tc, Cells(406, 408, 60, 90));
    solid("TC: RC right wire below the capacitor", tc, Cells(406, 408, 102, 127));
    solid("TC: capacitor's straight plate", tc, Cells(394, 417, 91, 92));
    blank("TC: gap between the capacitor's plates", tc, Cells(394, 417, 93, 96));
    // Columns are searched 6 and 4 pixels beyond the plates, but the rows are not widened: the
    // wire runs on above and below, and its ink would stretch the extent.
    extent("TC: capacitor's plates", tc, Cells(394, 417, 91, 101), Cells(388, 421, 91, 101));
    solid("TC: RC bottom wire", tc, Cells(325, 408, 126, 127));
    solid("TC: RC battery's lower lead", tc, Cells(325, 326, 115, 125));
    solid("TC: RC battery's upper lead", tc, Cells(325, 326, 84, 94));
    extent("TC: RC switch pivot", tc, Cells(323, 328, 78, 83), Cells(320, 332, 78, 83));
    solid("TC: RC switch blade's tip", tc, Cells(318, 318, 62, 62));
    // The four edges come from different parts: the battery's left end at 312, the capacitor's
    // plates at 417, the top of "R1" at 35 and the bottom wire at 127. The search stops at x 420
    // to leave out "C1", which begins at 423.
    extent("TC: RC loop from R1 down to its + level with the bottom wire", tc, Cells(312, 417, 35, 127),
           Cells(300, 420, 28, 134));

    solid("TC: RL top wire left of the resistor", tc, Cells(323, 341, 215, 216));
    solid("TC: RL top wire right of the resistor", tc, Cells(383, 404, 215, 216));
    solid("TC: RL right wire above the coil", tc, Cells(403, 404, 215, 233));
    solid("TC: RL right wire below the coil", tc, Cells(403, 404, 275, 297));
    solid("TC: RL bottom wire", tc, Cells(322, 404, 296, 297));
    solid("TC: RL left wire down to the contact", tc, Cells(323, 324, 215, 239));
    extent("TC: RL contact dot", tc, Cells(321, 325, 240, 242), Cells(320, 330, 240, 244));
    extent("TC: RL switch pivot", tc, Cells(320, 324, 250, 254), Cells(318, 328, 250, 254));
    solid("TC: RL switch blade's tip", tc, Cells(317, 317, 242, 242));
    solid("TC: RL battery's lower lead", tc, Cells(322, 323, 286, 297));
    // The search ends at x 404, the right edge of the wire, because the coil's humps go on to 415
    // and "L1" follows at 426. The bottom edge, 302, lies below the wire's last row, 297, and
    // belongs to the "+".
    extent("TC: RL loop from R1 down to its + below the bottom wire", tc, Cells(309, 404, 189, 302),
           Cells(300, 404, 182, 310));

    const Maker react = reference::REACTChart;
    extent("REACT: lone capacitor in its wire", react, Cells(258, 322, 33, 56), Cells(250, 330, 28, 60));
    // The pieces adjoin without overlap: wire to column 286, plate in 287 and 288, gap from 289 to
    // 292. A plate moved by one pixel therefore breaks one of these rows.
    solid("REACT: wire up to the straight plate", react, Cells(258, 286, 42, 43));
    solid("REACT: straight plate", react, Cells(287, 288, 33, 56));
    blank("REACT: gap between the plates", react, Cells(289, 292, 33, 56));
    solid("REACT: wire on from the curved plate", react, Cells(298, 322, 42, 43));
    extent("REACT: fraction bar", react, Cells(76, 155, 74, 75), Cells(70, 165, 72, 78));
    solid("REACT: wire up to the coil", react, Cells(256, 274, 221, 222));
    solid("REACT: wire on from the coil", react, Cells(316, 335, 221, 222));

    const Maker res = reference::RESChart;
    extent("RES: fraction bar", res, Cells(61, 165, 120, 121), Cells(55, 175, 118, 123));
    extent("RES: heavy radical down to its foot", res, Cells(94, 112, 125, 139), Cells(92, 112, 124, 142));
    // Starting at row 127, below the bar in rows 125 and 126, lets the search go on to x 118 and
    // prove that the sign itself ends at 111. With the bar's rows included, the ink would run on
    // to the right.
    extent("RES: heavy radical's sign under its bar", res, Cells(94, 111, 127, 139), Cells(92, 118, 127, 142));
    solid("RES: radical's bar over L C", res, Cells(112, 151, 125, 126));
    blank("RES: radical's bar ends at x 151", res, Cells(152, 160, 125, 126));
    solid("RES: top wire left of the coil", res, Cells(257, 276, 121, 122));
    solid("RES: top wire right of the coil", res, Cells(318, 337, 121, 122));
    solid("RES: right wire above the capacitor", res, Cells(336, 337, 121, 149));
    solid("RES: capacitor's straight plate", res, Cells(323, 346, 150, 151));
    blank("RES: gap between the capacitor's plates", res, Cells(323, 346, 152, 155));
    solid("RES: right wire below the capacitor", res, Cells(336, 337, 161, 185));
    solid("RES: bottom wire", res, Cells(257, 337, 184, 185));
    solid("RES: left wire above the source", res, Cells(257, 258, 121, 136));
    solid("RES: left wire below the source", res, Cells(257, 258, 167, 185));
    // The source fills rows 137 to 166 and its letters begin at 148. Rows 140 to 146 lie inside
    // the circle above them, where a wire drawn straight through would show.
    blank("RES: the wire stops at the circle", res, Cells(255, 260, 140, 146));
    blank("RES: room for the Reactance button", res, Cells(24, 120, 176, 200));
}

void TestPromptChartsB::drawingsStandAtTheirPlaces()
{
    QFETCH(Maker, maker);
    QFETCH(Expect, expect);
    QFETCH(QRect, rect);
    QFETCH(QRect, search);

    const QImage& chart = maker(1);
    // Ink of any colour counts towards the extent. The colour itself is tested only in the Solid
    // and Blank cases below.
    if (expect == Expect::Extent) {
        QCOMPARE(Describe(InkBounds(chart, search)), Describe(rect));
        return;
    }
    const QRgb want = expect == Expect::Solid ? Black : White;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if ((chart.pixel(x, y) & 0xFFFFFFu) != (want & 0xFFFFFFu))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(expect == Expect::Solid ? "black" : "white")));
        }
    }
}

void TestPromptChartsB::symbolsFillTheirExtents_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QList<reference::Primitive>>("symbol");
    QTest::addColumn<QRect>("extent");

    using namespace reference;
    // The extent is the first primitive's, the symbol itself.
    const auto add = [](const char* name, Maker maker, QList<Primitive> symbol) {
        // The place is read from whichever kind of primitive comes first: Resistor{347, 387, 51,
        // 67} gives columns 347 to 387 and rows 51 to 67. A primitive without x0 gives an empty
        // rectangle, which would leave nothing to compare, so the symbol has to lead its list.
        const QRect extent = std::visit(
            [](const auto& p) {
                if constexpr (requires { p.x0; })
                    return Cells(p.x0, p.x1, p.y0, p.y1);
                return QRect();
            },
            symbol.front());
        QTest::newRow(name) << maker << symbol << extent;
    };
    add("TC: RC resistor", TCChart, {Resistor{347, 387, 51, 67}});
    add("TC: RC battery", TCChart, {Battery{312, 339, 95, 114}});
    add("TC: RL resistor", TCChart, {Resistor{342, 382, 206, 222}});
    add("TC: coil in the right wire, humps right", TCChart, {Coil{401, 415, 234, 274, Side::Right}});
    add("TC: RL battery", TCChart, {Battery{309, 336, 266, 285}});
    add("REACT: lone coil", REACTChart, {Coil{275, 315, 210, 224}});
    add("RES: coil in the top wire", RESChart, {Coil{277, 317, 110, 124}});
    // The letters lie within the source's extent on the chart, so they must be drawn in the
    // picture of the symbol alone too, or their pixels would count as differences.
    add("RES: AC source", RESChart, {AcSource{243, 272, 137, 166}, Text{249, 148, "AC"}});
}

// A symbol clears its extent before it draws, so inside that extent the chart must show the
// symbol alone (with any lettering inside it), just as it is drawn there on blank paper.
void TestPromptChartsB::symbolsFillTheirExtents()
{
    QFETCH(Maker, maker);
    QFETCH(QList<reference::Primitive>, symbol);
    QFETCH(QRect, extent);

    const QImage& chart = maker(1);
    const QImage alone = reference::RenderChart({"alone", chart.width(), chart.height(), symbol}, 1);
    // The symbol must keep to its extent when drawn alone. Ink beyond it would escape the
    // comparison below, which looks at no pixel outside.
    QCOMPARE(Describe(InkBounds(alone, extent)), Describe(InkBounds(alone, alone.rect())));
    for (int y = extent.top(); y <= extent.bottom(); ++y) {
        for (int x = extent.left(); x <= extent.right(); ++x) {
            // Ink is compared with ink, not colour with colour.
            if (IsInk(chart.pixel(x, y)) != IsInk(alone.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs from the symbol").arg(x).arg(y)));
        }
    }
}

void TestPromptChartsB::circuitsConnectOnlyWhereWired_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("connected");

    const Maker tc = reference::TCChart;
    // Each probe has to lie on ink. The battery fills rows 95 to 114, so row 95 meets its upper
    // plate and row 113 its lower one.
    const QPoint rcPivot(325, 80), rcTopWire(330, 60), rcUpperLongPlate(313, 95), rcLowerShortPlate(321, 113);
    const QPoint straightPlate(395, 91), wireBelowCapacitor(407, 110);
    QTest::newRow("TC: RC blade hinges on its pivot") << tc << rcPivot << QPoint(318, 62) << true;
    // The open switch is not enough for this result. A way round leads through battery, bottom
    // wire and capacitor, so the gaps in those two symbols must hold as well.
    QTest::newRow("TC: RC switch is open") << tc << rcPivot << rcTopWire << false;
    QTest::newRow("TC: RC battery feeds the pivot") << tc << rcUpperLongPlate << rcPivot << true;
    QTest::newRow("TC: RC battery's plates stay apart") << tc << rcUpperLongPlate << rcLowerShortPlate << false;
    QTest::newRow("TC: resistor joins contact and capacitor") << tc << QPoint(323, 60) << straightPlate << true;
    QTest::newRow("TC: capacitor's plates stay apart") << tc << straightPlate << wireBelowCapacitor << false;
    QTest::newRow("TC: capacitor returns to the battery") << tc << wireBelowCapacitor << rcLowerShortPlate << true;

    const QPoint rlPivot(322, 252), contact(323, 241), rlBottomWire(360, 297);
    QTest::newRow("TC: RL left wire ends in the contact") << tc << QPoint(330, 215) << contact << true;
    // Here the coil and the resistor carry the way round from the bottom wire to the contact, so
    // the battery's plates alone keep the two ends apart once the switch is open.
    QTest::newRow("TC: RL switch is open") << tc << rlPivot << contact << false;
    QTest::newRow("TC: RL blade hinges on its pivot") << tc << rlPivot << QPoint(317, 242) << true;
    QTest::newRow("TC: RL battery feeds the pivot") << tc << QPoint(310, 266) << rlPivot << true;
    QTest::newRow("TC: RL battery's plates stay apart") << tc << QPoint(310, 266) << QPoint(318, 284) << false;
    QTest::newRow("TC: resistor and coil join contact and bottom wire") << tc << contact << rlBottomWire << true;
    QTest::newRow("TC: RL battery returns to the bottom wire") << tc << QPoint(318, 284) << rlBottomWire << true;

    const Maker react = reference::REACTChart;
    QTest::newRow("REACT: capacitor breaks its wire") << react << QPoint(260, 42) << QPoint(320, 42) << false;
    QTest::newRow("REACT: coil carries its wire") << react << QPoint(258, 221) << QPoint(333, 221) << true;

    const Maker res = reference::RESChart;
    QTest::newRow("RES: coil carries the top wire") << res << QPoint(260, 121) << QPoint(335, 121) << true;
    // The wire breaks off at the circle between the two probes, and the way round by the coil is
    // cut at the capacitor. The path can therefore lead through the source alone.
    QTest::newRow("RES: source joins the left wire") << res << QPoint(257, 125) << QPoint(257, 180) << true;
}

void TestPromptChartsB::circuitsConnectOnlyWhereWired()
{
    QFETCH(Maker, maker);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, connected);

    const QImage& chart = maker(1);
    // Both probes are tested first, because Connected also answers false for a probe on blank
    // paper, and a row expecting false would then pass for the wrong reason.
    QVERIFY(IsInk(chart.pixel(from)));
    QVERIFY(IsInk(chart.pixel(to)));
    QCOMPARE(Connected(chart, from, to), connected);
}

void TestPromptChartsB::drawingStaysInsideWhatItsWindowShows_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    // The colours listed are both the ones allowed and the ones required.
    QTest::addColumn<QList<QRgb>>("colours");

    const QList<QRgb> blackOnly{Black};
    // The part shown is the smaller of chart and window in each direction: the window's client
    // area is 449 x 386 in test_shell.cpp and the chart is 480 x 384, which leaves 449 x 384.
    QTest::newRow("TC: left 449, full height")
        << Maker(reference::TCChart) << QSize(480, 384) << QSize(449, 384) << blackOnly;
    QTest::newRow("REACT: left 359, top 369")
        << Maker(reference::REACTChart) << QSize(384, 384) << QSize(359, 369) << blackOnly;
    QTest::newRow("RES: left 375, full height, red")
        << Maker(reference::RESChart) << QSize(384, 288) << QSize(375, 288) << QList<QRgb>{Black, Red};
    QTest::newRow("wave: all of it") << Maker(reference::waveChart) << QSize(480, 384) << QSize(480, 384) << blackOnly;
}

void TestPromptChartsB::drawingStaysInsideWhatItsWindowShows()
{
    QFETCH(Maker, maker);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QList<QRgb>, colours);

    const QImage& chart = maker(1);
    QCOMPARE(chart.size(), size);
    QCOMPARE(chart.devicePixelRatio(), 1.0);
    // At ratio 2 the chart has more pixels but must take the same room: 960 x 768 pixels at ratio
    // 2 still measure 480 x 384.
    QCOMPARE(maker(2).deviceIndependentSize(), QSizeF(size));

    QList<QRgb> seen;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            // Alpha is set to opaque, so that a pixel can be looked up among the listed colours as
            // it stands.
            const QRgb pixel = chart.pixel(x, y) | 0xFF000000u;
            if (!IsInk(pixel))
                continue;
            // Width and height are counts, so with 449 columns shown, x 448 is the last that may
            // hold ink.
            if (x >= shown.width() || y >= shown.height())
                QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) is cut off by the window").arg(x).arg(y)));
            if (!colours.contains(pixel))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) has a colour of its own").arg(x).arg(y)));
            if (!seen.contains(pixel))
                seen.append(pixel);
        }
    }
    // Colours were gathered in the order in which the scan met them, so both lists are sorted
    // before they are compared. Equality then also demands that each listed colour occurs: a RES
    // chart without any red fails here.
    std::sort(seen.begin(), seen.end());
    std::sort(colours.begin(), colours.end());
    QCOMPARE(seen, colours);
}

QTEST_MAIN(TestPromptChartsB)
#include "test_prompt_charts_b.moc"
