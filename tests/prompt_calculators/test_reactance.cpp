/*
 * Checks the two reactance commands through scripted dialogs, then the window's look and that
 * opening it from two places yields one and the same window. The rows of commands_data() feed
 * commands(), which compares the full transcript of prompts and messages. cr takes the reciprocal
 * of 2 pi f times the capacitance, while ir multiplies 2 pi f by the inductance, and each uses its
 * own rounding of pi. Many rows exist to settle which quantity a message names when a step, and
 * not the final result, leaves the range of a double.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "common/numbers.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using shell::WindowClass;

class TestReactance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Matters most for the last test, which opens several windows and counts them: windows left by
    // earlier tests would spoil the count.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        addTranscriptColumns();
        const QString farads = QStringLiteral("? ENTER CAPACITANCE IN FARADS | ZOQ");
        const QString henrys = QStringLiteral("? ENTER INDUCTANCE IN HENRYS | ZOQ");
        const QString hertz = QStringLiteral("? FREQUENCY IN HERTZ | ZOQ");
        const QString xc = QStringLiteral(" | 64 | Capacitive Reactance-OHMS");
        const QString xl = QStringLiteral(" | 64 | Inductive Reactance-Ohms");
        const QString xcRefused = QStringLiteral(" | 48 | Capacitive Reactance-OHMS");
        const QString xlRefused = QStringLiteral(" | 48 | Inductive Reactance-Ohms");
        const QString beyond = QStringLiteral(
            "! The result is beyond the range of numbers this program can work with (about 1E+308).");
        // Built with the same pi as the capacitive command and the program's own number
        // formatting, so the expected text agrees to the last digit shown.
        const QString oneOverTwoPi = common::NumberToText(1 / (2 * 3.14159265));

        QTest::newRow("1 F at 1 Hz is 1 over 2 pi")
            << "cr" << QStringList{"1", "1"} << QStringList{farads, hertz, "! " + oneOverTwoPi + xc};
        // 1 / (2 pi x 0.5) equals 2 / (2 pi), so halving the capacitance doubles the reactance.
        QTest::newRow("half the capacitance, twice the reactance")
            << "cr" << QStringList{"0.5", "1"}
            << QStringList{farads, hertz, "! " + common::NumberToText(2 / (2 * 3.14159265)) + xc};
        // The inductive command has always used 2 x 3.141592654, the capacitive one 2 x 3.14159265.
        QTest::newRow("1 H at 1 Hz shows the finer 2 pi")
            << "ir" << QStringList{"1", "1"} << QStringList{henrys, hertz, "! 6.283185308" + xl};
        // 1E-3 x 1E+3 is 1, so the answer has to equal that of 1 H at 1 Hz.
        QTest::newRow("1 mH at 1 kHz")
            << "ir" << QStringList{"1E-3", "1E+3"} << QStringList{henrys, hertz, "! 6.283185308" + xl};
        // ir has no divisor, so a zero in either answer gives a plain 0. The same zero in cr is
        // refused further down.
        QTest::newRow("no frequency, no inductive reactance")
            << "ir" << QStringList{"1", "0"} << QStringList{henrys, hertz, "! 0" + xl};
        QTest::newRow("no inductance, no reactance")
            << "ir" << QStringList{"0", "50"} << QStringList{henrys, hertz, "! 0" + xl};
        // The sign is carried through: a negative inductance is not refused.
        QTest::newRow("a negative inductance gives a negative reactance")
            << "ir" << QStringList{"-1", "1"} << QStringList{henrys, hertz, "! -6.283185308" + xl};

        QTest::newRow("cancel on the capacitance ends it before the frequency")
            << "cr" << QStringList{""} << QStringList{farads};
        QTest::newRow("cancel on the inductance ends it") << "ir" << QStringList{""} << QStringList{henrys};
        QTest::newRow("cancel on the frequency shows nothing")
            << "ir" << QStringList{"1", ""} << QStringList{henrys, hertz};
        // The blanks are the first answer, yet the frequency is asked for as well, because parsing
        // starts after both dialogs.
        QTest::newRow("blanks are not empty: refused")
            << "cr" << QStringList{"  ", "1"}
            << QStringList{
                   farads, hertz,
                   "! \"\u2068  \u2069\" is not a number. The capacitance must be a number, such as 4.7 or 4.7E+3."
                       + xcRefused};
        QTest::newRow("a word for the frequency is refused")
            << "ir" << QStringList{"1", "high"}
            << QStringList{
                   henrys, hertz,
                   "! \"\u2068high\u2069\" is not a number. The frequency must be a number, such as 4.7 or 4.7E+3."
                       + xlRefused};
        QTest::newRow("zero capacitance leaves no divisor")
            << "cr" << QStringList{"0", "60"}
            << QStringList{farads, hertz, "! The capacitance must not be zero." + xcRefused};
        QTest::newRow("zero frequency leaves no divisor")
            << "cr" << QStringList{"1E-6", "0"}
            << QStringList{farads, hertz, "! The frequency must not be zero." + xcRefused};
        // The divisor, about 6.3E-400, rounds to 0 although neither answer is 0. Its reciprocal
        // would be about 1.6E+399, so the message speaks of a result beyond range and not of a
        // zero.
        QTest::newRow("a divisor too small for a double is beyond range")
            << "cr" << QStringList{"1E-200", "1E-200"} << QStringList{farads, hertz, beyond + xcRefused};
        // 2 pi x 1E+308 is about 6.3E+308 and overflows before the capacitance is applied. The
        // reactance itself would be about 1.6E-299, which is in range, so the message names the
        // step that failed.
        QTest::newRow("2 pi f too large for a double is named, not shown as 0 ohms")
            << "cr" << QStringList{"1E-10", "1E+308"}
            << QStringList{farads, hertz,
                           "! 2 pi times the frequency is beyond the range of numbers this program can work with "
                           "(about 1E+308)."
                               + xcRefused};
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).");
        // A divisor above the range makes the reactance too small, not too large.
        QTest::newRow("a capacitive reactance too small")
            << "cr" << QStringList{"1E200", "1E200"}
            << QStringList{farads, hertz, "! The result" + tooSmall + xcRefused};
        // 2 pi f is only about 12.6 here, but times the capacitance it comes to about 2.3E+309 and
        // overflows. The true reactance is about 4.4E-310, below the limit of 2.2E-308, so the
        // result is called too small.
        QTest::newRow("the largest capacitance at 2 Hz: a reactance too small")
            << "cr" << QStringList{"1.7976931348623157E308", "2"}
            << QStringList{farads, hertz, "! The result" + tooSmall + xcRefused};
        // The divisor is about 6.3E-309, a subnormal double with fewer digits. Its reciprocal,
        // about 1.6E+308, still fits, but would be built on those lost digits, so the divisor is
        // named and no result is shown.
        QTest::newRow("a divisor below the normal doubles, its reciprocal in range")
            << "cr" << QStringList{"1E-300", "1E-9"}
            << QStringList{farads, hertz, "! 2 pi f times the capacitance" + tooSmall + xcRefused};
        QTest::newRow("an inductive reactance too small")
            << "ir" << QStringList{"1E-200", "1E-200"}
            << QStringList{henrys, hertz, "! The result" + tooSmall + xlRefused};
        // 1E-400 would become 0 as a double. Quoting the answer as too small avoids the message
        // that the frequency must not be zero.
        QTest::newRow("a frequency too small for a double is not called zero")
            << "cr" << QStringList{"1E-6", "1E-400"}
            << QStringList{farads, hertz, "! \"\u20681E-400\u2069\"" + tooSmall + xcRefused};
        QTest::newRow("an inductive reactance beyond range")
            << "ir" << QStringList{"1E200", "1E200"} << QStringList{henrys, hertz, beyond + xlRefused};
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QCOMPARE(transcriptOf(WindowClass::REACT, item, answers), shown);
    }

    // Guards the choice of pi in ir: 2 x 3.141592654 is 6.283185308, while the value of cr would
    // give 6.2831853.
    void inductiveUsesTheFinerTwoPiNotTheCoarse()
    {
        ScriptedDialogs dialogs;
        dialogs.answer({"1", "1"});
        shell::OpenWindow(WindowClass::REACT)->menuItem("ir")->trigger();
        const QString fine = common::NumberToText(2 * 3.141592654);
        const QString coarse = common::NumberToText(2 * 3.14159265);
        // If the number format dropped the digits in which the two values differ, the comparison
        // below could no longer tell them apart.
        QVERIFY(fine != coarse);
        QCOMPARE(dialogs.messages(), QStringList{"! " + fine + " | 64 | Inductive Reactance-Ohms"});
    }

    void layoutAndMenu()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::REACT);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(frameOf(*w),
                 QStringLiteral("REACTANCE TO ALTERNATING CURRENT | 359x369 | fixed size | no minimize box "
                                "| no maximize box"));
        // The client area holds no widgets at all; the menu is the way to the commands.
        QVERIFY(w->clientArea()->children().isEmpty());
        QCOMPARE(menuOutline(*w), (QStringList{
                                      "cx 1 Calculate",
                                      "  cr 1 Capacitive Reactance",
                                      "  ir 1 Inductive Reactance",
                                  }));
        saveShot(*w, QStringLiteral("REACT"));
    }

    void oneWindowFromTheMainWindowAndFromResonance()
    {
        forms::Form* main = shell::OpenWindow(WindowClass::ZOQMAIN);
        QTest::mouseClick(main->button("Command4"), Qt::LeftButton);
        forms::Form* react = shell::Instance(WindowClass::REACT);
        QVERIFY(react);
        // The window must have been active once already, so that the later wait shows it coming
        // back to the front from behind the resonance window.
        QVERIFY(QTest::qWaitForWindowActive(react));

        forms::Form* res = shell::OpenWindow(WindowClass::RES);
        QVERIFY(QTest::qWaitForWindowActive(res));
        QTest::mouseClick(res->button("Command2"), Qt::LeftButton);
        // Comparing the pointers shows that the button led to the existing window and did not
        // replace it.
        QCOMPARE(shell::Instance(WindowClass::REACT), react);
        QVERIFY(QTest::qWaitForWindowActive(react));  // brought to the front, not made anew

        int reactWindows = 0;
        // Instance() returns one window, so a second one could go unnoticed. Counting the
        // top-level widgets by object name would find it.
        for (QWidget* top : QApplication::topLevelWidgets())
            reactWindows += top->objectName() == QStringLiteral("REACT");
        QCOMPARE(reactWindows, 1);
    }
};

QTEST_MAIN(TestReactance)
#include "test_reactance.moc"
