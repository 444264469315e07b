/*
 * Checks the resistor colour chart pixel by pixel, first as a rendered image and then as its
 * window paints it. Data functions supply coordinates, texts and colours, and the test of the same
 * name reads one row at a time. The image tests and the window tests share one image at ratio 1,
 * so a fault in the drawing shows up apart from a fault in the window. Coordinates are chart
 * pixels on a 480 by 384 image, and several tables depend on each other: moving a band means
 * changing its left column and the body gaps beside it. The palette and open windows are shared
 * state, reset after every row.
 */
#include "chart_probes.h"
#include "support/window_test.h"

#include "reference/chart_renderer.h"
#include "reference/charts.h"
#include "reference/lettering.h"

#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QtTest>

#include <cmath>
#include <set>

using namespace probes;
using namespace probes::rgb;
using shell::WindowClass;

namespace {

const QImage& ColorChart()
{
    return reference::colorChart(1);
}

bool IsBody(QRgb pixel)
{
    // The body has no single colour, so a lone pixel passes if it is either of the two; their
    // alternation is checked separately in bodyIsAnOliveAndGreyCheckerboard().
    return pixel == Rgb(reference::Olive) || pixel == Rgb(reference::Grey);
}

// The columns of the body between the bands (with their black edges), inner rows only.
const QRect BodyGaps[] = {
    Cells(132, 147, 36, 91), Cells(169, 182, 36, 91), Cells(204, 217, 36, 91),
    Cells(239, 265, 36, 91), Cells(287, 323, 36, 91),
};

}  // namespace

// Qt Test runs the private slots in declaration order, calls a test once for each row of its _data
// slot, and runs cleanup() after each of those calls.
class TestColorCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void regionsAreSolid_data();
    void regionsAreSolid();
    void bandsStandBetweenBlackEdges_data();
    void bandsStandBetweenBlackEdges();
    void bodyIsAnOliveAndGreyCheckerboard();
    void slantedPointersRunFromBandToText_data();
    void slantedPointersRunFromBandToText();
    void textsStartAtTheirPlaces_data();
    void textsStartAtTheirPlaces();
    void chartIsWholeAndInItsColours();

    void windowIsItsChartAndNothingElse();
    void backgroundStripsTakeTheWindowColour_data();
    void backgroundStripsTakeTheWindowColour();
    void clicksAndReopeningChangeNothing();

private:
    // The application palette from before the first test, used as the base for tinting and put
    // back by cleanup().
    QPalette m_palette;
};

void TestColorCode::initTestCase()
{
    // Taken here, once, because a later test replaces the palette for the whole application.
    m_palette = QApplication::palette();
    const QString folder = qEnvironmentVariable("ZOQ_SHOTS");
    // Pictures are written only if the variable names a folder; unset and empty both skip this,
    // and no test depends on the files.
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        ColorChart().save(folder + QStringLiteral("/color_chart.png"));
        reference::colorChart(2).save(folder + QStringLiteral("/color_chart@2x.png"));
    }
}

// Also runs after a failed row, so neither a tinted palette nor an open window reaches the next
// one.
void TestColorCode::cleanup()
{
    closeAllWindows();
    QApplication::setPalette(m_palette);
}

void TestColorCode::regionsAreSolid_data()
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRgb>("colour");
    // Takes x from-to and y from-to, both ends included: the left lead, 25 to 129 by 63 to 66,
    // covers 105 by 4 pixels.
    const auto row = [](const char* name, int x0, int x1, int y0, int y1, QRgb colour) {
        QTest::newRow(name) << Cells(x0, x1, y0, y1) << colour;
    };
    // A black region alone would also pass inside a thicker line, so white rows next to it fix the
    // thickness: 62 white, 63 to 66 black and 67 white make exactly 4 pixels.
    row("left lead", 25, 129, 63, 66, Black);
    row("right lead", 326, 453, 63, 66, Black);
    row("left lead is 4 pixels (above)", 25, 129, 62, 62, White);
    row("left lead is 4 pixels (below)", 25, 129, 67, 67, White);
    row("right lead is 4 pixels (above)", 326, 453, 62, 62, White);
    row("right lead is 4 pixels (below)", 326, 453, 67, 67, White);
    row("left lead starts at x 25", 0, 24, 60, 70, White);
    row("right lead ends at x 453", 454, 479, 60, 70, White);

    row("body outline top", 130, 325, 34, 35, Black);
    row("body outline bottom", 130, 325, 92, 93, Black);
    row("body outline left", 130, 131, 34, 93, Black);
    row("body outline right", 324, 325, 34, 93, Black);
    row("clear above the body", 130, 325, 33, 33, White);
    row("clear below the body", 130, 325, 94, 94, White);
    // The sides are probed only where no lead meets the body: the left one stops at y 62, above
    // the lead's first row, and the right one starts at y 67, below its last.
    row("clear left of the body", 129, 129, 34, 62, White);
    row("clear right of the body", 326, 326, 67, 93, White);

    // The pointer's rows join up with its gaps: white 95 to 97, black 98 to 185, white 186 to 190,
    // then the table's top line at y 191.
    row("multiplier pointer", 225, 226, 98, 185, Black);
    row("left of the multiplier pointer", 224, 224, 95, 190, White);
    row("right of the multiplier pointer", 227, 227, 95, 190, White);
    row("gap under the blue band", 225, 226, 95, 97, White);
    row("5-pixel gap above the multiplier table", 225, 226, 186, 190, White);

    row("tolerance underline", 302, 365, 118, 118, Black);
    row("underline ends at x 365", 366, 372, 118, 118, White);
    // The slanted tolerance pointer ends at x 291, so columns 292 to 301 are the 10 blank ones
    // before the underline begins at 302.
    row("10 pixels from the tolerance pointer", 292, 301, 118, 118, White);
    row("tolerance underline is 1 pixel", 302, 365, 117, 117, White);
    row("under the tolerance underline", 302, 365, 119, 127, White);

    row("multiplier underline", 184, 265, 205, 205, Black);
    row("multiplier underline is 1 pixel", 184, 265, 206, 206, White);
    row("multiplier underline ends", 266, 270, 205, 205, White);
    row("multiplier underline starts", 179, 183, 205, 205, White);

    row("digit box top", 11, 105, 160, 160, Black);
    row("digit box bottom", 11, 105, 336, 336, Black);
    row("digit box left", 11, 11, 160, 336, Black);
    row("digit box right", 105, 105, 160, 336, Black);
    // The four lines are probed again one pixel further in, where white shows that each is a
    // single pixel thick.
    row("digit box lines are 1 pixel (left)", 12, 12, 161, 335, White);
    row("digit box lines are 1 pixel (right)", 104, 104, 161, 335, White);
    row("digit box lines are 1 pixel (top)", 12, 104, 161, 161, White);
    row("digit box lines are 1 pixel (bottom)", 12, 104, 335, 335, White);
    row("outside the digit box", 10, 10, 159, 337, White);

    row("multiplier box top", 175, 401, 191, 191, Black);
    row("multiplier box bottom", 175, 401, 370, 370, Black);
    row("multiplier box left", 175, 175, 191, 370, Black);
    row("multiplier box right", 401, 401, 191, 370, Black);
    row("multiplier box lines are 1 pixel (left)", 176, 176, 192, 369, White);
    row("multiplier box lines are 1 pixel (right)", 400, 400, 192, 369, White);
    row("multiplier box lines are 1 pixel (top)", 176, 400, 192, 192, White);
    row("multiplier box lines are 1 pixel (bottom)", 176, 400, 369, 369, White);
    row("outside the multiplier box", 402, 402, 190, 371, White);
}

void TestColorCode::regionsAreSolid()
{
    QFETCH(QRect, region);
    QFETCH(QRgb, colour);
    const QImage& chart = ColorChart();
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // Stops at the first wrong pixel and reports its place and its colour in hexadecimal,
            // alpha included.
            if (chart.pixel(x, y) != colour)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(chart.pixel(x, y), 8, 16)));
        }
    }
}

void TestColorCode::bandsStandBetweenBlackEdges_data()
{
    // The band's first coloured column, just inside its black edge. For red, 150 gives colour at
    // 150 to 166, black at 148, 149, 167 and 168, and body at 147 and 169.
    QTest::addColumn<int>("left");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("first digit, red") << 150 << Rgb(reference::Red);
    QTest::newRow("second digit, yellow") << 185 << Rgb(reference::Yellow);
    QTest::newRow("multiplier, blue") << 220 << Rgb(reference::Blue);
    QTest::newRow("tolerance, band grey") << 268 << Rgb(reference::BandGrey);
}

// A band fills the body's inner height; 17 columns of colour, 2 of black each side, then body.
void TestColorCode::bandsStandBetweenBlackEdges()
{
    QFETCH(int, left);
    QFETCH(QRgb, colour);
    const int right = left + 16;
    const QImage& chart = ColorChart();
    // Rows 36 to 91 lie between the top outline (34 and 35) and the bottom outline (92 and 93).
    for (int y = 36; y <= 91; ++y) {
        for (int x = left; x <= right; ++x)
            QCOMPARE(chart.pixel(x, y), colour);
        for (int x : {left - 2, left - 1, right + 1, right + 2})
            QCOMPARE(chart.pixel(x, y), Black);
        // The third column out must already be body, which keeps the edges from being wider than
        // 2.
        QVERIFY(IsBody(chart.pixel(left - 3, y)));
        QVERIFY(IsBody(chart.pixel(right + 3, y)));
    }
    // The outline has to run unbroken over and under the band and its edges, 21 columns in all.
    for (int x = left - 2; x <= right + 2; ++x) {
        QCOMPARE(chart.pixel(x, 35), Black);
        QCOMPARE(chart.pixel(x, 92), Black);
    }
}

void TestColorCode::bodyIsAnOliveAndGreyCheckerboard()
{
    const QImage& chart = ColorChart();
    // Each gap is checked by itself, since the bands interrupt the pattern. With only two colours
    // allowed, differing from the right and lower neighbours is enough to prove a checkerboard,
    // whichever colour it starts with.
    for (const QRect& gap : BodyGaps) {
        for (int y = gap.top(); y <= gap.bottom(); ++y) {
            for (int x = gap.left(); x <= gap.right(); ++x) {
                const QRgb pixel = chart.pixel(x, y);
                QVERIFY2(IsBody(pixel), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                // The last column has no right neighbour to compare with, as the next pixel is a
                // black edge; the last row is treated likewise.
                if (x < gap.right())
                    QVERIFY(chart.pixel(x + 1, y) != pixel);
                if (y < gap.bottom())
                    QVERIFY(chart.pixel(x, y + 1) != pixel);
            }
        }
    }
}

void TestColorCode::slantedPointersRunFromBandToText_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("red band to First Digit") << QPoint(151, 96) << QPoint(138, 113);
    QTest::newRow("yellow band to Second Digit") << QPoint(193, 98) << QPoint(156, 136);
    QTest::newRow("grey band to Tolerance") << QPoint(276, 97) << QPoint(291, 118);
}

// Follows the straight line between the two ends and measures the black run around it in each row.
// The loop leaves out 4 rows at either end, so a pointer spanning fewer than 8 rows would have
// only its ends tested.
void TestColorCode::slantedPointersRunFromBandToText()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage& chart = ColorChart();
    QCOMPARE(chart.pixel(from), Black);
    QCOMPARE(chart.pixel(to), Black);
    // each row the pointer crosses, away from its squared-off ends, holds 3 or 4 black pixels
    for (int y = std::min(from.y(), to.y()) + 4; y <= std::max(from.y(), to.y()) - 4; ++y) {
        // How far down the pointer this row is, from 0 to 1. For the red band's pointer at y 100,
        // t is 4/17 and x is 151 - 13 * 4/17, about 147.9, so column 148 must be black. Equal y
        // values would divide by zero, but then the loop has no rows.
        const double t = double(y - from.y()) / (to.y() - from.y());
        const int onLine = int(std::lround(from.x() + t * (to.x() - from.x())));
        QCOMPARE(chart.pixel(onLine, y), Black);
        // Widens from the line's own pixel until white on both sides, so the run is measured even
        // if the line is not in its middle.
        int left = onLine;
        while (chart.pixel(left - 1, y) == Black)
            --left;
        int right = onLine;
        while (chart.pixel(right + 1, y) == Black)
            ++right;
        const int run = right - left + 1;
        QVERIFY2(run >= 3 && run <= 4, qPrintable(QStringLiteral("row %1: %2 pixels").arg(y).arg(run)));
    }
}

void TestColorCode::textsStartAtTheirPlaces_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    const auto row = [](int x, int y, const char* text) {
        // The place is part of the row name because some words occur twice, such as "Black" at
        // (43, 166) and at (193, 219). fromUtf8() copies the text, so the temporary strings passed
        // for the digits may go away after the call.
        QTest::addRow("%s at (%d, %d)", text, x, y) << x << y << QString::fromUtf8(text);
    };
    row(74, 113, "First Digit");
    row(72, 136, "Second Digit");
    row(302, 107, "Tolerance");
    row(304, 128, "5% Gold");
    row(304, 145, "10% Silver");
    row(304, 162, "20% No Color");

    const char* const digitColours[] = {"Black", "Brown", "Red",    "Orange", "Yellow",
                                        "Green", "Blue",  "Violet", "Gray",   "White"};
    // The array index is the digit itself, and rows are 17 pixels apart: 0 stands at y 166 and 9
    // at y 319.
    for (int digit = 0; digit < 10; ++digit) {
        const int y = 166 + 17 * digit;
        row(24, y, qPrintable(QString::number(digit)));
        row(43, y, digitColours[digit]);
    }

    row(185, 194, "MULTIPLIER");
    row(193, 219, "Black");
    row(240, 219, "x1");
    row(193, 236, "Brown");
    row(239, 236, "x10");
    row(193, 253, "Red");
    row(238, 253, "x100");
    row(193, 270, "Orange");
    row(245, 270, "x1000");
    row(297, 269, "(1K)");
    row(192, 287, "Yellow");
    row(244, 287, "x10000");
    row(301, 286, "(10K)");
    row(193, 304, "Green");
    row(245, 303, "x100000");
    row(311, 302, "(100K)");
    row(193, 321, "Blue");
    row(245, 320, "x1000000");
    row(316, 319, "(1M)");
    row(192, 338, "Violet");
    row(245, 337, "x10,000,000");
    row(332, 336, "(10M)");
    row(193, 355, "Gray");
    row(245, 354, "x100,000,000");
    row(341, 352, "(100M)");
}

// The first ink column is the text's x and the top of its capitals its y, with blank chart just
// left of and above it; where the text stands, the chart shows that text letter for letter.
void TestColorCode::textsStartAtTheirPlaces()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    // Kept in a local because both Text values below are given a pointer into it.
    const QByteArray utf8 = text.toUtf8();
    const QRect extent = reference::Lettering(false).inkBounds(reference::Text{x, y, utf8.constData()});
    // Without ink the comparison loops at the end would run over nothing and pass.
    QVERIFY(!extent.isEmpty());
    // The area reaches 2 pixels further left and up than the text, so a stray stroke there moves
    // the ink's corner away from (x, y) and fails the test.
    const QRect ink = InkBounds(ColorChart(), extent.adjusted(-2, -2, 0, 0));
    QCOMPARE(ink.left(), x);
    QCOMPARE(ink.top(), y);

    const reference::Primitive alone[] = {reference::Text{x, y, utf8.constData()}};
    // Drawn alone on a chart of the same size, so the same coordinates address the same pixel in
    // both images.
    const QImage lone = reference::RenderChart({"alone", 480, 384, alone}, 1).convertToFormat(QImage::Format_RGB32);
    const QImage chart = ColorChart().convertToFormat(QImage::Format_RGB32);
    // Only the text's own extent is compared; a line or neighbouring text running into it counts
    // as a difference.
    for (int py = extent.top(); py <= extent.bottom(); ++py) {
        for (int px = extent.left(); px <= extent.right(); ++px) {
            if (chart.pixel(px, py) != lone.pixel(px, py))
                QFAIL(qPrintable(QStringLiteral("differs from \"%1\" at (%2, %3)").arg(text).arg(px).arg(py)));
        }
    }
}

void TestColorCode::chartIsWholeAndInItsColours()
{
    const QImage& chart = ColorChart();
    QCOMPARE(chart.size(), QSize(480, 384));
    QCOMPARE(chart.devicePixelRatio(), 1.0);
    std::set<QRgb> colours;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x)
            colours.insert(chart.pixel(x, y));
    }
    // The sets must be equal, so a colour that is absent fails as surely as an extra one, for
    // instance a blended shade from smoothed edges.
    const std::set<QRgb> expected{
        White,
        Black,
        Rgb(reference::Red),
        Rgb(reference::Yellow),
        Rgb(reference::Blue),
        Rgb(reference::BandGrey),
        Rgb(reference::Olive),
        Rgb(reference::Grey),
    };
    QCOMPARE(colours, expected);
    // nothing runs into the chart's edges, so the window, which shows it all, shows every stroke whole
    const QRect inside(1, 1, 478, 382);
    // The rectangle covers 1 to 478 by 1 to 382, which leaves a blank border one pixel wide on
    // every side.
    QVERIFY(inside.contains(InkBounds(chart, chart.rect())));
}

void TestColorCode::windowIsItsChartAndNothingElse()
{
    forms::Form* w = shell::OpenWindow(WindowClass::color);
    QVERIFY(w);
    // Grabbing has to wait until the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    saveShot(*w, QStringLiteral("color_window"));
    QCOMPARE(frameOf(*w),
             QStringLiteral("Resistor Color Code | 481x386 | fixed size | no minimize box | no maximize box"));
    QCOMPARE(w->clientArea()->mapTo(w, QPoint(0, 0)), QPoint(0, 0));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!w->menuBar());
    // With no child widgets, the client area has to paint the chart itself.
    QVERIFY(w->clientArea()->findChildren<QWidget*>().isEmpty());

    const QImage client = grabClient(*w);
    // QImage's comparison takes the format into account, so the chart is converted to that of the
    // grab first.
    const QImage chart = ColorChart().convertToFormat(client.format());
    // Copies just the 480 by 384 chart from the larger client area; the strips beside it have
    // their own test.
    QCOMPARE(client.copy(chart.rect()), chart);
}

void TestColorCode::backgroundStripsTakeTheWindowColour_data()
{
    QTest::addColumn<QColor>("windowColour");
    // An invalid colour marks the row that leaves the palette alone.
    QTest::newRow("system colours as they are") << QColor();
    QTest::newRow("a tinted window background") << QColor(255, 250, 200);
}

// One column right of the chart and two rows under it show the window background; the chart
// itself stays white.
void TestColorCode::backgroundStripsTakeTheWindowColour()
{
    QFETCH(QColor, windowColour);
    if (windowColour.isValid()) {
        QPalette tinted = m_palette;
        tinted.setColor(QPalette::Base, windowColour);
        // Set before the window is opened, so the window starts out with the tinted palette.
        QApplication::setPalette(tinted);
    }
    // Read back from the application, so both rows compare with the colour really in force.
    const QRgb background = QApplication::palette().color(QPalette::Base).rgb();

    forms::Form* w = shell::OpenWindow(WindowClass::color);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage client = grabClient(*w);
    // 480 + 1 columns and 384 + 2 rows. The loops below cover column 480 over the full height and
    // rows 384 and 385 over the full width, corner included.
    QCOMPARE(client.size(), QSize(481, 386));
    for (int y = 0; y < 386; ++y)
        QCOMPARE(client.pixel(480, y), background);
    for (int y : {384, 385}) {
        for (int x = 0; x < 481; ++x)
            QCOMPARE(client.pixel(x, y), background);
    }
    // The opposite corners of the chart. If the system background is white too, only the tinted
    // row can tell chart from background here.
    QCOMPARE(client.pixel(0, 0), White);
    QCOMPARE(client.pixel(479, 383), White);
    QCOMPARE(client.copy(0, 0, 480, 384), ColorChart().convertToFormat(client.format()));
}

void TestColorCode::clicksAndReopeningChangeNothing()
{
    forms::Form* w = shell::OpenWindow(WindowClass::color);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage before = grabClient(*w);
    // One click each in the red band, the digit box, the multiplier box and the last pixel of the
    // client area, which lies outside the chart.
    for (const QPoint at : {QPoint(158, 60), QPoint(60, 200), QPoint(300, 300), QPoint(480, 385)})
        QTest::mouseClick(w->clientArea(), Qt::LeftButton, Qt::NoModifier, at);
    // Opening the class again while its window is open must return the same form, not a second
    // one.
    QCOMPARE(shell::OpenWindow(WindowClass::color), w);
    QCOMPARE(shell::Instance(WindowClass::color), w);
    QCOMPARE(grabClient(*w), before);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included after it.
QTEST_MAIN(TestColorCode)
#include "test_color_code.moc"
