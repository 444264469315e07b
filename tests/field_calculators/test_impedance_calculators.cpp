/*
 * Checks the three impedance calculators, IMPEDRI, IMPEDRC and IMPEDLC, by typing text into their
 * fields, pressing the button and reading the line printed in the strip. Most tests go through
 * computeOn(), which takes its field order from fieldsOf(), so the typed lists in the tables
 * follow that order. A line is either a result ending in OHMS or a refusal that names the quantity
 * at fault. The remaining tests cover the look of the windows, their tab order, the replacing of
 * an old line and the repainting of the strip.
 */
#include "field_test.h"

#include "common/constants.h"
#include "forms/label.h"

#include <QClipboard>

using shell::WindowClass;

namespace {

// The three fields of each window, top to bottom: the order they are read in.
QStringList fieldsOf(const QString& window)
{
    // The names differ in case between windows, and in IMPEDRC the field called HENRY holds the
    // capacitance. A name that matches neither test falls through to the fields of IMPEDLC.
    if (window == QLatin1String("IMPEDRI"))
        return {"ohm", "henry", "hz"};
    if (window == QLatin1String("IMPEDRC"))
        return {"OHM", "HENRY", "HZ"};
    return {"CAP", "HENRY", "HZ"};
}

// Values typed with every digit a double holds, so that a reactance comes out as wanted.
QString exact(double value)
{
    // Seventeen significant digits bring a double back unchanged when read again. With fewer, 4 /
    // twoPi multiplied by twoPi in the window could miss 4, and the 3-4-5 row would not print a
    // plain 5.
    return QString::number(value, 'g', 17);
}

}  // namespace

class TestImpedanceCalculators : public QObject {
    Q_OBJECT

private:
    // Opens the window, or takes the one already open, fills its fields in reading order and
    // presses Command1. The typed list needs an entry for each field, since it is indexed without
    // a check; an empty string stands for a blank field.
    forms::Form* computeOn(const QString& window, const QStringList& typed)
    {
        forms::Form* w = shell::OpenWindow(windowClassNamed(window));
        const QStringList fields = fieldsOf(window);
        for (int i = 0; i < fields.size(); ++i)
            typeOver(w->field(fields[i].toUtf8().constData()), typed[i]);
        press(w->button("Command1"));
        return w;
    }

private Q_SLOTS:
    void cleanup() { closeAllWindows(); }

    // The expected numbers follow from XL = 2 pi f L and XC = 1 / (2 pi f C). IMPEDRI gives the
    // root of R squared plus XL squared, IMPEDRC the same with XC, and IMPEDLC the distance
    // between XL and XC. Lines are compared exactly, with the leading space and the two spaces
    // before OHMS.
    void compute_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");  // first, second, third field
        QTest::addColumn<QString>("line");
        const double twoPi = common::TwoPi;

        QTest::newRow("RI: empty fields give 0") << "IMPEDRI" << QStringList{"", "", ""} << " 0  OHMS";
        // The constant stops at 6.2831853, where 2 pi goes on as 6.28318530717..., so a more exact
        // constant would change this line.
        QTest::newRow("RI: L 1 at 1 Hz is the program's 2 pi, not the true one")
            << "IMPEDRI" << QStringList{"", "1", "1"} << " 6.2831853  OHMS";
        QTest::newRow("RI: no inductance leaves R") << "IMPEDRI" << QStringList{"3", "", "1"} << " 3  OHMS";
        QTest::newRow("RI: no frequency leaves R") << "IMPEDRI" << QStringList{"3", "1", ""} << " 3  OHMS";
        QTest::newRow("RI: squaring drops the sign of R") << "IMPEDRI" << QStringList{"-3", "", ""} << " 3  OHMS";
        QTest::newRow("RI: R 3 and XL 4 make the 3-4-5 triangle")
            << "IMPEDRI" << QStringList{"3", exact(4 / twoPi), "1"} << " 5  OHMS";
        // 6.2831853 squared is about 39.478; with 9 added that is 48.478, whose root is 6.9626.
        QTest::newRow("RI: R 3, L 1, f 1 is the root of 9 + (2 pi)^2")
            << "IMPEDRI" << QStringList{"3", "1", "1"} << " 6.96264443398743  OHMS";
        QTest::newRow("RI: a comma ends the number") << "IMPEDRI" << QStringList{"1,000", "", ""} << " 1  OHMS";
        QTest::newRow("RI: a unit after the number is ignored")
            << "IMPEDRI" << QStringList{"4 ohms", "", ""} << " 4  OHMS";
        // A prefix letter ends the number like a unit does.
        QTest::newRow("RI: kilo in place of the point reads 4")
            << "IMPEDRI" << QStringList{"4k7", "", ""} << " 4  OHMS";
        QTest::newRow("RI: 10mH reads 10 henrys") << "IMPEDRI" << QStringList{"", "10mH", "1"} << " 62.831853  OHMS";
        QTest::newRow("RI: 2MHz reads 2 hertz") << "IMPEDRI" << QStringList{"", "1", "2MHz"} << " 12.5663706  OHMS";
        // Reading stops at the k, which leaves 0, and a capacitance of 0 is refused because XC
        // divides by it.
        QTest::newRow("RC: 0k5 reads as no capacitance")
            << "IMPEDRC" << QStringList{"3", "0k5", "1"} << "capacitance is 0";
        // Text with no leading number is not an error: R becomes 0 and XL alone is the answer.
        QTest::newRow("RI: letters read as 0") << "IMPEDRI" << QStringList{"ten", "1", "1"} << " 6.2831853  OHMS";

        QTest::newRow("RC: no resistance leaves XC")
            << "IMPEDRC" << QStringList{"", "1", "1"} << " 0.159154943273756  OHMS";
        // 2 pi times 1000 times 1E-6 is about 0.00628, and 1 divided by that is 159.15. Were HENRY
        // taken for an inductance, the line would differ.
        QTest::newRow("RC: the capacitance is read from HENRY")
            << "IMPEDRC" << QStringList{"", "1E-6", "1000"} << " 159.154943273756  OHMS";
        QTest::newRow("RC: R 3 and XC 4 make the 3-4-5 triangle")
            << "IMPEDRC" << QStringList{"3", exact(1 / (4 * twoPi)), "1"} << " 5  OHMS";

        // XC is 1 / (6.2831853 x 0.01) = 15.915 and XL is 6.283, so the difference is 9.632. The
        // result is a magnitude: the row further down with XL the larger is positive too.
        QTest::newRow("LC: XL below XC gives XC - XL")
            << "IMPEDLC" << QStringList{"0.01", "1", "1"} << " 9.63230902737564  OHMS";
        QTest::newRow("LC: no inductance leaves XC")
            << "IMPEDLC" << QStringList{"0.01", "", "1"} << " 15.9154943273756  OHMS";
        QTest::newRow("LC: XL above XC gives XL - XC")
            << "IMPEDLC" << QStringList{"1", "1", "1"} << " 6.12403035672624  OHMS";
        // With L and C both 1 / (2 pi) at 1 Hz, each reactance is 1. A result of 0 is a valid
        // answer here and no refusal.
        QTest::newRow("LC: equal reactances cancel")
            << "IMPEDLC" << QStringList{exact(1 / twoPi), exact(1 / twoPi), "1"} << " 0  OHMS";

        // Blank, unreadable and typed zero are alike for a divisor. When capacitance and frequency
        // are both 0, as in the row with all fields empty, the capacitance is the one named.
        QTest::newRow("RC: no capacitance") << "IMPEDRC" << QStringList{"3", "", "1"} << "capacitance is 0";
        QTest::newRow("RC: a capacitance that is not a number")
            << "IMPEDRC" << QStringList{"3", "C1", "1"} << "capacitance is 0";
        QTest::newRow("RC: zero frequency") << "IMPEDRC" << QStringList{"3", "1", "0"} << "frequency is 0";
        QTest::newRow("RC: all empty") << "IMPEDRC" << QStringList{"", "", ""} << "capacitance is 0";
        QTest::newRow("LC: zero capacitance") << "IMPEDLC" << QStringList{"0", "1", "1"} << "capacitance is 0";
        QTest::newRow("LC: no frequency") << "IMPEDLC" << QStringList{"1", "1", ""} << "frequency is 0";

        // A double ends near 1.8E308, so 1E999 cannot be held. The words speak of magnitude, so
        // the negative inductance in the next row is called too large as well.
        QTest::newRow("RI: a resistance beyond range")
            << "IMPEDRI" << QStringList{"1E999", "", ""} << "resistance too large";
        QTest::newRow("RI: an inductance beyond range, negative")
            << "IMPEDRI" << QStringList{"", "-1E999", "1"} << "inductance too large";
        QTest::newRow("RC: a frequency beyond range")
            << "IMPEDRC" << QStringList{"", "1", "1E400"} << "frequency too large";
        // An infinite C would give XC 0 and a plausible wrong answer.
        QTest::newRow("LC: a capacitance beyond range is not taken as no reactance")
            << "IMPEDLC" << QStringList{"1E999", "1", "1"} << "capacitance too large";
        // The strip says which value left the range, and in which direction.
        QTest::newRow("RI: R squared beyond range")
            << "IMPEDRI" << QStringList{"1E200", "", ""} << "R squared too large";
        QTest::newRow("RI: XL beyond range") << "IMPEDRI" << QStringList{"", "1E200", "1E200"} << "XL too large";
        // XL is about 6.3E160 and fits; its square, about 3.9E321, does not. The refusal names the
        // step that overflowed, not the field.
        QTest::newRow("RI: XL squared beyond range")
            << "IMPEDRI" << QStringList{"", "1E160", "1"} << "XL squared too large";
        // Each square is 1.69E308 and still fits, but together they make 3.38E308, so the sum
        // needs a check of its own.
        QTest::newRow("RI: the sum of the squares beyond range")
            << "IMPEDRI" << QStringList{"1.3E154", exact(1.3E154 / twoPi), "1"} << "sum of squares too large";
        // 2 pi f C is about 6.3E-310, and 1 divided by that is about 1.6E309, past the largest
        // double.
        QTest::newRow("RC: XC beyond range") << "IMPEDRC" << QStringList{"", "1E-300", "1E-10"} << "XC too large";
        QTest::newRow("LC: C and f too small to multiply")
            << "IMPEDLC" << QStringList{"1E-200", "", "1E-200"} << "XC too large";
        QTest::newRow("LC: both reactances beyond range")
            << "IMPEDLC" << QStringList{"1E-300", "1E300", "1E10"} << "XL too large";
        // 2 pi times 1E308 overflows before the small capacitance could bring the product back
        // into range, so the order of the multiplication shows in the message.
        QTest::newRow("RC: 2 pi f beyond range")
            << "IMPEDRC" << QStringList{"", "1E-10", "1E308"} << "2 pi f too large";

        // Below the normal doubles a value keeps too few digits, or none: never shown as a number.
        QTest::newRow("RC: a capacitance too small for a double is not 0")
            << "IMPEDRC" << QStringList{"3", "1E-400", "1"} << "capacitance too small";
        // 1E-310 is below the smallest normal double, about 2.2E-308, so it is stored with fewer
        // digits than a result would show.
        QTest::newRow("RI: a subnormal resistance")
            << "IMPEDRI" << QStringList{"1E-310", "", ""} << "resistance too small";
        QTest::newRow("RI: R squared vanishes with nothing beside it")
            << "IMPEDRI" << QStringList{"1.23456789012345E-300", "", ""} << "R squared too small";
        QTest::newRow("RI: XL vanishes with nothing beside it")
            << "IMPEDRI" << QStringList{"", "1E-200", "1E-200"} << "XL too small";
        QTest::newRow("RC: XC too small") << "IMPEDRC" << QStringList{"", "1E200", "1E200"} << "XC too small";
        // Ten times the product of the XC row above: 2 pi f C is about 6.3E-309 and its
        // reciprocal, about 1.6E308, still fits. Checking XC alone would let a number through that
        // rests on a divisor short of digits.
        QTest::newRow("RC: 2 pi f C below the normal doubles")
            << "IMPEDRC" << QStringList{"", "1E-300", "1E-9"} << "2 pi f C too small";
        QTest::newRow("LC: XL vanishes with no XC to outweigh it")
            << "IMPEDLC" << QStringList{"1E300", "1E-300", "1E-10"} << "XL too small";
        // A square far below the other one could not reach the sum's last digit: the result is right.
        QTest::newRow("RI: a tiny R beside a real reactance")
            << "IMPEDRI" << QStringList{"1E-200", "1", "1"} << " 6.2831853  OHMS";
        // 2 pi f C overflows and XC comes out as 0. With R blank the same values are refused as XC
        // too small; beside 3 ohms the lost part cannot alter the answer.
        QTest::newRow("RC: a vanished XC beside a real resistance")
            << "IMPEDRC" << QStringList{"3", "1E200", "1E200"} << " 3  OHMS";
        // XL, about 6E-400, is lost as 0, while C times f is 1 and leaves XC at 1 / (2 pi), which
        // is then the whole result.
        QTest::newRow("LC: a vanished XL beside a real XC")
            << "IMPEDLC" << QStringList{"1E200", "1E-200", "1E-200"} << " 0.159154943273756  OHMS";
    }

    // Runs one row in a window of its own, since cleanup() follows each row. The line is checked
    // three ways: as stored text, as a screen reader gets it, and as red ink on the screen.
    void compute()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, line);
        forms::Form* w = computeOn(window, typed);
        QCOMPARE(stripLines(*w), QStringList{line});
        QCOMPARE(accessibleStrip(*w), line);
        QVERIFY(redPixels(*w) > 0);
        if (!line.endsWith(QLatin1String(" OHMS"))) {  // a refusal's words fit even the narrowest strip
            const forms::PictureArea* strip = w->pictureArea("Picture1");
            // Measured in the strip's own font, because the strip would cut off a longer message
            // without a sign that words are missing.
            QVERIFY(strip->fontMetrics().horizontalAdvance(line) <= strip->width());
        }
    }

    // Beyond the 32767 characters a line edit keeps by default: the 3 at the end still counts.
    void aLongPastedTextIsReadWhole()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::IMPEDRI);
        QLineEdit* field = w->field("ohm");
        QGuiApplication::clipboard()->setText(QString(39999, QLatin1Char('0')) + QLatin1Char('3'));
        QTest::keySequence(field, QKeySequence::Paste);
        // The length is checked before computing, to tell a shortened paste from a number read
        // only in part. Cut at 32767 characters the text would be zeros alone and give 0.
        QCOMPARE(field->text().size(), 40000);
        press(w->button("Command1"));
        QCOMPARE(stripLines(*w), QStringList{" 3  OHMS"});
    }

    void typingComputesNothing()
    {
        forms::Form* w = computeOn(QStringLiteral("IMPEDRI"), {"3", "", ""});
        typeOver(w->field("ohm"), QStringLiteral("4"));
        // The old result stays until the button is pressed again, even though it no longer matches
        // the field.
        QCOMPARE(stripLines(*w), QStringList{" 3  OHMS"});
    }

    void aSecondPressReplacesTheLine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("line");
        QTest::newRow("a result over a result")
            << "IMPEDRI" << QStringList{"3", "", ""} << QStringList{"4", "", ""} << " 4  OHMS";
        QTest::newRow("the same result again")
            << "IMPEDRI" << QStringList{"3", "", ""} << QStringList{"3", "", ""} << " 3  OHMS";
        QTest::newRow("a refusal over a result")
            << "IMPEDRC" << QStringList{"3", "1", "1"} << QStringList{"3", "1", "0"} << "frequency is 0";
        QTest::newRow("a result over a refusal")
            << "IMPEDLC" << QStringList{"0", "1", "1"} << QStringList{"0.01", "", "1"} << " 15.9154943273756  OHMS";
    }

    void aSecondPressReplacesTheLine()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, line);
        computeOn(window, first);
        forms::Form* w = computeOn(window, second);
        // A picture area gathers the lines printed to it, so a list of exactly one line shows that
        // the old one was cleared first.
        QCOMPARE(stripLines(*w), QStringList{line});
        QCOMPARE(accessibleStrip(*w), line);
    }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("labelsBesideFields");  // read by a screen reader as the fields' names
        const QString fixedNoBoxes = QStringLiteral(" | fixed size | no minimize box | no maximize box");
        // clang-format off
        QTest::newRow("IMPEDRI") << "IMPEDRI" << "IMPEDANCE RESISTOR with INDUCTOR | 383x343" + fixedNoBoxes
                                 << QStringList{"R1 Ohms", "L1 Henrys", "AC hz"};
        QTest::newRow("IMPEDRC") << "IMPEDRC" << "IMPEDANCE RESISTOR with CAPACITOR | 382x354" + fixedNoBoxes
                                 << QStringList{"R1 Ohms", "C1 Farads", "AC hz"};
        QTest::newRow("IMPEDLC") << "IMPEDLC" << "IMPEDANCE INDUCTOR with CAPACITOR | 384x348" + fixedNoBoxes
                                 << QStringList{"C1 Farads", "L1 Henrys", "AC hz"};
        // clang-format on
    }

    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        QFETCH(QStringList, labelsBesideFields);
        forms::Form* w = shell::OpenWindow(windowClassNamed(window));
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(frameOf(*w), frame);
        // A window whose layout has no menu has no menu bar at all, not an empty one.
        QVERIFY(!w->menuBar());
        QCOMPARE(w->button("Command1")->text(), QStringLiteral("Compute Impedance"));

        const QStringList fields = fieldsOf(window);
        QStringList beside;
        for (const QString& name : fields) {
            QVERIFY2(w->field(name.toUtf8().constData())->text().isEmpty(), qPrintable(name));
            beside << w->field(name.toUtf8().constData())->accessibleName();
        }
        QCOMPARE(beside, labelsBesideFields);

        forms::PictureArea* strip = w->pictureArea("Picture1");
        // Nothing is computed on opening; the strip stays blank until the first press.
        QVERIFY(strip->printedLines().isEmpty());
        QCOMPARE(strip->frameWidth(), 0);
        // The strip has room for one line of its font but not for two, which is why a result must
        // replace the one before it.
        QVERIFY(strip->height() >= strip->fontMetrics().height());
        QVERIFY(strip->height() < 2 * strip->fontMetrics().height());
        QCOMPARE(strip->font(), w->field(fields[0].toUtf8().constData())->font());  // the window's font

        // The first field has the focus; Tab walks the fields top down, then the strip and the button.
        QCOMPARE(QApplication::focusWidget(), w->field(fields[0].toUtf8().constData()));
        // The walk starts from the first field, so the list begins with the second, and the fifth
        // Tab comes back to the start.
        QCOMPARE(tabWalk(5), (QStringList{fields[1], fields[2], "Picture1", "Command1", fields[0]}));

        // The pictures come last because typing and pressing move the focus that the checks above
        // rely on. 1E999 is out of range whichever quantity the first field holds.
        computeOn(window, {"3", "0.01", "1"});
        saveShot(*w, window);
        computeOn(window, {"1E999", "", ""});
        saveShot(*w, window + QStringLiteral("-refused"));
    }

    void theLineIsRedOnTheWindowColourAndSurvivesRepaints()
    {
        forms::Form* w = computeOn(QStringLiteral("IMPEDRI"), {"3", "", ""});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const int red = redPixels(*w);
        // Without a lower bound, the comparison after hiding and showing would also pass for a
        // strip with no ink, as 0 equals 0.
        QVERIFY(red > 10);
        // Hiding and showing makes the window paint again, so the line has to be drawn from stored
        // text and not merely left on the screen.
        w->hide();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(redPixels(*w), red);

        const QImage shot = grabClient(*w);
        const QRect strip = w->pictureArea("Picture1")->geometry();
        const QColor background = w->palette().color(QPalette::Base);
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive loops.
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);  // red letters blended into the window colour
                // Smoothed letter edges are mixtures of red and the background, so a pixel is
                // accepted anywhere between the two colours.
                QVERIFY2(inkOnGround(c, background, Qt::red), "only red on the window colour");
            }
        }
    }
};

QTEST_MAIN(TestImpedanceCalculators)
#include "test_impedance_calculators.moc"
