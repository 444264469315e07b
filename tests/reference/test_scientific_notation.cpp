/*
 * Tests the scientific notation help window: its text, its layout and how it is drawn. The main
 * concern is that activating the window again leaves one copy of the text, so the tests open it,
 * give activation to another window and come back. openActive therefore waits until a window is
 * really active before anything is read. The text is checked through the picture area's printed
 * lines, the drawing through grabbed images in which dark pixels count as ink.
 */
#include "support/window_test.h"

#include "forms/picture_area.h"

#include <QtTest>

using shell::WindowClass;

namespace {

// Empty strings are printed lines as well: they count when the lines are compared but leave no
// ink, so 16 entries give 13 visible lines.
const QStringList kHelpText{
    "The sections of this program that allow",
    "the user to input numeric data provide support",
    "for Scientific Notation in the format:",
    "",
    "1,250,000 entered as 1.25E+6",
    "",
    ".00367 entered as 3.67E-3  etc..",
    "",
    "TERA   E+12",
    "GIGA   E+9",
    "MEGA   E+6",
    "KILO   E+3",
    "MILLI  E-3",
    "MICRO  E-6",
    "NANO   E-9",
    "PICO   E-12",
};

forms::PictureArea& helpArea(forms::Form& window)
{
    return *window.pictureArea("Picture1");
}

// Returns null if the window does not become active within the wait's time limit, so callers
// verify the result before using it.
forms::Form* openActive(WindowClass windowClass)
{
    forms::Form* w = shell::OpenWindow(windowClass);
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    return w;
}

// Ink: any pixel clearly darker than the window's grey (0xC0).
bool isInk(QRgb pixel)
{
    // The window's grey of 0xC0 lies above the limit and black text well below it; the faint edge
    // pixels of smoothed letters may fall on either side.
    return qGray(pixel) < 0x80;
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Runs of pixel rows that hold ink: one for each printed line of text.
int inkBands(const QImage& image)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        // Adds one only where ink begins after a blank row: blank, ink, ink, blank, ink gives 2.
        // Lines of text need at least one blank row between them to be counted apart.
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

}  // namespace

class TestScientificNotation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so windows do not carry over
    // into the next.
    void cleanup() { closeAllWindows(); }

    void openingPrintsTheHelpText()
    {
        forms::Form* w = openActive(WindowClass::sn);
        QVERIFY(w);
        QCOMPARE(helpArea(*w).printedLines(), kHelpText);
        QCOMPARE(helpArea(*w).accessibleDescription(), kHelpText.join(QLatin1Char('\n')));
    }

    // Each activation starts from a cleared area, so whatever stood in it before is gone and the
    // text stands there once.
    void everyActivationPrintsOneCopy_data()
    {
        QTest::addColumn<WindowClass>("other");
        QTest::addColumn<bool>("viaMenuItem");
        QTest::newRow("back from the main window") << WindowClass::ZOQMAIN << false;
        QTest::newRow("back from a calculator") << WindowClass::Pow << false;
        QTest::newRow("opened again while open") << WindowClass::ZOQMAIN << true;
    }

    void everyActivationPrintsOneCopy()
    {
        QFETCH(WindowClass, other);
        QFETCH(bool, viaMenuItem);
        forms::Form* w = openActive(WindowClass::sn);
        QVERIFY(w);
        for (int round = 0; round < 3; ++round) {
            // The extra line makes the area differ from the help text, so the comparison below
            // cannot pass on what an earlier activation printed.
            helpArea(*w).printLine(QStringLiteral("left over"));
            // Another window has to become active first; otherwise returning to this one would not
            // be a new activation.
            QVERIFY(openActive(other));
            if (viaMenuItem) {
                // Opening a window that is already open must hand back the same one, not a second
                // instance.
                QCOMPARE(shell::OpenWindow(WindowClass::sn), w);
            } else {
                w->activateWindow();
            }
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(helpArea(*w).printedLines(), kHelpText);
        }
    }

    void reopenedAfterClosingPrintsAfresh()
    {
        // Deleting destroys the window outright, so the next opening has to build and print it
        // anew.
        delete openActive(WindowClass::sn);
        forms::Form* w = openActive(WindowClass::sn);
        QVERIFY(w);
        QCOMPARE(helpArea(*w).printedLines(), kHelpText);
    }

    void layout()
    {
        forms::Form* w = openActive(WindowClass::sn);
        QVERIFY(w);
        QCOMPARE(frameOf(*w),
                 QStringLiteral("Scientific Notation | 330x250 | fixed size | no minimize box | no maximize box"));
        QVERIFY(!w->menuBar());
        forms::PictureArea& area = helpArea(*w);
        QCOMPARE(area.geometry(), QRect(24, 16, 281, 225));
        QCOMPARE(area.frameWidth(), 0);
        QCOMPARE(area.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(area.palette().color(QPalette::WindowText), w->palette().color(QPalette::Text));
        QCOMPARE(QApplication::focusWidget(), &area);
    }

    // The text stands on the window's grey face from 24 pixels left and 16 from the top, and
    // repeated activations leave the picture exactly as the first one drew it.
    void textStandsOnceAtTheTopLeft()
    {
        forms::Form* w = openActive(WindowClass::sn);
        QVERIFY(w);
        const QImage first = grabClient(*w);
        // Both sample points lie outside the picture area, which covers x 24 to 304 and y 16 to
        // 240, so they show the window's own face.
        QCOMPARE(first.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(first.pixelColor(200, 245), QColor(0xC0, 0xC0, 0xC0));
        const QRect ink = inkBounds(first);
        QVERIFY2(ink.left() >= 24 && ink.left() <= 27, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= 16 && ink.top() <= 21, qPrintable(QString::number(ink.top())));
        QVERIFY(QRect(24, 16, 281, 225).contains(ink));
        QCOMPARE(inkBands(first), 13);  // the thirteen lines of text; three lines are empty

        for (int round = 0; round < 2; ++round) {
            QVERIFY(openActive(WindowClass::ZOQMAIN));
            QCOMPARE(shell::OpenWindow(WindowClass::sn), w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Comparing whole images also catches what the printed lines cannot show, such as text
        // drawn twice over itself or shifted by a pixel.
        QCOMPARE(grabClient(*w), first);
        saveShot(*w, QStringLiteral("sn"));
    }
};

QTEST_MAIN(TestScientificNotation)
#include "test_scientific_notation.moc"
