// The drawing rules that every chart relies on: where lettering lands, how each symbol fills its
// extent and meets its wire, colours in 0x00BBGGRR, and HiDPI rendering.

#include "chart_probes.h"
#include "support/window_test.h"

#include "reference/chart_renderer.h"
#include "reference/charts.h"
#include "reference/lettering.h"

#include <QPalette>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace reference;
using namespace probes;

namespace {

// Draws the primitives on a white chart that is thrown away afterwards. The defaults of 160 x 80
// are what the fixed scan limits 159 and 79 in the tests below refer to; a change here has to be
// carried there.
QImage Render(std::vector<Primitive> primitives, int width = 160, int height = 80, double ratio = 1)
{
    // The vector is a parameter of this function, so it outlives both the chart built on it and
    // the rendering.
    const Chart chart{"test", width, height, primitives};
    return RenderChart(chart, ratio);
}

QImage RenderText(const Text& text)
{
    return Render({text});
}

// One row of the extent test. The extent is inclusive at both ends, as Cells() builds it:
// Cells(10, 60, 30, 31) is 51 pixels wide and 2 high.
struct SymbolCase {
    const char* name;
    Primitive symbol;
    QRect extent;  // what the symbol is to fill, edge to edge
};

// For most rows the extent repeats the symbol's own figures. The pointer line is 3 thick and so
// spreads one pixel around its end points, from 20-60 to 19-61; the switch likewise starts at 19
// where its figures say 20.
const SymbolCase SymbolCases[] = {
    {"wire bar", Bar{10, 60, 30, 31}, Cells(10, 60, 30, 31)},
    {"table box", Box{10, 100, 10, 60, 2}, Cells(10, 100, 10, 60)},
    {"resistor in a horizontal wire", Resistor{20, 60, 10, 26}, Cells(20, 60, 10, 26)},
    {"resistor in a vertical wire", Resistor{20, 36, 10, 50}, Cells(20, 36, 10, 50)},
    {"coil, humps up", Coil{20, 60, 10, 24}, Cells(20, 60, 10, 24)},
    {"coil, humps down", Coil{20, 60, 10, 24, Side::Down}, Cells(20, 60, 10, 24)},
    {"coil, humps right", Coil{20, 34, 10, 50, Side::Right}, Cells(20, 34, 10, 50)},
    {"coil, humps left", Coil{20, 34, 10, 50, Side::Left}, Cells(20, 34, 10, 50)},
    {"capacitor in a horizontal wire", Capacitor{20, 30, 10, 33}, Cells(20, 30, 10, 33)},
    {"capacitor facing left", Capacitor{20, 30, 10, 33, Side::Left}, Cells(20, 30, 10, 33)},
    {"capacitor in a vertical wire", Capacitor{20, 43, 10, 20, Side::Down}, Cells(20, 43, 10, 20)},
    {"capacitor facing up", Capacitor{20, 43, 10, 20, Side::Up}, Cells(20, 43, 10, 20)},
    {"AC source", AcSource{20, 49, 10, 39}, Cells(20, 49, 10, 39)},
    {"battery", Battery{20, 47, 10, 29}, Cells(20, 47, 10, 29)},
    {"meter", Meter{20, 53, 10, 40}, Cells(20, 53, 10, 40)},
    {"contact dot", Dot{20, 24, 10, 12}, Cells(20, 24, 10, 12)},
    {"arrow tip", ArrowTip{20, 25, 10, 14}, Cells(20, 25, 10, 14)},
    {"thin radical", Radical{20, 100, 10, 24, 30}, Cells(20, 100, 10, 24)},
    {"heavy radical", Radical{20, 100, 10, 24, 37, Weight::Heavy}, Cells(20, 100, 10, 24)},
    {"checkerboard", Checker{20, 50, 10, 30, Olive, Grey}, Cells(20, 50, 10, 30)},
    {"checkered triangle", Triangle{20, 10, 20, 60, 100, 60, Green, Cyan}, Cells(20, 100, 10, 60)},
    {"pointer line", Line{20, 10, 60, 50, 3}, Cells(19, 61, 9, 51)},
    {"switch", Switch{30, 35, 40, 45, 20, 20}, Cells(19, 35, 19, 45)},
};

}  // namespace

// QtTest runs the slots in the order declared here and pairs each with the slot of the same name
// ending in _data. There is no cleanup slot, so a test that opens windows has to close them
// itself.
class TestChartRenderer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textLandsOnItsPlace_data();
    void textLandsOnItsPlace();
    void faceHasTheBitmapFaceProportions();
    void specialGlyphsKeepTheirShapes();
    void rightAlignedTextEndsAtItsPlace();
    void followOnTextContinuesTheLine();
    void inkBoundsPredictTheDrawing();
    void textColour();

    void symbolFillsItsExtent_data();
    void symbolFillsItsExtent();
    void symbolsMeetTheirWire();
    void symbolsCutTheWireTheyInterrupt();
    void coilHumpsFaceTheirSide_data();
    void coilHumpsFaceTheirSide();
    void capacitorPlates();
    void capacitorCurvedPlateIs23Long_data();
    void capacitorCurvedPlateIs23Long();
    void batteryPlates();
    void checkerboardAlternates();
    void triangleIsOutlinedAndFilledInside();
    void thinLineHasOnePixelPerColumn();
    void laterPrimitivesCoverEarlierOnes();
    void colourByteOrder();

    void hiDpiIsDrawnAtTheScreensResolution();
    void hiDpiShapesStayOnTheirChartPixels();
    void oddRatiosDrawWithoutFault_data();
    void oddRatiosDrawWithoutFault();
    void cacheKeepsOneImagePerRatio();
    void keptChartsAreTheDrawingExactly();

    void windowsShowTheirCharts_data();
    void windowsShowTheirCharts();
};

void TestChartRenderer::textLandsOnItsPlace_data()
{
    QTest::addColumn<QString>("text");
    // A width of -1 means that the right edge is not checked, for texts whose total width is of no
    // interest. The other edges still hold: QRect(20, 23, -1, 7) expects ink from row 23 to 23 + 7
    // - 1 = 29.
    QTest::addColumn<QRect>("ink");  // for a text placed at (20, 20)

    QTest::newRow("capitals: first ink at x, capitals' top at y") << "Z=R" << Cells(20, 42, 20, 29);
    QTest::newRow("small letter first: x-height 7 below the capitals' top") << "a sun" << QRect(20, 23, -1, 7);
    // Capitals fill rows 20 to 29, so the height of 13 puts the last row at 32, three below the
    // baseline row.
    QTest::newRow("descender 3 below the baseline") << "Hg" << QRect(20, 20, -1, 13);
    QTest::newRow("digits as high as capitals") << "63.2" << QRect(20, 20, -1, 10);
    QTest::newRow("theta first") << "θ=90°" << QRect(20, 20, -1, 10);
    QTest::newRow("phi: 10 x 16 from 3 above the capitals") << "φ" << Cells(20, 29, 17, 32);
    QTest::newRow("pi: 13 x 9 on the baseline") << "π" << Cells(20, 32, 21, 29);
    QTest::newRow("small capital L: 6 high on the baseline") << "ʟ" << Cells(20, 24, 24, 29);
    QTest::newRow("superscript 2: 5 high, one above the capitals") << "²" << Cells(20, 24, 19, 23);
    QTest::newRow("degree: a 4 x 3 ring at the top") << "°" << Cells(20, 23, 20, 22);
}

void TestChartRenderer::textLandsOnItsPlace()
{
    QFETCH(QString, text);
    QFETCH(QRect, ink);
    // A named array, because the text is handed over as a bare pointer into it and the bytes must
    // last until the drawing is done.
    const QByteArray utf8 = text.toUtf8();
    const QRect drawn = InkBounds(RenderText(Text{20, 20, utf8.constData()}), QRect(0, 0, 160, 80));
    QCOMPARE(drawn.left(), ink.left());
    QCOMPARE(drawn.top(), ink.top());
    // With a width of -1, right() would give 18, left of the first ink, so the comparison has to
    // be skipped.
    if (ink.width() > 0)
        QCOMPARE(drawn.right(), ink.right());
    QCOMPARE(drawn.bottom(), ink.bottom());
}

void TestChartRenderer::faceHasTheBitmapFaceProportions()
{
    // Stems 2 pixels wide, letters 1 to 2 pixels apart, a word space leaving 5 to 6 pixels.
    const auto inkColumns = [](const QImage& image, int row) {
        // Filled from left to right, so neighbouring entries are neighbouring ink columns and a
        // jump between two entries is a gap.
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image.pixel(x, row)))
                columns.push_back(x);
        }
        return columns;
    };
    const std::vector<int> words = inkColumns(RenderText(Text{20, 20, "I I"}), 25);
    // Two stems of two columns each. The count comes first because QCOMPARE leaves the test on
    // failure, before the entries are indexed.
    QCOMPARE(int(words.size()), 4);
    QCOMPARE(words[1], 21);
    QCOMPARE(words[3], words[2] + 1);
    // The blank columns between the stems, both ends excluded: stems ending at 21 and starting at
    // 27 would give 27 - 21 - 1 = 5.
    const int wordGap = words[2] - words[1] - 1;
    QVERIFY2(wordGap >= 5 && wordGap <= 6, qPrintable(QString::number(wordGap)));

    const std::vector<int> letters = inkColumns(RenderText(Text{20, 20, "II"}), 25);
    QCOMPARE(int(letters.size()), 4);
    const int letterGap = letters[2] - letters[1] - 1;
    QVERIFY2(letterGap >= 1 && letterGap <= 2, qPrintable(QString::number(letterGap)));
}

void TestChartRenderer::specialGlyphsKeepTheirShapes()
{
    // "Xʟ": the small capital stands on the baseline, 6 rows high, right after the X.
    const QImage xl = RenderText(Text{20, 20, "Xʟ"});
    // The pair is split by column: the X is looked for in columns 20 to 28, and all ink to the
    // right of what was found there counts as the second glyph.
    const QRect x = InkBounds(xl, Cells(20, 28, 0, 79));
    const QRect l = InkBounds(xl, Cells(x.right() + 1, 159, 0, 79));
    QCOMPARE(l.top(), 24);
    QCOMPARE(l.bottom(), 29);
    // At most two blank columns, the same limit as between ordinary letters.
    QVERIFY(l.left() - x.right() - 1 <= 2);

    // "R²": the small 2 rises a pixel above the capital.
    const QImage squared = RenderText(Text{20, 20, "R²"});
    const QRect r = InkBounds(squared, Cells(20, 27, 0, 79));
    const QRect two = InkBounds(squared, Cells(r.right() + 1, 159, 0, 79));
    QCOMPARE(r.top(), 20);
    QCOMPARE(two.top(), 19);
    QCOMPARE(two.height(), 5);

    // π is thin: across its legs each row holds two single pixels.
    const QImage pi = RenderText(Text{20, 20, "π"});
    // Rows 23 to 27 lie below the bar, which starts at row 21, and above the feet in row 29.
    // Counting pure black also rules out smoothed edges.
    for (int y = 23; y <= 27; ++y)
        QCOMPARE(CountColour(pi, Cells(20, 32, y, y), qRgb(0, 0, 0)), 2);

    // θ slants: the ink of its top row lies right of the ink of its bottom row.
    const QImage theta = RenderText(Text{20, 20, "θ"});
    // Row 20 is the top and row 29 the bottom of the glyph; an upright theta would have both
    // centres in the same place.
    const QRect top = InkBounds(theta, Cells(0, 159, 20, 20));
    const QRect bottom = InkBounds(theta, Cells(0, 159, 29, 29));
    QVERIFY(top.center().x() > bottom.center().x());

    // The degree sign is a ring: its middle is hollow.
    const QImage degree = RenderText(Text{20, 20, "°"});
    QVERIFY(!IsInk(degree.pixel(21, 21)));
    // The ring covers columns 20 to 23, so these two pixels are its left and right walls in the
    // hollow middle row.
    QVERIFY(IsInk(degree.pixel(20, 21)) && IsInk(degree.pixel(23, 21)));
}

// For right-aligned text x names the last ink column itself, not the one after it, and any blank
// that belongs to the last glyph must not count. The second text ends in another digit to show
// that this does not hang on one glyph's shape.
void TestChartRenderer::rightAlignedTextEndsAtItsPlace()
{
    const QImage image = RenderText(Text{130, 20, "63.2", Black, Align::Right});
    const QRect ink = InkBounds(image, image.rect());
    QCOMPARE(ink.right(), 130);
    QCOMPARE(ink.top(), 20);
    const QImage one = RenderText(Text{130, 20, ".7", Black, Align::Right});
    QCOMPARE(InkBounds(one, one.rect()).right(), 130);
}

// FollowOn in place of x makes a text start where the one before it ended. The second text is red
// so that the two can be told apart by colour alone.
void TestChartRenderer::followOnTextContinuesTheLine()
{
    const QImage image = Render({Text{10, 20, "f is the "}, Text{FollowOn, 20, "resonant", Red}});
    const QRect black = ColourBounds(image, image.rect(), rgb::Black);
    const QRect red = ColourBounds(image, image.rect(), rgb::Red);
    QVERIFY(!red.isEmpty());
    // The first text ends in a blank, and that blank has to be part of its length: the gap must be
    // a word space of 5 to 6 pixels, not the 1 to 2 between letters.
    const int gap = red.left() - black.right() - 1;
    QVERIFY2(gap >= 5 && gap <= 6, qPrintable(QString::number(gap)));
    QCOMPARE(red.bottom(), black.bottom());  // both on one baseline: no descenders in either
}

// The computed bounds are held against the rendered pixels on all four sides, with signs that rise
// above or hang below the capitals and with one text aligned to the right.
void TestChartRenderer::inkBoundsPredictTheDrawing()
{
    const Text texts[] = {
        {12, 30, "If Xc < Xʟ:"},
        {5, 30, "θ=arc tan"},
        {40, 30, "R²+ Xc²"},
        {150, 30, "(1/C1)+(1/C2)+. . .", Black, Align::Right},
    };
    for (const Text& text : texts) {
        const QImage image = RenderText(text);
        QCOMPARE(InkBounds(image, image.rect()), Lettering(false).inkBounds(text));
    }
}

void TestChartRenderer::textColour()
{
    const QImage image = RenderText(Text{20, 20, "Z", Red});
    const QRect ink = InkBounds(image, image.rect());
    QVERIFY(!ink.isEmpty());
    // Red and white pixels together must make up the whole box, so at a ratio of 1 there is no
    // in-between shade at the edges of a letter.
    QCOMPARE(CountColour(image, ink, qRgb(255, 0, 0)) + CountColour(image, ink, qRgb(255, 255, 255)),
             ink.width() * ink.height());
}

void TestChartRenderer::symbolFillsItsExtent_data()
{
    // Rows carry an index into SymbolCases, which spares the symbol type a metatype declaration.
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(SymbolCases)); ++i)
        QTest::newRow(SymbolCases[i].name) << i;
}

void TestChartRenderer::symbolFillsItsExtent()
{
    QFETCH(int, index);
    const SymbolCase& c = SymbolCases[index];
    const QImage image = Render({c.symbol});
    // Compared as text, so that a failure prints both extents in the from-to form of the table
    // instead of a bare mismatch.
    QCOMPARE(Describe(InkBounds(image, image.rect())), Describe(c.extent));
}

// In each pair the outside pixel belongs to the wire and the inside pixel is the first one within
// the symbol. As the symbol is painted after the wire and may clear what lies under it, it has to
// draw the inside pixel itself or leave the wire there.
void TestChartRenderer::symbolsMeetTheirWire()
{
    // A wire run straight through its symbol stays joined to the symbol at both ends.
    const auto joined = [](const QImage& image, QPoint outside, QPoint inside) {
        return IsInk(image.pixel(outside)) && IsInk(image.pixel(inside));
    };
    const QImage resistor = Render({Bar{0, 100, 19, 20}, Resistor{20, 60, 10, 26}});
    QVERIFY(joined(resistor, {19, 19}, {20, 19}) && joined(resistor, {19, 20}, {20, 20}));
    QVERIFY(joined(resistor, {61, 19}, {60, 19}) && joined(resistor, {61, 20}, {60, 20}));

    // The same for an upright symbol: rows 9 and 51 are the wire just beyond the extent of rows 10
    // to 50.
    const QImage upright = Render({Bar{26, 27, 0, 79}, Resistor{20, 36, 10, 50}});
    QVERIFY(joined(upright, {26, 9}, {26, 10}) && joined(upright, {27, 51}, {27, 50}));

    // The wire takes rows 21 and 22, and the joint is checked on row 22, where the coil must have
    // ink at both of its ends.
    const QImage coil = Render({Bar{0, 100, 21, 22}, Coil{20, 60, 10, 24}});
    QVERIFY(joined(coil, {19, 22}, {20, 22}) && joined(coil, {61, 22}, {60, 22}));

    const QImage vertical = Render({Bar{22, 23, 0, 79}, Coil{20, 34, 10, 50, Side::Right}});
    QVERIFY(joined(vertical, {22, 9}, {22, 10}) && joined(vertical, {22, 51}, {22, 50}));

    const QImage capacitor = Render({Bar{0, 100, 21, 22}, Capacitor{20, 30, 10, 33}});
    QVERIFY(joined(capacitor, {19, 21}, {20, 21}));
    // Column 26 is the middle of the curved plate and column 27 the wire going on behind it;
    // without a wire column 27 is blank, as capacitorPlates() shows.
    QVERIFY(IsInk(capacitor.pixel(26, 21)) && IsInk(capacitor.pixel(27, 21)));  // the curved plate's middle
}

// The opposite of the joints: the wire is drawn first and straight through, so a symbol has to
// paint its gaps white and not merely leave them out. Otherwise the wire would short the plates.
void TestChartRenderer::symbolsCutTheWireTheyInterrupt()
{
    // Between a battery's plates, inside an AC source's circle, between a capacitor's plates.
    const QImage battery = Render({Bar{33, 34, 0, 79}, Battery{20, 47, 10, 29}});
    // The plates lie on rows 10-11, 16-17, 21-22 and 28-29, so rows 14 and 23 are in the first and
    // the last gap; rows 9 and 30 are the wire just outside.
    QVERIFY(!IsInk(battery.pixel(33, 14)) && !IsInk(battery.pixel(33, 23)));
    QVERIFY(IsInk(battery.pixel(33, 9)) && IsInk(battery.pixel(33, 30)));

    const QImage source = Render({Bar{34, 35, 0, 79}, AcSource{20, 49, 10, 39}});
    QVERIFY(!IsInk(source.pixel(34, 25)));
    QVERIFY(IsInk(source.pixel(34, 9)) && IsInk(source.pixel(34, 40)));

    const QImage capacitor = Render({Bar{0, 100, 21, 22}, Capacitor{20, 30, 10, 33}});
    // The four columns between the straight plate at 20-21 and the middle of the curved one at 26.
    for (int x = 22; x <= 25; ++x)
        QVERIFY(!IsInk(capacitor.pixel(x, 21)));
    QVERIFY(IsInk(capacitor.pixel(30, 21)));  // the wire leaves from the curved plate
}

void TestChartRenderer::coilHumpsFaceTheirSide_data()
{
    QTest::addColumn<int>("side");
    // The side travels as an int, so that its type needs no metatype; the test casts it back.
    QTest::newRow("up") << int(Side::Up);
    QTest::newRow("down") << int(Side::Down);
    QTest::newRow("left") << int(Side::Left);
    QTest::newRow("right") << int(Side::Right);
}

void TestChartRenderer::coilHumpsFaceTheirSide()
{
    // Four humps touch the hump side and three loops the other.
    QFETCH(int, side);
    const Side humps = Side(side);
    const bool vertical = humps == Side::Left || humps == Side::Right;
    // The same coil lying or standing: 41 x 15 pixels when the humps point up or down, 15 x 41
    // when they point left or right.
    const QRect extent = vertical ? Cells(20, 34, 10, 50) : Cells(20, 60, 10, 24);
    const QImage image = Render({Coil{extent.left(), extent.right(), extent.top(), extent.bottom(), humps}});
    // Counts the separate stretches of ink along one edge line of the extent: a column at x = at,
    // or a row at y = at. A stretch is counted where ink follows white, so ink, ink, white, ink
    // makes two.
    const auto runsAlong = [&](bool column, int at) {
        int runs = 0;
        bool inside = false;
        const int from = column ? extent.top() : extent.left();
        const int to = column ? extent.bottom() : extent.right();
        for (int i = from; i <= to; ++i) {
            const bool ink = IsInk(column ? image.pixel(at, i) : image.pixel(i, at));
            if (ink && !inside)
                ++runs;
            inside = ink;
        }
        return runs;
    };
    // The loop edge is the one opposite the humps. A coil drawn mirrored would swap the counts to
    // 3 and 4, which its bounding box alone could not reveal.
    int humpEdge = 0, loopEdge = 0;
    switch (humps) {
    case Side::Up:
        humpEdge = runsAlong(false, extent.top());
        loopEdge = runsAlong(false, extent.bottom());
        break;
    case Side::Down:
        humpEdge = runsAlong(false, extent.bottom());
        loopEdge = runsAlong(false, extent.top());
        break;
    case Side::Left:
        humpEdge = runsAlong(true, extent.left());
        loopEdge = runsAlong(true, extent.right());
        break;
    case Side::Right:
        humpEdge = runsAlong(true, extent.right());
        loopEdge = runsAlong(true, extent.left());
        break;
    }
    QCOMPARE(humpEdge, 4);
    QCOMPARE(loopEdge, 3);
}

void TestChartRenderer::capacitorPlates()
{
    // Straight plate 2 pixels thick across the whole extent; the curved plate 1 pixel thick with
    // its middle 4 pixels clear of the straight one.
    const QImage image = Render({Capacitor{20, 30, 10, 33}});
    QVERIFY(AllColour(image, Cells(20, 21, 10, 33), qRgb(0, 0, 0)));
    // Blank, ink, blank along row 21: the curved plate is one pixel thick there, and columns 22 to
    // 25 are the four clear ones.
    QVERIFY(!IsInk(image.pixel(25, 21)) && IsInk(image.pixel(26, 21)) && !IsInk(image.pixel(27, 21)));
    // The curved plate ends on rows 11 and 33, one row short of the straight plate at the top, and
    // its ends reach the last column of the extent.
    QVERIFY(IsInk(image.pixel(30, 11)) && IsInk(image.pixel(30, 33)));  // its ends bow away

    // With the plates lying flat, the same distances run downwards: rows 10-11 are the straight
    // plate, 12 to 15 clear and 16 the middle of the curve.
    const QImage down = Render({Capacitor{20, 43, 10, 20, Side::Down}});
    QVERIFY(AllColour(down, Cells(20, 43, 10, 11), qRgb(0, 0, 0)));
    QVERIFY(!IsInk(down.pixel(31, 15)) && IsInk(down.pixel(31, 16)) && !IsInk(down.pixel(31, 17)));
}

void TestChartRenderer::capacitorCurvedPlateIs23Long_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("curved plate right") << int(Side::Right);
    QTest::newRow("curved plate left") << int(Side::Left);
    QTest::newRow("curved plate above") << int(Side::Up);
    QTest::newRow("curved plate below") << int(Side::Down);
}

void TestChartRenderer::capacitorCurvedPlateIs23Long()
{
    // Beside the 24 pixels of the straight plate, the curved one covers 23 of them.
    QFETCH(int, side);
    // Names where the curved plate lies; the straight one is at the opposite edge of the extent.
    const Side curved = Side(side);
    const bool vertical = curved == Side::Up || curved == Side::Down;
    const QRect extent = vertical ? Cells(20, 43, 10, 20) : Cells(20, 30, 10, 33);
    const QImage image = Render({Capacitor{extent.left(), extent.right(), extent.top(), extent.bottom(), curved}});
    // Cuts the two pixels of the straight plate off the extent, so that the bounds measured below
    // belong to the curved plate alone.
    QRect plate = extent;
    switch (curved) {
    case Side::Right: plate.setLeft(extent.left() + 2); break;
    case Side::Left: plate.setRight(extent.right() - 2); break;
    case Side::Up: plate.setBottom(extent.bottom() - 2); break;
    case Side::Down: plate.setTop(extent.top() + 2); break;
    }
    const QRect ink = InkBounds(image, plate);
    // The length runs across the direction the capacitor faces, so width and height change places
    // for the flat ones.
    QCOMPARE(vertical ? ink.width() : ink.height(), 23);
    // The 11 pixels of depth less 2 for the straight plate and 4 clear leave 5: columns 26 to 30
    // when the curve is on the right.
    QCOMPARE(vertical ? ink.height() : ink.width(), 5);  // its middle 4 pixels clear of the straight plate
}

void TestChartRenderer::batteryPlates()
{
    // Long, short, long, short from the top, 2 rows each at rows 0, 6, 11 and 18.
    const QImage image = Render({Battery{20, 47, 10, 29}});
    // Offsets 0 and 11 from the top row 10 give the long plates, which span the full 28 columns.
    for (int row : {10, 11, 21, 22})
        QVERIFY(AllColour(image, Cells(20, 47, row, row), qRgb(0, 0, 0)));
    // Offsets 6 and 18 give the short plates. The whole image row is searched, so any stray ink
    // beside a plate would widen the result and fail the check.
    for (int row : {16, 17, 28, 29}) {
        const QRect plate = InkBounds(image, Cells(0, 159, row, row));
        QCOMPARE(plate.width(), 11);
        // The centre of columns 20 to 47 falls between 33 and 34, hence the tolerance of one.
        QVERIFY(std::abs(plate.center().x() - 33) <= 1);
    }
    QVERIFY(!IsInk(image.pixel(33, 13)));
}

void TestChartRenderer::checkerboardAlternates()
{
    // The colour follows from whether x + y is even: (20, 10) sums to 30 and is olive, its
    // neighbour (21, 10) is grey. No pixel of the extent is left out, the edges included.
    const QImage image = Render({Checker{20, 50, 10, 30, Olive, Grey}});
    for (int y = 10; y <= 30; ++y) {
        for (int x = 20; x <= 50; ++x)
            QCOMPARE(image.pixel(x, y), (x + y) % 2 == 0 ? Rgb(Olive) : Rgb(Grey));
    }
}

void TestChartRenderer::triangleIsOutlinedAndFilledInside()
{
    const QImage image = Render({Triangle{20, 10, 20, 60, 100, 60, Green, Cyan}});
    // The two straight edges are black over their full length, corners included; the fill starts
    // one pixel further in.
    for (int y = 10; y <= 60; ++y)
        QCOMPARE(image.pixel(20, y), qRgb(0, 0, 0));
    for (int x = 20; x <= 100; ++x)
        QCOMPARE(image.pixel(x, 60), qRgb(0, 0, 0));
    // Searches the whole image for the two fill colours, so fill that spilled over the outline
    // would be found as well.
    int filled = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != Rgb(Green) && p != Rgb(Cyan))
                continue;
            ++filled;
            QCOMPARE(p, (x + y) % 2 == 0 ? Rgb(Green) : Rgb(Cyan));
            // inside: left of the hypotenuse from (20, 10) to (100, 60)
            QVERIFY(x > 20 && y < 60 && (y - 10) * 80 > (x - 20) * 50);
        }
    }
    // The triangle's area is 80 * 50 / 2 = 2000 pixels, outline included. Without this count a
    // triangle with no fill would pass, since the loop skips other colours.
    QVERIFY(filled > 1500);
}

// A flat slope, 30 rows over 80 columns, must step without doubling a pixel or leaving a hole.
// Both end points belong to the line, which makes 81 columns.
void TestChartRenderer::thinLineHasOnePixelPerColumn()
{
    const QImage image = Render({Line{10, 10, 90, 40}});
    for (int x = 10; x <= 90; ++x)
        QCOMPARE(CountColour(image, Cells(x, x, 0, 79), qRgb(0, 0, 0)), 1);
    QVERIFY(IsInk(image.pixel(10, 10)) && IsInk(image.pixel(90, 40)));
}

void TestChartRenderer::laterPrimitivesCoverEarlierOnes()
{
    const QImage image = Render({Bar{10, 40, 10, 40}, Bar{20, 30, 20, 30, Blue}});
    // Painting follows the order of the list: the small bar lies within the large one and shows
    // because it comes second. The symbols that blank out their wire depend on this.
    QCOMPARE(image.pixel(25, 25), Rgb(Blue));
    QCOMPARE(image.pixel(15, 15), qRgb(0, 0, 0));
}

void TestChartRenderer::colourByteOrder()
{
    // Four bars of a single pixel side by side in row 0. Red and blue catch a swap of the outer
    // bytes, and so does the last grey, whose blue part alone differs: swapped it would read A4 A0
    // A0.
    const QImage image = Render(
        {Bar{0, 0, 0, 0, Red}, Bar{1, 1, 0, 0, Blue}, Bar{2, 2, 0, 0, Olive}, Bar{3, 3, 0, 0, BandGrey}});
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(2, 0), qRgb(128, 128, 0));
    QCOMPARE(image.pixel(3, 0), qRgb(0xA0, 0xA0, 0xA4));
    // The pixel after the last bar is untouched and must be the white background.
    QCOMPARE(image.pixel(4, 0), qRgb(255, 255, 255));
}

void TestChartRenderer::hiDpiIsDrawnAtTheScreensResolution()
{
    const std::vector<Primitive> chart = {Text{20, 20, "Z=Xʟ θ φ"}, Bar{10, 60, 50, 51}, Coil{80, 120, 40, 54}};
    const QImage sharp = Render(chart, 160, 80, 2);
    // The image grows in device pixels while its device-independent size stays that of the chart,
    // so a painter places it at the same size on screen.
    QCOMPARE(sharp.size(), QSize(320, 160));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(160, 80));

    // Painted anew, not the small picture blown up: the doubled small one differs, and the
    // letters have smooth edges.
    const QImage blownUp = Render(chart).scaled(320, 160, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Both are converted to one format first: images of different formats compare as unequal, and
    // the check would then pass without looking at a pixel.
    QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != blownUp.convertToFormat(QImage::Format_RGB32));
    // Device rows 0 to 79 are chart rows 0 to 39. They hold the lettering but neither the coil,
    // which starts at row 40, nor the bar, so the in-between shades counted here come from the
    // letters.
    int greys = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 320; ++x)
            if (QColor(sharp.pixel(x, y)).value() > 0 && QColor(sharp.pixel(x, y)).value() < 255)
                ++greys;
    QVERIFY(greys > 20);

    // Bars keep whole chart pixels.
    QVERIFY(AllColour(sharp, QRect(20, 100, 102, 4), qRgb(0, 0, 0)));
    // Chart pixels 10-60 by 50-51 become device pixels 20-121 by 100-103; rows 99 and 104 are the
    // nearest ones outside and must stay white.
    QVERIFY(!IsInk(sharp.pixel(20, 99)) && !IsInk(sharp.pixel(20, 104)));
}

void TestChartRenderer::hiDpiShapesStayOnTheirChartPixels()
{
    // Every text and symbol at ratio 2 lies within its ratio-1 ink, doubled, give or take a
    // device pixel.
    const std::vector<std::vector<Primitive>> charts = {
        {Text{20, 20, "If Xc < Xʟ:"}},
        {Text{20, 20, "θ=arc tan"}},
        {Text{140, 20, "(1/R1)+(1/R2)", Black, Align::Right}},
        {Resistor{20, 60, 10, 26}},
        {Coil{20, 60, 10, 24}},
        {Capacitor{20, 30, 10, 33}},
        {Meter{20, 53, 10, 40}},
    };
    for (const auto& primitives : charts) {
        const QImage small = Render(primitives);
        const QImage sharp = Render(primitives, 160, 80, 2);
        const QRect one = InkBounds(small, small.rect());
        const QRect two = InkBounds(sharp, sharp.rect());
        // Doubles corner and size instead of both corners: chart columns 20 to 60 cover device
        // columns 40 to 121, while a doubled right corner would stop at 120.
        const QRect doubled(one.topLeft() * 2, one.size() * 2);
        // Checked both ways with a small margin for smoothed edges: this line stops the sharp
        // drawing from spilling out, the next one stops it from shrinking or losing a part.
        QVERIFY2(doubled.adjusted(-2, -2, 2, 2).contains(two), qPrintable(Describe(doubled) + " / " + Describe(two)));
        QVERIFY2(two.adjusted(-3, -3, 3, 3).contains(doubled), qPrintable(Describe(doubled) + " / " + Describe(two)));
    }
}

void TestChartRenderer::oddRatiosDrawWithoutFault_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    // 160 * 1.25 = 200 and 80 * 1.25 = 100.
    QTest::newRow("one and a quarter") << 1.25 << QSize(200, 100);
    QTest::newRow("one and a half") << 1.5 << QSize(240, 120);
    // A ratio that is zero, negative or not a number cannot give an image size, so the renderer
    // has to fall back to 1 and still return the full chart.
    QTest::newRow("zero draws as one") << 0.0 << QSize(160, 80);
    QTest::newRow("negative draws as one") << -2.0 << QSize(160, 80);
    QTest::newRow("not a number draws as one") << std::nan("") << QSize(160, 80);
}

void TestChartRenderer::oddRatiosDrawWithoutFault()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    const QImage image = Render({Text{20, 20, "Z=R"}, Resistor{20, 60, 40, 56}}, 160, 80, ratio);
    QCOMPARE(image.size(), size);
    // Rounded to whole pixels before comparing, since dividing by a fractional ratio need not come
    // out exact.
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(160, 80));
}

void TestChartRenderer::cacheKeepsOneImagePerRatio()
{
    static const Primitive primitives[] = {Bar{1, 5, 1, 5}};
    // Static, so that the chart and its primitives keep one address and stay alive whatever the
    // cache holds on to.
    static const Chart chart{"cached", 10, 10, primitives};
    const QImage& first = CachedChart(chart, 1);
    // Addresses are compared, not contents: a second request must return the very same image
    // object.
    QCOMPARE(&CachedChart(chart, 1), &first);
    const QImage& sharp = CachedChart(chart, 2);
    QVERIFY(&sharp != &first);
    QCOMPARE(sharp.size(), QSize(20, 20));
    // Adding the sharp image must not move those already kept, because callers hold references;
    // first is used again below, after that insertion.
    QCOMPARE(&CachedChart(chart, 2), &sharp);
    // An equal cache key means that the pixels have not been painted or copied anew in the
    // meantime.
    QCOMPARE(first.cacheKey(), CachedChart(chart, 1).cacheKey());
}

void TestChartRenderer::keptChartsAreTheDrawingExactly()
{
    // Kept at a byte a pixel, or a bit where two colours do, every chart still shows every pixel
    // of its drawing.
    for (const auto maker : {IMPEDChart, colorChart, CAPChart, RESChart, OLAWChart, IMPEDRIChart}) {
        const QImage& kept = maker(1);
        QCOMPARE(kept.format(),
                 maker == OLAWChart || maker == IMPEDRIChart ? QImage::Format_Mono : QImage::Format_Indexed8);
        const QImage drawn = kept.convertToFormat(QImage::Format_RGB32);
        // A copy gives a white image of the same size and format; fill() detaches it, so the
        // drawing it came from is not wiped.
        QImage fresh = drawn;
        fresh.fill(Qt::white);
        QVERIFY(drawn != fresh);
    }
    static const Primitive primitives[] = {Bar{1, 5, 1, 5, Red}, Text{8, 2, "Xʟ", Blue},
                                           Checker{0, 9, 12, 19, Green, Cyan}};
    // White, red, blue, green and cyan are more than one bit can tell apart, so this chart tests
    // the form with a byte a pixel.
    static const Chart chart{"kept", 40, 24, primitives};
    QCOMPARE(CachedChart(chart, 1).convertToFormat(QImage::Format_RGB32),
             RenderChart(chart, 1).convertToFormat(QImage::Format_RGB32));

    // Red on white, and a width that is no whole number of bytes: a bit a pixel keeps the red, not
    // a black-and-white likeness, and the last pixels of each row.
    static const Primitive twoColours[] = {Bar{1, 5, 1, 5, Red}, Bar{3, 19, 8, 8, Red}};
    // 21 pixels a row are two full bytes and 5 bits of a third. The second bar ends at column 19,
    // so its last four pixels fall into that partly used byte.
    static const Chart two{"two colours", 21, 10, twoColours};
    const QImage& keptTwo = CachedChart(two, 1);
    QCOMPARE(keptTwo.format(), QImage::Format_Mono);
    // Both sides are converted to plain colours, so the comparison is about what is seen and not
    // about how it is stored.
    QCOMPARE(keptTwo.convertToFormat(QImage::Format_RGB32), RenderChart(two, 1).convertToFormat(QImage::Format_RGB32));
}

// Needed before addColumn() and QFETCH use the type, and only allowed at global scope, hence its
// place between the functions. The Maker type has its declaration in the probes header.
Q_DECLARE_METATYPE(shell::WindowClass)

void TestChartRenderer::windowsShowTheirCharts_data()
{
    using shell::WindowClass;
    QTest::addColumn<WindowClass>("window");
    QTest::addColumn<Maker>("chart");
    QTest::addColumn<QSize>("client");

    // The cast turns the function's name into a pointer of the column's type; streamed bare, it
    // would not match the column. The size is what the client area must measure when the window
    // has just opened.
    QTest::newRow("OLAW: left 574, top 303") << WindowClass::OLAW << Maker(OLAWChart) << QSize(574, 303);
    QTest::newRow("resist: left 434, top 339") << WindowClass::resist << Maker(resistChart) << QSize(434, 339);
    QTest::newRow("CAP: 2 rows below") << WindowClass::CAP << Maker(CAPChart) << QSize(420, 386);
    QTest::newRow("IND: left 477, top 361") << WindowClass::IND << Maker(INDChart) << QSize(477, 361);
    QTest::newRow("TC: 2 rows below") << WindowClass::TC << Maker(TCChart) << QSize(449, 386);
    QTest::newRow("wave: all, background right and below") << WindowClass::wave << Maker(waveChart) << QSize(491, 386);
    QTest::newRow("REACT: left 359, top 369") << WindowClass::REACT << Maker(REACTChart) << QSize(359, 369);
    QTest::newRow("RES: 13 rows below") << WindowClass::RES << Maker(RESChart) << QSize(375, 301);
    QTest::newRow("IMPED: 2 rows below") << WindowClass::IMPED << Maker(IMPEDChart) << QSize(546, 386);
    QTest::newRow("IMPEDRI: left 383, top 343") << WindowClass::IMPEDRI << Maker(IMPEDRIChart) << QSize(383, 343);
    QTest::newRow("IMPEDRC: left 382, top 354") << WindowClass::IMPEDRC << Maker(IMPEDRCChart) << QSize(382, 354);
    QTest::newRow("IMPEDLC: full width, top 348") << WindowClass::IMPEDLC << Maker(IMPEDLCChart) << QSize(384, 348);
    QTest::newRow("color: 1 column right, 2 rows below") << WindowClass::color << Maker(colorChart) << QSize(481, 386);
}

// Wherever no control stands, the client area shows the window's own chart unscaled from its
// top-left corner, and the window colour beyond it; on a tinted window the chart stays white.
// The controls stand on blank chart, so every stroke of it is seen.
void TestChartRenderer::windowsShowTheirCharts()
{
    QFETCH(shell::WindowClass, window);
    QFETCH(Maker, chart);
    QFETCH(QSize, client);

    const QPalette original = QApplication::palette();
    QPalette tinted = original;
    // With the usual white base colour the chart's own white and the background beyond it would
    // look the same. The tint makes a chart that is too small, too large or transparent show up.
    tinted.setColor(QPalette::Base, QColor(255, 250, 200));
    // Set before the window opens, so that it is built and painted with the tint from the start.
    QApplication::setPalette(tinted);
    // Runs on every way out, also when a failed check returns early. The windows are closed first,
    // then the palette goes back, so later tests find neither the tint nor an open window.
    const auto restore = qScopeGuard([&] {
        closeAllWindows();
        QApplication::setPalette(original);
    });
    forms::Form* w = shell::OpenWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage shown = grabClient(*w);
    // Read from the client area itself, so the expectation follows the colour in use there and is
    // not a second copy of the tint.
    const QRgb background = w->clientArea()->palette().color(QPalette::Base).rgb();
    // One flag for each client pixel, row after row: pixel (x, y) is entry y * width + x.
    std::vector<bool> underControl(size_t(shown.width()) * size_t(shown.height()), false);
    // Direct children are enough: their geometry is already in client coordinates, and widgets
    // nested inside them are clipped to them.
    for (const QWidget* control : w->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Cut to the grabbed image, as a control reaching past the edge would otherwise write
        // outside the flags. One wholly outside leaves an empty rectangle, and the loop does not
        // run.
        const QRect r = control->geometry() & shown.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(underControl.begin() + y * shown.width() + r.left(), r.width(), true);
    }
    const QImage picture = chart(1).convertToFormat(QImage::Format_RGB32);

    // Comes before the pixel loop, so a window of the wrong size is reported as such and not as a
    // colour mismatch somewhere.
    QCOMPARE(shown.size(), client);
    int compared = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (underControl[size_t(y) * size_t(shown.width()) + size_t(x)]) {
                // controls stand on blank chart: none hides a stroke of it
                if (picture.rect().contains(x, y) && IsInk(picture.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("a control covers the chart's ink at (%1, %2)").arg(x).arg(y)));
                // The control's own pixels are not compared; it was enough to know that the chart
                // is blank beneath them.
                continue;
            }
            // The chart sits at the client area's origin, so one pair of coordinates serves both;
            // past the chart's edge the background takes over.
            const QRgb want = picture.rect().contains(x, y) ? picture.pixel(x, y) : background;
            if (shown.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is #%3, not #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.pixel(x, y) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                                     .arg(want & 0xFFFFFFu, 6, 16, QLatin1Char('0'))));
            ++compared;
        }
    }
    // More than half of the client area must really have been compared, or controls covering
    // nearly everything would let the test pass with little looked at.
    QVERIFY(compared > shown.width() * shown.height() / 2);
}

// Creates the QApplication that the palette and the windows need. The moc output is included after
// it because the test class is declared in a source file, not in a header.
QTEST_MAIN(TestChartRenderer)
#include "test_chart_renderer.moc"
