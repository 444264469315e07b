/*
 * Replays the two calculator commands of the TC window with scripted answers and compares
 * everything they show, then checks the window's frame, menu and empty client area. Each data row
 * holds a menu item, the answers to give and the expected transcript; commands() passes the first
 * two to transcriptOf() and compares the lists whole, so order and number of dialogs count too. In
 * a transcript a question starts with ? and a message with !, and both questions come before the
 * message.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QAction>
#include <QtTest>

using shell::WindowClass;

class TestTimeConstant : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each data row too, also when a check failed, so no window is left
    // open for the next one.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        // Has to come before the first newRow(): the columns must exist before values are streamed
        // into them.
        addTranscriptColumns();
        // No title of their own: both dialogs are captioned with the application title.
        const QString ohms = QStringLiteral("? Value of Resistor in OHMS | ZOQ");
        const QString farads = QStringLiteral("? Value of Capacitor in FARADS | ZOQ");
        const QString henrys = QStringLiteral("? Value of Inductor in HENRYS | ZOQ");
        // Results carry 64 and refusals 48, so the right text in the wrong kind of message still
        // fails.
        const QString seconds = QStringLiteral(" | 64 | Time Constant in SECONDS");
        const QString refused = QStringLiteral(" | 48 | Time Constant in SECONDS");
        const QString rule = QStringLiteral(" must be a number, such as 4.7 or 4.7E+3.");

        QTest::newRow("RC: 100 ohms with 0.02 F is 2 s")
            << "rc" << QStringList{"100", "0.02"} << QStringList{ohms, farads, "! 2" + seconds};
        QTest::newRow("RL: 2 H over 4 ohms is 0.5 s")
            << "ri" << QStringList{"4", "2"} << QStringList{ohms, henrys, "! 0.5" + seconds};
        QTest::newRow("scientific notation: 2E+3 ohms with 1E-4 F is 0.2 s")
            << "rc" << QStringList{"2E+3", "1E-4"} << QStringList{ohms, farads, "! 0.2" + seconds};
        // 10 / 1E+3 = 0.01, whereas a product would show 10000.
        QTest::newRow("RL divides, it does not multiply")
            << "ri" << QStringList{"1E+3", "10"} << QStringList{ohms, henrys, "! 0.01" + seconds};
        // 100 * 0 = 0 is a proper answer here; the zero resistance further down is refused because
        // it would be the divisor.
        QTest::newRow("no capacitance, no delay")
            << "rc" << QStringList{"100", "0"} << QStringList{ohms, farads, "! 0" + seconds};

        // Cancel does not end the command: the second dialog is still shown, then the empty
        // answer is refused.
        QTest::newRow("cancel on the resistance still asks the capacitance")
            << "rc" << QStringList{"", "0.02"}
            << QStringList{ohms, farads, "! No value was entered for the resistance. The resistance" + rule + refused};
        QTest::newRow("cancel on both names the resistance first")
            << "ri" << QStringList{"", ""}
            << QStringList{ohms, henrys, "! No value was entered for the resistance. The resistance" + rule + refused};
        QTest::newRow("cancel on the inductance is refused")
            << "ri" << QStringList{"4", ""}
            << QStringList{ohms, henrys, "! No value was entered for the inductance. The inductance" + rule + refused};
        QTest::newRow("a bad capacitance is refused")
            << "rc" << QStringList{"100", "2 farads"}
            << QStringList{ohms, farads,
                           "! \"\u20682 farads\u2069\" is not a number. The capacitance" + rule + refused};
        QTest::newRow("RL with no resistance is refused")
            << "ri" << QStringList{"0", "2"}
            << QStringList{ohms, henrys, "! The resistance must not be zero." + refused};
        // Both answers fit a double, but their product 1E400 does not.
        QTest::newRow("a time constant beyond range is refused")
            << "rc" << QStringList{"1E200", "1E200"}
            << QStringList{ohms, farads,
                           "! The result is beyond the range of numbers this program can work with (about 1E+308)."
                               + refused};
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).")
                                 + refused;
        // The product 1E-400 would round to 0 in a double, so the message blames the result; in
        // the next row the answer itself is too small and is quoted.
        QTest::newRow("a time constant that vanishes is too small, not 0")
            << "rc" << QStringList{"1E-200", "1E-200"} << QStringList{ohms, farads, "! The result" + tooSmall};
        QTest::newRow("a resistance too small for a double is not called zero")
            << "ri" << QStringList{"1E-400", "2"} << QStringList{ohms, henrys, "! \"\u20681E-400\u2069\"" + tooSmall};
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QCOMPARE(transcriptOf(WindowClass::TC, item, answers), shown);
    }

    void layoutAndMenu()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::TC);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(frameOf(*w),
                 QStringLiteral("TIME CONSTANT FORMULAS | 449x386 | fixed size | no minimize box | no maximize box"));
        QVERIFY(w->clientArea()->children().isEmpty());
        QCOMPARE(menuOutline(*w), (QStringList{
                                      "ct 1 Calculate",
                                      "  rc 2 Resistor/Capacitor",
                                      "  ri 3 Resistor/Inductor",
                                  }));
        saveShot(*w, QStringLiteral("TC"));
    }
};

QTEST_MAIN(TestTimeConstant)
#include "test_time_constant.moc"
