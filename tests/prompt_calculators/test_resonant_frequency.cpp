/*
 * Tests the resonant frequency window: its single calculation, its Calculate entry on the menu
 * bar, and the button that leads to the reactance window. The expected frequency is 1 / (2 pi x
 * the square root of the product of both answers). The calculation rows pair typed answers with
 * the transcript of prompts and messages they must produce, and calculate() plays them through
 * ScriptedDialogs. The last tests use real clicks and keys, and so wait for an active window where
 * focus matters, and follow both windows as they open and close.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "common/numbers.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using shell::WindowClass;

class TestResonantFrequency : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well, so a reactance window opened by one key row cannot satisfy
    // the check of the next.
    void cleanup() { closeAllWindows(); }

    void calculate_data()
    {
        // There is no column for the menu item, because this window has one command, CRES, which
        // calculate() names itself.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shown");
        const QString farads = QStringLiteral("? VALUE OF CAP IN FARADS | ZOQ");
        const QString henrys = QStringLiteral("? VALUE OF INDUCTOR IN HENRYS | ZOQ");
        const QString hz = QStringLiteral(" | 64 | RESONANT FREQUENCY-hz");
        const QString refused = QStringLiteral(" | 48 | RESONANT FREQUENCY-hz");
        // Both expected values use the program's formatter and 2 x 3.14159265, since a finer pi
        // would change the last digits of the text.
        const QString oneOverTwoPi = common::NumberToText(1 / (2 * 3.14159265));
        const QString twiceThat = common::NumberToText(2 / (2 * 3.14159265));

        QTest::newRow("1 F with 1 H resonates at 1 over 2 pi")
            << QStringList{"1", "1"} << QStringList{farads, henrys, "! " + oneOverTwoPi + hz};
        QTest::newRow("0.25 F with 1 H: the root is 0.5, so twice that")
            << QStringList{"0.25", "1"} << QStringList{farads, henrys, "! " + twiceThat + hz};
        QTest::newRow("1 F with 0.25 H: the same, the product does not care")
            << QStringList{"1", "0.25"} << QStringList{farads, henrys, "! " + twiceThat + hz};
        // -0.25 x -1 is 0.25, whose root is 0.5. Negative answers are thus allowed as long as
        // their signs agree.
        QTest::newRow("both negative: the product is positive")
            << QStringList{"-0.25", "-1"} << QStringList{farads, henrys, "! " + twiceThat + hz};
        // The product is 1E-9 and its root about 3.16E-5; times 2 pi that is about 1.99E-4, and
        // the reciprocal is about 5033 Hz.
        QTest::newRow("100 nF with 10 mH is about 5 kHz")
            << QStringList{"1E-7", "1E-2"} << QStringList{farads, henrys, "! 5032.92121619965" + hz};

        QTest::newRow("cancel on the capacitance ends it before the inductance")
            << QStringList{""} << QStringList{farads};
        QTest::newRow("cancel on the inductance shows nothing") << QStringList{"1", ""} << QStringList{farads, henrys};
        QTest::newRow("blanks are not empty: refused")
            << QStringList{"1", " "}
            << QStringList{
                   farads, henrys,
                   "! \"\u2068 \u2069\" is not a number. The inductance must be a number, such as 4.7 or 4.7E+3."
                       + refused};
        // The capacitance is the first answer, but the prompt for the inductance still comes
        // before the refusal.
        QTest::newRow("a bad capacitance is met after both dialogs")
            << QStringList{"cap", "1"}
            << QStringList{
                   farads, henrys,
                   "! \"\u2068cap\u2069\" is not a number. The capacitance must be a number, such as 4.7 or 4.7E+3."
                       + refused};
        QTest::newRow("values of opposite sign have no root")
            << QStringList{"-1", "1"}
            << QStringList{farads, henrys,
                           "! The capacitance and the inductance must have the same sign: a negative product has no "
                           "square root."
                               + refused};
        // The answers are tested for zero one by one. A test of the product alone could not say
        // which of them was zero.
        QTest::newRow("zero capacitance leaves no divisor, and only it is named")
            << QStringList{"0", "1"} << QStringList{farads, henrys, "! The capacitance must not be zero." + refused};
        // The test for zero has to come before the one for signs: the answers -1 and 0 do not
        // share a sign either, and that message would mislead.
        QTest::newRow("zero with a negative value is still zero, not a sign fault")
            << QStringList{"-1", "0"} << QStringList{farads, henrys, "! The inductance must not be zero." + refused};
        // 1E200 F with 1E200 H would resonate at 1.6E-201 Hz, a number the program holds: the
        // product is what is out of range.
        const QString product = QStringLiteral("! The product of the inductance and the capacitance");
        QTest::newRow("a product beyond range is named, not the result")
            << QStringList{"1E200", "1E200"}
            << QStringList{farads, henrys,
                           product + " is beyond the range of numbers this program can work with (about 1E+308)."
                               + refused};
        const QString tooSmall = QStringLiteral(" is too small for this program to work with (below about 2.2E-308).");
        // 1E-400 rounds to 0 as a double, yet neither answer is 0. The frequency would be about
        // 1.6E+199 Hz, which fits, so the product is named as the part that is too small.
        QTest::newRow("a product that vanishes is too small, not zero")
            << QStringList{"1E-200", "1E-200"} << QStringList{farads, henrys, product + tooSmall + refused};
        // 3E-162 x 3E-162 is 9E-324, one digit left: the frequency would be 4.6 % off.
        QTest::newRow("a product below the normal doubles is too small")
            << QStringList{"3E-162", "3E-162"} << QStringList{farads, henrys, product + tooSmall + refused};
        // Here the answer itself does not fit a double, so it is quoted and the product is never
        // blamed.
        QTest::newRow("a capacitance too small for a double is not called zero")
            << QStringList{"1E-400", "1"}
            << QStringList{farads, henrys, "! \"\u20681E-400\u2069\"" + tooSmall + refused};
    }

    void calculate()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        ScriptedDialogs dialogs;
        // The answers must be queued before the trigger, since the transcript is read straight
        // after it and the command has to be finished by then.
        dialogs.answer(answers);
        shell::OpenWindow(WindowClass::RES)->menuItem("CRES")->trigger();
        QCOMPARE(dialogs.transcript, shown);
    }

    void oneClickOnCalculateStartsTheCommand()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::RES);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The entry stands on the menu bar itself, with no items indented below it, so there is no
        // menu to open first.
        QCOMPARE(menuOutline(*w), QStringList{"CRES 2 Calculate (runs at once)"});
        QAction* calculate = w->menuItem("CRES");

        ScriptedDialogs dialogs;
        dialogs.answer({"1", "1"});
        // actionGeometry() is in the coordinates of the menu bar, which is also the widget
        // clicked, so its centre can be used as it is.
        QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(calculate).center());
        // Two prompts and one message mean that the click ran the command exactly once, not on
        // both press and release.
        QCOMPARE(dialogs.prompts(), 2);
        QCOMPARE(dialogs.messages().size(), 1);
    }

    void layoutAndReactanceButton()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::RES);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(frameOf(*w),
                 QStringLiteral("RESONANT FREQUENCY | 375x301 | fixed size | no minimize box | no maximize box"));

        QPushButton* reactance = w->button("Command2");
        QVERIFY(reactance);
        QCOMPARE(reactance->text(), QStringLiteral("Reactance"));
        QCOMPARE(reactance->geometry(), QRect(24, 176, 97, 25));
        // The face of the button takes the window's Base colour and not the usual Button colour.
        QCOMPARE(reactance->palette().color(QPalette::Button), w->palette().color(QPalette::Base));
        QCOMPARE(reactance->font(), w->font());
        // A default button would react to Enter even without the focus, and that would defeat the
        // key tests below.
        QVERIFY(!reactance->isDefault() && !reactance->autoDefault());
        QCOMPARE(QApplication::focusWidget(), reactance);  // the only control has the focus
        saveShot(*w, QStringLiteral("RES"));
    }

    // No button is a default button, so a key presses only the button that has the focus.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        forms::Form* res = shell::OpenWindow(WindowClass::RES);
        QVERIFY(QTest::qWaitForWindowActive(res));
        QCOMPARE(QApplication::focusWidget(), res->button("Command2"));
        // A real keypad sends Key_Enter together with the keypad modifier, so the test does the
        // same; the other two keys come without one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The instance exists only if the key pressed the button, as nothing else in this test
        // opens the reactance window.
        QVERIFY(shell::Instance(WindowClass::REACT));
    }

    void reactanceOpensTheReactanceWindowAndBothStayOpen()
    {
        forms::Form* res = shell::OpenWindow(WindowClass::RES);
        QTest::mouseClick(res->button("Command2"), Qt::LeftButton);
        forms::Form* react = shell::Instance(WindowClass::REACT);
        QVERIFY(react);
        QVERIFY(QTest::qWaitForWindowActive(react));
        QVERIFY(res->isVisible());

        // Neither window owns the other: each closes on its own.
        QVERIFY(res->close());
        // A deferred deletion is a posted event that waits for the event loop. Delivering it here
        // lets the next line see at once that the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell::Instance(WindowClass::RES));
        QCOMPARE(shell::Instance(WindowClass::REACT), react);
        QVERIFY(react->isVisible());

        // The old pointer is dead after the deletion, so it is replaced by that of a new window.
        // Then the reverse order is tried: reactance closes and resonance must stay.
        res = shell::OpenWindow(WindowClass::RES);
        QVERIFY(react->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell::Instance(WindowClass::REACT));
        QCOMPARE(shell::Instance(WindowClass::RES), res);
        QVERIFY(res->isVisible());
    }
};

QTEST_MAIN(TestResonantFrequency)
#include "test_resonant_frequency.moc"
