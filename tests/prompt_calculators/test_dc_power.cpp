/*
 * Drives the Power window through its menu commands with scripted answers, compares everything the
 * user would be shown, then checks the frame, menu, focus and painted labels. A table row holds a
 * menu item, the typed answers and the expected transcript, and commands() runs one row at a time.
 * In a transcript, a line starting with "?" is a prompt with its title, and one starting with "!"
 * is a message with its icon number and title. The rows together fix an order of steps: both
 * prompts, then parsing, then the zero and range checks.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "forms/label.h"

#include <QAction>
#include <QtTest>

using shell::WindowClass;

class TestDcPower : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, passed or failed, so the
    // next one does not start with a window left open.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        // commands() fetches item, answers and shown, so the values of a row must keep that order
        // and those types.
        addTranscriptColumns();
        const QString volts = QStringLiteral("? Applied Voltage | Volts");
        const QString amps = QStringLiteral("? Current Drawn | Amperes");
        // The two commands word their voltage prompt differently. Transcripts are compared
        // exactly, so each row must use the constant of its own command.
        const QString volts2 = QStringLiteral("? Enter Applied Voltage | Volts");
        const QString ohms = QStringLiteral("? Enter Total Circuit Resistance | Ohms");
        QTest::newRow("12 V at 2 A is 24 W")
            << "BPF" << QStringList{"12", "2"} << QStringList{volts, amps, "! 24 | 64 | Power Consumption-Watts"};
        // The power here is the voltage squared over the resistance: 12 x 12 / 4 = 36.
        QTest::newRow("12 V over 4 ohms is 36 W")
            << "VR" << QStringList{"12", "4"} << QStringList{volts2, ohms, "! 36 | 64 | Total Power-Watts"};
        // Squaring drops the sign: -12 x -12 / 4 is 36 again, so a negative voltage is accepted.
        QTest::newRow("the voltage is squared")
            << "VR" << QStringList{"-12", "4"} << QStringList{volts2, ohms, "! 36 | 64 | Total Power-Watts"};
        QTest::newRow("no voltage, no power")
            << "VR" << QStringList{"0", "4"} << QStringList{volts2, ohms, "! 0 | 64 | Total Power-Watts"};
        QTest::newRow("scientific notation") << "BPF" << QStringList{"2.3E+2", "1E-1"}
                                             << QStringList{volts, amps, "! 23 | 64 | Power Consumption-Watts"};
        // The characters 2068 and 2069 are Unicode's first strong isolate and pop directional
        // isolate. Around the quoted answer they keep right-to-left input from reordering the
        // sentence. They have no visible shape but do count in the comparison.
        QTest::newRow("a prefix after the number is refused")
            << "BPF" << QStringList{"12", "2m"}
            << QStringList{
                   volts, amps,
                   "! \"\u20682m\u2069\" is not a number. The current must be a number, such as 4.7 or 4.7E+3. | 48 | "
                   "Power Consumption-Watts"};
        // A single prompt in the transcript shows that an empty answer ends the command before the
        // second dialog.
        QTest::newRow("cancel on the voltage ends it") << "BPF" << QStringList{""} << QStringList{volts};
        QTest::newRow("empty second answer shows nothing")
            << "VR" << QStringList{"12", ""} << QStringList{volts2, ohms};
        QTest::newRow("blanks are not empty: refused")
            << "BPF" << QStringList{"12", "  "}
            << QStringList{
                   volts, amps,
                   "! \"\u2068  \u2069\" is not a number. The current must be a number, such as 4.7 or 4.7E+3. | 48 | "
                   "Power Consumption-Watts"};
        // Parsing waits until both answers are in, so "12V" still leads to the resistance prompt
        // before it is refused.
        QTest::newRow("a bad voltage is met after both dialogs")
            << "VR" << QStringList{"12V", "4"}
            << QStringList{
                   volts2, ohms,
                   "! \"\u206812V\u2069\" is not a number. The voltage must be a number, such as 4.7 or 4.7E+3. | 48 | "
                   "Total Power-Watts"};
        QTest::newRow("zero resistance refused")
            << "VR" << QStringList{"12", "0"}
            << QStringList{volts2, ohms, "! The resistance must not be zero. | 48 | Total Power-Watts"};
        // 1E200 x 1E200 would be 1E+400, above the largest double of about 1.8E+308. The product
        // becomes infinite and has to be refused, not shown.
        QTest::newRow("a power beyond range refused")
            << "BPF" << QStringList{"1E200", "1E200"}
            << QStringList{
                   volts, amps,
                   "! The result is beyond the range of numbers this program can work with (about 1E+308). | 48 | "
                   "Power Consumption-Watts"};
        // 1E+200 V over 1E+200 ohms would be 1E+200 W: the square of the voltage is what is out of range.
        QTest::newRow("the square of the voltage beyond range is named, not the result")
            << "VR" << QStringList{"1E+200", "1E+200"}
            << QStringList{volts2, ohms,
                           "! The square of the voltage is beyond the range of numbers this program can work with "
                           "(about 1E+308). | 48 | Total Power-Watts"};
        // The text includes the title used by VR, so it fits rows of that command only.
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).")
                                 + QStringLiteral(" | 48 | Total Power-Watts");
        // 1E-200 squared is 1E-400, which a double rounds to 0. The power itself would be 1E-200,
        // a number in range, so the message names the square and not the result.
        QTest::newRow("the square of the voltage too small")
            << "VR" << QStringList{"1E-200", "1E-200"}
            << QStringList{volts2, ohms, "! The square of the voltage" + tooSmall};
        // Here the square is 1E-200 and in range. Dividing by 1E+300 leads to 1E-500, so this time
        // the result is named.
        QTest::newRow("a power below the normal doubles")
            << "VR" << QStringList{"1E-100", "1E+300"} << QStringList{volts2, ohms, "! The result" + tooSmall};
        // As a double 1E-400 becomes 0. The message about a zero resistance would be wrong for
        // what was typed, so the answer is quoted as too small instead.
        QTest::newRow("a resistance too small for a double is not called zero")
            << "VR" << QStringList{"12", "1E-400"} << QStringList{volts2, ohms, "! \"\u20681E-400\u2069\"" + tooSmall};
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        // The whole list is compared, so a missing, extra or reordered dialog fails the row just
        // as a wrong text does.
        QCOMPARE(transcriptOf(WindowClass::Pow, item, answers), shown);
    }

    void layoutAndMenu()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::Pow);
        QCOMPARE(frameOf(*w), QStringLiteral("Power | 442x169 | fixed size | no minimize box | no maximize box"));
        QCOMPARE(menuOutline(*w), (QStringList{
                                      "cp2 2 Calculate",
                                      "  BPF 4 Basic Power Formula",
                                      "  VR 4 Voltage/Resistance Method",
                                  }));
    }

    void nothingTakesTheFocus()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::Pow);
        // Before the window is active focusWidget() may be null, and the check below would pass
        // without proving anything.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(!focus || !w->clientArea()->isAncestorOf(focus));
    }

    void labelsWrapAndStack()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::Pow);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->label("Label1")->wrappedLines().size(), 3);
        QCOMPARE(w->label("Label2")->wrappedLines(), QStringList{"P=I x E"});
        const QStringList clauses = w->label("Label3")->wrappedLines();
        QCOMPARE(clauses.size(), 3);
        QVERIFY(clauses[0].startsWith(QStringLiteral("Where: P=Power in Watts")));
        QCOMPARE(clauses[1].trimmed(), QStringLiteral("I=Current in Amps"));
        QCOMPARE(clauses[2].trimmed(), QStringLiteral("E=Voltage in Volts"));
        // The clauses above are trimmed before comparing, so this length is what pins the padding
        // inside the text.
        QCOMPARE(w->label("Label3")->text().size(), 86);

        // Label3 on top, then Label2, then Label1: the red formula is never covered by Label1's white.
        const QObjectList stack = w->clientArea()->children();
        // Qt paints sibling widgets in the order of children(), the last one on top, so a higher
        // index is nearer the viewer.
        QVERIFY(stack.indexOf(w->label("Label1")) < stack.indexOf(w->label("Label2")));
        QVERIFY(stack.indexOf(w->label("Label2")) < stack.indexOf(w->label("Label3")));
        const QImage shot = grabClient(*w);
        // Counts pixels with red above 200 and green below 90. White fails the green limit and
        // black the red one, so only the formula's colour adds to the sum.
        int red = 0;
        for (int y = 72; y < 81; ++y) {  // where Label1's box overlaps Label2's
            for (int x = 112; x < 225; ++x)
                red += shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 90;
        }
        QVERIFY(red > 0);
        saveShot(*w, QStringLiteral("Pow"));
    }
};

QTEST_MAIN(TestDcPower)
#include "test_dc_power.moc"
