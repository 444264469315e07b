/*
 * Drives the five commands of the wave window with scripted answers, then checks its menu and how
 * its client area follows a resize. Each command asks one question, so a row's transcript is that
 * question followed by one message, or the question alone after a cancel. The prompts sit at file
 * scope and a small lambda in commands_data() joins them to the expected message, which keeps the
 * rows down to an answer, a text and a title. commands() replays a row through transcriptOf() and
 * compares the lists whole.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QAction>
#include <QtTest>

using shell::WindowClass;

namespace {

const QString kKilohertz = QStringLiteral("? Enter Frequency in Khz | Khz");
const QString kMetres = QStringLiteral("? Enter Wavelength in Meters | Meters");
const QString kMegahertz = QStringLiteral("? Enter Frequency in Mhz | Megahertz");

}  // namespace

class TestWavelength : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well as after each plain test, so a window resized or opened by
    // one is gone before the next.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        addTranscriptColumns();
        // Every result and every refusal carries the exclamation icon.
        const auto shown = [](const QString& asked, const QString& text, const char* title) {
            // Both values go into one arg() call, which fills %1 and %2 in a single pass; a
            // percent sign in the text would not be taken for a place marker.
            return QStringList{asked, QStringLiteral("! %1 | 48 | %2").arg(text, QString::fromUtf8(title))};
        };
        // %1 stays open here and is filled by each row with the answer as typed, between the
        // Unicode isolates U+2068 and U+2069.
        const QString notANumber = QStringLiteral(
            "\"\u2068%1\u2069\" is not a number. The frequency must be a number, such as "
            "4.7 or 4.7E+3.");

        QTest::newRow("1000 kHz is 300 m")
            << "FN" << QStringList{"1000"} << shown(kKilohertz, "300", "Wavelength-Meters");
        // The inverse of the row above: in both, kHz times metres is 300000, so 300000 / 300 =
        // 1000.
        QTest::newRow("300 m is 1000 kHz") << "WK" << QStringList{"300"} << shown(kMetres, "1000", "Frequency-Khz");
        QTest::newRow("scientific notation: 1E+3 kHz is 300 m")
            << "FN" << QStringList{"1E+3"} << shown(kKilohertz, "300", "Wavelength-Meters");
        QTest::newRow("a negative frequency gives a negative wavelength")
            << "FN" << QStringList{"-1000"} << shown(kKilohertz, "-300", "Wavelength-Meters");
        // 984 / 14 to 15 significant digits; the half wave at half the frequency is the same wire.
        QTest::newRow("full wave at 14 MHz")
            << "FW" << QStringList{"14"} << shown(kMegahertz, "70.2857142857143", "Full Wave Antenna-FEET");
        // 492 / 7 equals 984 / 14, so both rows expect the same digits.
        QTest::newRow("half wave at 7 MHz is as long")
            << "HW" << QStringList{"7"} << shown(kMegahertz, "70.2857142857143", "1/2 Wave Antenna-FEET");
        // 246 / 0.5 = 492; the next row, at 1 MHz, shows the 246 itself.
        QTest::newRow("quarter wave at 0.5 MHz is 492 ft")
            << "QW" << QStringList{"0.5"} << shown(kMegahertz, "492", "1/4 Wave Antenna-FEET");
        QTest::newRow("quarter wave at 1 MHz is 246 ft")
            << "QW" << QStringList{"1"} << shown(kMegahertz, "246", "1/4 Wave Antenna-FEET");

        // An empty answer stands for cancel. The transcript must end after the question, with
        // neither result nor refusal, and the row name carries the item so that a failure tells
        // which command spoke up.
        for (const char* item : {"FN", "WK", "FW", "HW", "QW"}) {
            const QString name = QString::fromUtf8(item);
            const QString asked = name == "FN" ? kKilohertz : name == "WK" ? kMetres : kMegahertz;
            QTest::addRow("cancel on %s shows nothing", item) << name << QStringList{""} << QStringList{asked};
        }

        // Three blanks must reach the number check and be quoted back unchanged; if they were
        // trimmed to nothing first, the command would end silently like a cancel.
        QTest::newRow("blanks are not empty: refused")
            << "FN" << QStringList{"   "} << shown(kKilohertz, notANumber.arg("   "), "Wavelength-Meters");
        QTest::newRow("a unit after the number is refused")
            << "FW" << QStringList{"14MHz"} << shown(kMegahertz, notANumber.arg("14MHz"), "Full Wave Antenna-FEET");
        // Units are in the prompts; a prefix typed after the number is a letter, not a multiplier.
        QTest::newRow("metres typed as 300m are refused")
            << "WK" << QStringList{"300m"}
            << shown(kMetres,
                     "\"\u2068300m\u2069\" is not a number. The wavelength must be a number, such as 4.7 or 4.7E+3.",
                     "Frequency-Khz");
        QTest::newRow("1k meant as 1 kHz is refused")
            << "FN" << QStringList{"1k"} << shown(kKilohertz, notANumber.arg("1k"), "Wavelength-Meters");
        QTest::newRow("zero frequency refused")
            << "FN" << QStringList{"0"} << shown(kKilohertz, "The frequency must not be zero.", "Wavelength-Meters");
        QTest::newRow("zero wavelength refused")
            << "WK" << QStringList{"0"} << shown(kMetres, "The wavelength must not be zero.", "Frequency-Khz");
        QTest::newRow("zero megahertz on the quarter wave refused")
            << "QW" << QStringList{"0"}
            << shown(kMegahertz, "The frequency must not be zero.", "1/4 Wave Antenna-FEET");
        // 300000 / 1E-306 = 3E311, above the largest double of about 1.8E308, although the answer
        // itself is a normal number.
        QTest::newRow("a wavelength so short the frequency is beyond range")
            << "WK" << QStringList{"1E-306"}
            << shown(kMetres, "The result is beyond the range of numbers this program can work with (about 1E+308).",
                     "Frequency-Khz");
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).");
        QTest::newRow("a frequency too small for a double is not called zero")
            << "FN" << QStringList{"1E-400"}
            << shown(kKilohertz, "\"\u20681E-400\u2069\"" + tooSmall, "Wavelength-Meters");
        // 1E-310 can still be held by a double, but with reduced precision, as it lies below the
        // smallest normal value of about 2.2E-308. It is refused with the same words as 1E-400,
        // which would become 0.
        QTest::newRow("a subnormal frequency is too small")
            << "HW" << QStringList{"1E-310"}
            << shown(kMegahertz, "\"\u20681E-310\u2069\"" + tooSmall, "1/2 Wave Antenna-FEET");
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QCOMPARE(transcriptOf(WindowClass::wave, item, answers), shown);
    }

    void menu()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::wave);
        // Two leading spaces mark an item inside the menu above it, so the nesting is compared
        // along with names and captions.
        QCOMPARE(menuOutline(*w), (QStringList{
                                      "cw1 2 Calculate",
                                      "  FN 2 Frequency Known",
                                      "  WK 4 Wavelength Known",
                                      "Ant 3 Antennas",
                                      "  FW 2 Full Wave Single Wire",
                                      "  HW 4 1/2 Wave Single Wire",
                                      "  QW 6 1/4 Single Wire",
                                  }));
        // Plain items: no shortcut, no check mark, all of them available.
        for (const char* item : {"cw1", "FN", "WK", "Ant", "FW", "HW", "QW"}) {
            const QAction* action = w->menuItem(item);
            // The item's name is the failure message, since the loop runs the same check for seven
            // items.
            QVERIFY2(action->shortcut().isEmpty(), item);
            QVERIFY2(!action->isCheckable() && action->isEnabled(), item);
        }
    }

    void sizableWindowWhoseClientAreaFollowsTheFrame()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::wave);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(frameOf(*w), QStringLiteral("FREQUENCY AND WAVELENGTH | 491x386 | size can change | no minimize box | "
                                             "no maximize box"));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // No child objects at all: whatever the client area shows is painted on it and not built
        // from controls.
        QVERIFY(w->clientArea()->children().isEmpty());
        saveShot(*w, QStringLiteral("wave"));

        // Measured from the open window, not fixed, because the height of the menu bar depends on
        // style and font.
        const int menuHeight = w->height() - w->clientArea()->height();
        w->resize(640, 480);
        // The layout may follow the resize only after events are handled, so the size is polled;
        // at 480 high the client area must get 480 less the menu. Once it has, its position can be
        // compared directly.
        QTRY_COMPARE(w->clientArea()->size(), QSize(640, 480 - menuHeight));
        QCOMPARE(w->clientArea()->pos(), QPoint(0, menuHeight));
        // Shrinking is tried as well as growing: nothing in the window may hold the client area at
        // a larger minimum size.
        w->resize(200, 150);
        QTRY_COMPARE(w->clientArea()->size(), QSize(200, 150 - menuHeight));
        saveShot(*w, QStringLiteral("wave-small"));
    }
};

QTEST_MAIN(TestWavelength)
#include "test_wavelength.moc"
