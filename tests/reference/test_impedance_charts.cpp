// The charts of the impedance window and its three calculators, probed at their places.

#include "chart_probes.h"

#include "reference/charts.h"

#include <QtTest>

#include <algorithm>

using namespace probes;
using namespace probes::rgb;

namespace {

const QImage& Imped()
{
    return reference::IMPEDChart(1);
}

}  // namespace

class TestImpedanceCharts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeAndVisiblePart_data();
    void sizeAndVisiblePart();
    void hiDpiRendering_data();
    void hiDpiRendering();
    void madeOncePerRatio();

    void impedTextPlaces_data();
    void impedTextPlaces();
    void impedDrawingExtents_data();
    void impedDrawingExtents();
    void impedWiresAndComponents();
    void impedTriangle();
    void impedLabelColours();
    void impedLeavesTheControlsBlank();

    void calculatorLoops_data();
    void calculatorLoops();
};

void TestImpedanceCharts::sizeAndVisiblePart_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");          // the part of the chart that the window's client area shows
    QTest::addColumn<QList<QRgb>>("colours");  // every colour drawn, white included

    const QList<QRgb> plain{Black, White};
    QTest::newRow("IMPED: left 546, full height; red, blue, green, cyan")
        << Maker(reference::IMPEDChart) << QSize(576, 384) << QSize(546, 384)
        << QList<QRgb>{Black, White, Red, Blue, Green, Cyan};
    QTest::newRow("IMPEDRI: left 383, top 343")
        << Maker(reference::IMPEDRIChart) << QSize(384, 384) << QSize(383, 343) << plain;
    QTest::newRow("IMPEDRC: left 382, top 354")
        << Maker(reference::IMPEDRCChart) << QSize(384, 384) << QSize(382, 354) << plain;
    QTest::newRow("IMPEDLC: full width, top 348")
        << Maker(reference::IMPEDLCChart) << QSize(384, 384) << QSize(384, 348) << plain;
}

void TestImpedanceCharts::sizeAndVisiblePart()
{
    QFETCH(Maker, maker);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QList<QRgb>, colours);
    const QImage& chart = maker(1);
    QCOMPARE(chart.size(), size);
    QCOMPARE(chart.devicePixelRatio(), 1.0);
    const auto outside = InkOutside(chart, QRect(QPoint(0, 0), shown));
    QVERIFY2(!outside, outside ? qPrintable(QStringLiteral("ink at %1, %2").arg(outside->x()).arg(outside->y())) : "");

    QList<QRgb> used;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (!used.contains(chart.pixel(x, y)))
                used.append(chart.pixel(x, y));
        }
    }
    std::sort(used.begin(), used.end());
    std::sort(colours.begin(), colours.end());
    QCOMPARE(used, colours);
}

void TestImpedanceCharts::hiDpiRendering_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("wire");  // a wire pixel in chart pixels

    QTest::newRow("IMPED") << Maker(reference::IMPEDChart) << QSize(576, 384) << QPoint(60, 31);
    QTest::newRow("IMPEDRI") << Maker(reference::IMPEDRIChart) << QSize(384, 384) << QPoint(180, 132);
    QTest::newRow("IMPEDRC") << Maker(reference::IMPEDRCChart) << QSize(384, 384) << QPoint(147, 75);
    QTest::newRow("IMPEDLC") << Maker(reference::IMPEDLCChart) << QSize(384, 384) << QPoint(227, 80);
}

void TestImpedanceCharts::hiDpiRendering()
{
    QFETCH(Maker, maker);
    QFETCH(QSize, size);
    QFETCH(QPoint, wire);
    const QImage& sharp = maker(2);
    QCOMPARE(sharp.size(), size * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize().toSize(), size);
    for (const QPoint device : {wire * 2, wire * 2 + QPoint(1, 1)})
        QCOMPARE(sharp.pixel(device), Black);
}

void TestImpedanceCharts::madeOncePerRatio()
{
    QCOMPARE(&reference::IMPEDChart(1), &reference::IMPEDChart(1));
    QCOMPARE(&reference::IMPEDRIChart(2), &reference::IMPEDRIChart(2));
    QVERIFY(&reference::IMPEDRCChart(1) != &reference::IMPEDRCChart(2));
}

void TestImpedanceCharts::impedTextPlaces_data()
{
    // Each text's first ink column and the top of its capitals, found alone in a small area
    // around it (an area cut short where the text runs into a neighbour).
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");

    const auto row = [](const char* name, int x, int y, int width) {
        QTest::newRow(name) << QRect(x - 4, y - 3, width + 8, 16) << QPoint(x, y);
    };
    row("Z=R", 80, 52, 26);
    row("θ=0°", 77, 68, 34);
    row("Z=XL", 259, 53, 34);
    row("θ=90°", 254, 70, 41);
    row("Z=Xc", 446, 54, 34);
    row("θ=90° under the capacitor", 442, 71, 41);
    row("Z= of R and L", 36, 187, 18);
    row("θ=arc tan of R and L", 33, 214, 66);
    row("XL over the bar", 126, 207, 14);
    row("R under the bar", 127, 226, 8);
    row("Z= of R and C", 217, 185, 18);
    row("θ=arc tan of R and C", 213, 214, 66);
    row("Xc over the bar", 304, 208, 14);
    row("R under the bar of R and C", 308, 226, 8);
    row("If Xc < XL:", 377, 184, 72);
    row("Z=XL - Xc", 460, 184, 64);
    row("If Xc > XL:", 376, 211, 72);
    row("Z=Xc - XL", 460, 212, 64);
    row("X left of the vertical side", 189, 297, 8);
    row("Z above the hypotenuse", 283, 284, 8);
    row("R under the base", 274, 346, 8);

    // Inside the radicals the bar and the raised 2 stand close; the R alone is probed.
    QTest::newRow("R under the radical of R and L") << Cells(75, 86, 186, 199) << QPoint(79, 187);
    QTest::newRow("R under the radical of R and C") << Cells(256, 267, 185, 199) << QPoint(260, 186);
    QTest::newRow("=0 after the theta of θ=0°") << Cells(89, 104, 65, 80) << QPoint(91, 68);
}

void TestImpedanceCharts::impedTextPlaces()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    const QRect ink = InkBounds(Imped(), area);
    QCOMPARE(ink.topLeft(), place);
}

void TestImpedanceCharts::impedDrawingExtents_data()
{
    // Each drawing's extent, x from-to and y from-to, both ends included, found alone in the
    // extent widened by 3 pixels all round.
    QTest::addColumn<QRect>("extent");

    QTest::newRow("resistor in its wire") << Cells(58, 137, 22, 38);
    QTest::newRow("θ of θ=0°") << Cells(77, 87, 68, 77);
    QTest::newRow("° of θ=0°") << Cells(107, 110, 68, 70);
    QTest::newRow("coil in its wire") << Cells(237, 316, 23, 37);
    QTest::newRow("capacitor in its wire") << Cells(430, 494, 22, 45);
    QTest::newRow("resistor and coil in series") << Cells(18, 173, 140, 158);
    QTest::newRow("radical over R²+ XL²") << Cells(60, 142, 184, 198);
    QTest::newRow("resistor and capacitor in series") << Cells(198, 339, 141, 164);
    QTest::newRow("radical over R²+ Xc²") << Cells(240, 322, 183, 197);
    QTest::newRow("capacitor and coil in series") << Cells(388, 530, 140, 164);
    QTest::newRow("impedance triangle with its labels") << Cells(189, 371, 263, 355);
}

void TestImpedanceCharts::impedDrawingExtents()
{
    QFETCH(QRect, extent);
    QCOMPARE(Describe(InkBounds(Imped(), extent.adjusted(-3, -3, 3, 3))), Describe(extent));
}

void TestImpedanceCharts::impedWiresAndComponents()
{
    const QImage& chart = Imped();
    // The lone resistor: wire up to it from both sides at y 31-32, zig-zag within x 76-116
    // from its peaks at y 22 to its valleys at y 38.
    QVERIFY(AllColour(chart, Cells(58, 75, 31, 32), Black) && AllColour(chart, Cells(117, 137, 31, 32), Black));
    const QRect aboveWire = InkBounds(chart, Cells(59, 136, 20, 30));
    QVERIFY(aboveWire.left() >= 76 && aboveWire.right() <= 116);
    QCOMPARE(aboveWire.top(), 22);
    QCOMPARE(InkBounds(chart, Cells(59, 136, 33, 40)).bottom(), 38);

    // The lone coil at x 256-296 in its wire at y 34-35.
    QVERIFY(AllColour(chart, Cells(237, 255, 34, 35), Black) && AllColour(chart, Cells(297, 316, 34, 35), Black));
    QCOMPARE(Describe(InkBounds(chart, Cells(238, 315, 20, 33))), Describe(Cells(256, 296, 23, 33)));

    // The lone capacitor: straight plate at x 459-460 over y 22-45, the gap clear, the wire at
    // y 31-32 on the left and y 32-33 on the right.
    QVERIFY(AllColour(chart, Cells(459, 460, 22, 45), Black));
    QVERIFY(AllColour(chart, Cells(461, 464, 22, 45), White));
    QVERIFY(AllColour(chart, Cells(430, 458, 31, 32), Black));
    QVERIFY(AllColour(chart, Cells(466, 494, 32, 33), Black));

    // The series pairs.
    QVERIFY(AllColour(chart, Cells(18, 35, 151, 152), Black));
    QVERIFY(AllColour(chart, Cells(154, 173, 151, 152), Black));
    const QRect resistor = InkBounds(chart, Cells(30, 95, 135, 150));
    QVERIFY(resistor.left() >= 36 && resistor.right() <= 76);
    QCOMPARE(resistor.top(), 142);
    QCOMPARE(InkBounds(chart, Cells(100, 160, 135, 150)).left(), 113);
    QVERIFY(AllColour(chart, Cells(304, 305, 141, 164), Black));
    QVERIFY(AllColour(chart, Cells(417, 418, 141, 164), Black));
    QVERIFY(AllColour(chart, Cells(388, 416, 150, 152), Black));

    // The fraction bars are 1 pixel thick.
    QVERIFY(AllColour(chart, Cells(110, 152, 221, 221), Black));
    QVERIFY(AllColour(chart, Cells(110, 152, 220, 220), White) && AllColour(chart, Cells(110, 152, 222, 222), White));
    QVERIFY(AllColour(chart, Cells(289, 331, 221, 221), Black));

    // The radicals' bars, 1 pixel thick, from where the sign meets them.
    QVERIFY(AllColour(chart, Cells(70, 142, 184, 184), Black));
    QVERIFY(AllColour(chart, Cells(71, 142, 185, 185), White));
    QVERIFY(AllColour(chart, Cells(250, 322, 183, 183), Black));
}

void TestImpedanceCharts::impedTriangle()
{
    const QImage& chart = Imped();
    QVERIFY(AllColour(chart, Cells(203, 203, 263, 341), Black));  // vertical side
    QVERIFY(AllColour(chart, Cells(203, 371, 341, 341), Black));  // base
    QCOMPARE(chart.pixel(371, 341), Black);
    // The right-angle square.
    QVERIFY(AllColour(chart, Cells(213, 213, 329, 341), Black));
    QVERIFY(AllColour(chart, Cells(203, 213, 329, 329), Black));

    // Inside: single pixels alternating green and cyan wherever nothing is drawn over them.
    int green = 0, cyan = 0;
    for (int y = 264; y < 341; ++y) {
        for (int x = 204; x < 371; ++x) {
            const QRgb p = chart.pixel(x, y);
            if (p == Green || p == Cyan) {
                (p == Green ? green : cyan)++;
                QCOMPARE(p, (x + y) % 2 == 0 ? Green : Cyan);
            }
        }
    }
    QVERIFY(green > 3000 && cyan > 3000 && std::abs(green - cyan) < 100);
    QCOMPARE(CountColour(chart, Cells(230, 300, 320, 330), Green) + CountColour(chart, Cells(230, 300, 320, 330), Cyan),
             71 * 11);

    // No fill leaks out past the hypotenuse or the sides.
    for (int y = 250; y < 360; ++y) {
        for (int x = 180; x < 380; ++x) {
            const QRgb p = chart.pixel(x, y);
            if (p == Green || p == Cyan)
                QVERIFY(x > 203 && y < 341 && (y - 263) * 168 > (x - 203) * 78);
        }
    }

    // The arcs: across the top angle and across the bottom-right angle, both 1 pixel thin.
    const QRect top = ColourBounds(chart, Cells(205, 225, 276, 288), Black);
    QVERIFY(!top.isEmpty() && Cells(205, 225, 276, 290).contains(top));
    const QRect right = ColourBounds(chart, Cells(338, 346, 330, 340), Black);  // short of the hypotenuse
    QVERIFY2(Cells(342, 345, 329, 340).contains(right), qPrintable(Describe(right)));
    QCOMPARE(right.left(), 342);
    QCOMPARE(right.bottom(), 340);

    // φ under the top arc, θ left of the bottom-right one.
    QCOMPARE(Describe(ColourBounds(chart, Cells(212, 227, 289, 307), Black)), Describe(Cells(215, 224, 289, 304)));
    QCOMPARE(Describe(ColourBounds(chart, Cells(308, 326, 324, 338), Black)), Describe(Cells(313, 323, 325, 334)));
}

void TestImpedanceCharts::impedLabelColours()
{
    // "Z" red, "R" blue, "X" black, each alone on white.
    struct Label {
        QRect area;
        QRgb colour;
    };
    for (const Label& label : {Label{Cells(281, 292, 282, 296), Red}, Label{Cells(272, 283, 344, 357), Blue},
                               Label{Cells(187, 199, 295, 308), Black}}) {
        const int coloured = CountColour(Imped(), label.area, label.colour);
        QVERIFY(coloured > 10);
        QCOMPARE(coloured + CountColour(Imped(), label.area, White), label.area.width() * label.area.height());
    }
}

void TestImpedanceCharts::impedLeavesTheControlsBlank()
{
    QVERIFY(AllColour(Imped(), Cells(16, 176, 320, 344), White));   // the "Reactance" button
    QVERIFY(AllColour(Imped(), Cells(200, 360, 360, 376), White));  // its label
}

void TestImpedanceCharts::calculatorLoops_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QRect>("top");    // the first component, in the top wire
    QTest::addColumn<QRect>("right");  // the second, in the right wire

    QTest::newRow("IMPEDRI: resistor, coil")
        << Maker(reference::IMPEDRIChart) << Cells(166, 206, 60, 76) << Cells(228, 242, 81, 121);
    QTest::newRow("IMPEDRC: resistor, capacitor")
        << Maker(reference::IMPEDRCChart) << Cells(166, 206, 60, 76) << Cells(214, 237, 96, 106);
    QTest::newRow("IMPEDLC: coil, capacitor")
        << Maker(reference::IMPEDLCChart) << Cells(168, 208, 58, 72) << Cells(214, 237, 96, 106);
}

void TestImpedanceCharts::calculatorLoops()
{
    QFETCH(Maker, maker);
    QFETCH(QRect, top);
    QFETCH(QRect, right);
    const QImage& chart = maker(1);

    // The frame: top wire y 69-70, bottom wire y 132-133, left wire x 147-148, right wire x 226-229.
    QVERIFY(AllColour(chart, Cells(147, top.left() - 1, 69, 70), Black));
    QVERIFY(AllColour(chart, Cells(top.right() + 1, 229, 69, 70), Black));
    QVERIFY(AllColour(chart, Cells(147, 229, 132, 133), Black));
    QVERIFY(AllColour(chart, Cells(147, 148, 69, 85), Black) && AllColour(chart, Cells(147, 148, 116, 133), Black));
    QVERIFY(AllColour(chart, Cells(226, 229, 69, 78), Black) && AllColour(chart, Cells(226, 229, 124, 133), Black));

    // The AC source: a circle x 133-162, y 86-115, with "AC" inside from (139, 96); the left
    // wire stops at the circle.
    QCOMPARE(Describe(InkBounds(chart, Cells(125, 165, 86, 115))), Describe(Cells(133, 162, 86, 115)));
    QCOMPARE(InkBounds(chart, Cells(138, 157, 94, 107)).topLeft(), QPoint(139, 96));
    QVERIFY(AllColour(chart, Cells(147, 148, 89, 94), White));

    // The components fill their places: the top one above and below its wire, the right one
    // beside its wire.
    QCOMPARE(Describe(InkBounds(chart, top.adjusted(0, -3, 0, 3))), Describe(top));
    const QRect besideWire = InkBounds(chart, Cells(212, 250, right.top(), right.bottom()));
    QCOMPARE(Describe(besideWire), Describe(right));

    // Nothing but the loop: everything drawn lies in its frame.
    QCOMPARE(Describe(InkBounds(chart, chart.rect())),
             Describe(Cells(133, std::max(229, right.right()), top.top(), 133)));
}

QTEST_MAIN(TestImpedanceCharts)
#include "test_impedance_charts.moc"
