/*
 * Opens the program's windows through the shell and checks their look, their links to each other
 * and what remains once they close, using mouse clicks, keys, menu triggers and accessibility
 * presses. The tests share the shell's record of open windows: OpenWindow fills it, Instance reads
 * it and gives null for a window that is not open, and cleanup empties it after each test. Closed
 * windows leave that record at once but are deleted later, so several tests deliver the deferred
 * deletions themselves. The dialog tests give RealDialogs a callback that answers or interrupts
 * each dialog while the menu command that asked is still running.
 */
#include "support/real_dialogs.h"
#include "support/window_test.h"

#include "forms/label.h"
#include "forms/picture_area.h"
#include "pictures/photographs.h"
#include "shell/identity.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using shell::WindowClass;

namespace {

// A screen reader's Press, as AT-SPI sends it, on a push button or a menu item.
void pressByAccessibility(QObject* target)
{
    // A button has an accessible interface of its own. A menu item is an action and not a widget,
    // so its interface is looked for among the children of the menu that shows it.
    QAccessibleInterface* iface = nullptr;
    if (auto* action = qobject_cast<QAction*>(target)) {
        // An action may be attached to other objects than menus. For those menu stays null, and
        // the loop's condition ends it before the first step.
        for (QObject* shownIn : action->associatedObjects()) {
            QAccessibleInterface* menu = qobject_cast<QMenu*>(shownIn) ? QAccessible::queryAccessibleInterface(shownIn)
                                                                       : nullptr;
            for (int i = 0; menu && i < menu->childCount(); ++i) {
                if (menu->child(i)->object() == action)
                    iface = menu->child(i);
            }
        }
    } else {
        iface = QAccessible::queryAccessibleInterface(target);
    }
    // A failed QVERIFY leaves this helper only, not the test that called it: the failure is
    // recorded and the caller goes on.
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The answers of OLAW's "E and R Known": 12 volts, 4 ohms, then the message.
const QString kErkAnswers[] = {QStringLiteral("12"), QStringLiteral("4"), QString()};

}  // namespace

class TestShell : public QObject {
    Q_OBJECT

private:
    forms::Form* openMain() { return shell::OpenWindow(WindowClass::ZOQMAIN); }
    // The main window has to be open when this is called, since Instance gives null otherwise. The
    // button is looked up anew at each call, so no pointer outlives its window.
    QPushButton* mainButton(const char* name) { return shell::Instance(WindowClass::ZOQMAIN)->button(name); }

private Q_SLOTS:
    // Qt Test calls this after each test and each data row, also after a failed one, so the next
    // starts without windows.
    void cleanup() { closeAllWindows(); }

    void startsWithTheMainWindowOnly()
    {
        forms::Form* main = openMain();
        // The focus widget is asked of the application, not of the window, so it can be relied on
        // only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->windowTitle(), QStringLiteral("Quorbel for Windows 95/NT Ver 2.0"));
        // The registry lists the window classes, so a class added there is covered without a
        // change here.
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry()) {
            if (entry.windowClass != WindowClass::ZOQMAIN)
                QVERIFY2(!shell::Instance(entry.windowClass), entry.className);
        }
        QCOMPARE(QApplication::focusWidget(), mainButton("Command1"));
    }

    void mainWindowGeometry()
    {
        forms::Form* main = openMain();
        QCOMPARE(frameOf(*main), QStringLiteral("Quorbel for Windows 95/NT Ver 2.0 | 478x380 | fixed size | "
                                                "minimize box | no maximize box"));
        // Fifteen twips make one pixel here: 375 / 15 = 25 and 915 / 15 = 61.
        QCOMPARE(main->clientArea()->mapToGlobal(QPoint(0, 0)),
                 QPoint(25, 61));  // 375, 915 twips: the menu bar lies above
        QCOMPARE(mainButton("Command11")->geometry(), QRect(16, 128, 217, 25));
        QCOMPARE(mainButton("Command13")->geometry(), QRect(192, 328, 89, 25));
        QCOMPARE(main->pictureArea("Picture1")->geometry(), QRect(16, 24, 201, 81));
        QCOMPARE(menuOutline(*main), QStringList{"san 1 Scientific Notation (runs at once)"});
    }

    void tabOrderIsTheStoredOneNotTheRows()
    {
        forms::Form* main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Focus starts on Command1, which stands last in the list, so the fourteen steps lead once
        // round the whole ring and back. The button at the top left, Command11, comes tenth, which
        // is what sets this order apart from the rows on the screen.
        const QStringList expected = {"Command3",  "Command2",  "Command4", "Command5",  "Command6",
                                      "Command7",  "Command8",  "Command9", "Command10", "Command11",
                                      "Command12", "Command13", "Picture1", "Command1"};
        for (const QString& name : expected) {
            // The key goes to whatever holds the focus now, so each step starts where the last one
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    // Two columns of six, rows 480 twips apart, and "Exit" alone below them; each caption as it
    // stands, trailing spaces included.
    void buttonsStandInTwoColumnsOfSix_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("windowColour");  // background 0x80000005, or the platform's button face
        const struct {
            const char* button;
            int left;
            int top;
            const char* caption;
            bool windowColour;
        } rows[] = {
            {"Command11", 240, 1920, "Ohm's Law", false},
            {"Command1", 3720, 1920, "Series/Parallel Resistance ", true},
            {"Command3", 240, 2400, "Series/Parallel Capacitance ", true},
            {"Command9", 3720, 2400, "Resistor Color Code", true},
            {"Command7", 240, 2880, "RC/RL Time Constants", true},
            {"Command2", 3720, 2880, "Series/Parallel Inductance", true},
            {"Command6", 240, 3360, "Basic Impedance", true},
            {"Command4", 3720, 3360, "Inductive/Capacitive Reactance", true},
            {"Command5", 240, 3840, "Resonant Frequency", true},
            {"Command12", 3720, 3840, "DC Power", false},
            {"Command8", 240, 4320, "Wavelength/Single Wire Antennas", true},
            {"Command10", 3720, 4320, "AC Value Converter", true},
        };
        // Places are stored in twips and divided by 15: 3720, 1920 becomes 248, 128. Rows 480
        // twips apart lie 32 pixels apart, which leaves 7 pixels between buttons 25 high.
        for (const auto& r : rows) {
            QTest::newRow(r.caption) << QString::fromUtf8(r.button) << QRect(r.left / 15, r.top / 15, 217, 25)
                                     << QString::fromUtf8(r.caption) << r.windowColour;
        }
        // "Exit" is written out by itself because its width, 89, differs from the 217 that the
        // loop gives to the others.
        QTest::newRow("Exit") << "Command13" << QRect(192, 328, 89, 25) << "Exit" << false;
    }

    void buttonsStandInTwoColumnsOfSix()
    {
        QFETCH(QString, button);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(bool, windowColour);
        openMain();
        QPushButton* b = mainButton(button.toUtf8().constData());
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->geometry(), place);
        QCOMPARE(b->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(b->font().pointSizeF(), 8.25);
        QVERIFY(b->font().bold() && !b->font().italic());
        // The expected face comes from the application's palettes and not from fixed numbers, so
        // it holds under any platform theme. In the second case it is the default palette for this
        // kind of widget, since the button's own would be compared with itself.
        const QColor face = b->palette().color(QPalette::Button);
        if (windowColour)
            QCOMPARE(face, QApplication::palette().color(QPalette::Base));
        else
            QCOMPARE(face, QApplication::palette(b).color(QPalette::Button));
    }

    // 201 x 81 pixels: the top 81 rows of the 200 x 85 photograph, and white in the last column.
    void photographStandsInThePictureArea()
    {
        forms::Form* main = openMain();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The photograph is converted to a format without alpha, so that pixel() returns opaque
        // values that can be compared with the screen shot.
        const QImage photograph = pictures::InstrumentPhotograph(1.0).convertToFormat(QImage::Format_RGB32);
        const QImage shot = grabClient(*main);
        const QPoint origin = main->pictureArea("Picture1")->geometry().topLeft();
        // The points include (199, 80), the last column of the photograph and the last row that
        // the area shows, where a scaled or shifted picture would most likely give itself away.
        for (const QPoint p : {QPoint(0, 0), QPoint(40, 30), QPoint(150, 20), QPoint(199, 80), QPoint(100, 80)})
            QCOMPARE(shot.pixel(origin + p), photograph.pixel(p));
        // Columns count from 0, so the photograph's 200 columns end at 199 and column 200 is the
        // area's own ground.
        for (int y = 0; y < 81; ++y)
            QCOMPARE(shot.pixelColor(origin + QPoint(200, y)), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(origin + QPoint(100, 81)), QColor(0xE0, 0xE0, 0xE0));  // the window below it
    }

    void headingIsRedOnTheWindowsGrey()
    {
        forms::Form* main = openMain();
        forms::Label* heading = main->label("Label2");
        QCOMPARE(heading->text(), QStringLiteral("Basic Quorbel "));
        QVERIFY(heading->height() >= 2 * heading->fontMetrics().height());  // room for two lines
        const QImage shot = grabClient(*main);
        const QRect box = heading->geometry();
        // The colour check inside the loop does not ask that letters are there at all. This flag
        // does: at least one pixel must be pure red, not just a blend at a letter's edge.
        bool red = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(inkOnGround(c, QColor(0xE0, 0xE0, 0xE0), Qt::red), "only grey and red letters");
                red = red || c == QColor(255, 0, 0);
            }
        }
        QVERIFY(red);
        saveShot(*main, QStringLiteral("ZOQMAIN"));
    }

    void mainButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        // The window class travels through the table as a number and is cast back by the test.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Ohm's Law") << "Command11" << int(WindowClass::OLAW) << "OHM'S LAW FOR DC";
        QTest::newRow("resistance") << "Command1" << int(WindowClass::resist) << "TOTAL RESISTANCE";
        QTest::newRow("capacitance") << "Command3" << int(WindowClass::CAP) << "TOTAL CAPACITANCE";
        QTest::newRow("colour code") << "Command9" << int(WindowClass::color) << "Resistor Color Code";
        QTest::newRow("time constants") << "Command7" << int(WindowClass::TC) << "TIME CONSTANT FORMULAS";
        QTest::newRow("inductance") << "Command2" << int(WindowClass::IND) << "TOTAL INDUCTANCE";
        QTest::newRow("impedance") << "Command6" << int(WindowClass::IMPED) << "BASIC IMPEDANCE";
        QTest::newRow("reactance") << "Command4" << int(WindowClass::REACT) << "REACTANCE TO ALTERNATING CURRENT";
        QTest::newRow("resonance") << "Command5" << int(WindowClass::RES) << "RESONANT FREQUENCY";
        QTest::newRow("DC power") << "Command12" << int(WindowClass::Pow) << "Power";
        QTest::newRow("wavelength") << "Command8" << int(WindowClass::wave) << "FREQUENCY AND WAVELENGTH";
        QTest::newRow("AC converter") << "Command10" << int(WindowClass::ac) << "AC VALUE CONVERTER";
    }

    void mainButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(int, window);
        QFETCH(QString, caption);
        openMain();
        QTest::mouseClick(mainButton(button.toUtf8().constData()), Qt::LeftButton);
        forms::Form* opened = shell::Instance(WindowClass(window));
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), caption);
        // Activation comes from the window system some time after the click, so it is waited for,
        // while the window itself must exist and be visible at once.
        QVERIFY(QTest::qWaitForWindowActive(opened));
        // A modal window would block the main window, from which further windows are opened.
        QVERIFY(!opened->isModal());
    }

    void scientificNotationItemOpensHelp()
    {
        openMain()->menuItem("san")->trigger();
        QVERIFY(shell::Instance(WindowClass::sn));
        QCOMPARE(shell::Instance(WindowClass::sn)->windowTitle(), QStringLiteral("Scientific Notation"));
    }

    void openingTwiceKeepsOneInstanceAndItsContents()
    {
        openMain();
        QTest::mouseClick(mainButton("Command12"), Qt::LeftButton);
        forms::Form* first = shell::Instance(WindowClass::Pow);
        first->label("Label2")->setText(QStringLiteral("changed"));
        // Opening the main window again must not build a second one either, for the next click
        // looks up its button through the same instance.
        shell::OpenWindow(WindowClass::ZOQMAIN);
        QTest::mouseClick(mainButton("Command12"), Qt::LeftButton);
        QCOMPARE(shell::Instance(WindowClass::Pow), first);
        QCOMPARE(first->label("Label2")->text(), QStringLiteral("changed"));
        QVERIFY(QTest::qWaitForWindowActive(first));
    }

    void closedWindowOpensAfresh()
    {
        forms::Form* first = shell::OpenWindow(WindowClass::Pow);
        first->label("Label2")->setText(QStringLiteral("changed"));
        QVERIFY(first->close());
        // close() leaves the deletion to an event. Delivering the deferred deletions here carries
        // it out without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell::Instance(WindowClass::Pow));
        forms::Form* second = shell::OpenWindow(WindowClass::Pow);
        QCOMPARE(second->label("Label2")->text(), QStringLiteral("P=I x E"));
    }

    // Closing destroys the instance at once as far as the program can tell: an opening right
    // after the close, before the event loop has run, builds a new window that stays.
    void anOpeningRightAfterTheCloseBuildsAFreshWindow()
    {
        forms::Form* first = shell::OpenWindow(WindowClass::Pow);
        first->label("Label2")->setText(QStringLiteral("changed"));
        QVERIFY(first->close());
        QVERIFY(!shell::Instance(WindowClass::Pow));
        forms::Form* second = shell::OpenWindow(WindowClass::Pow);
        QCOMPARE(second->label("Label2")->text(), QStringLiteral("P=I x E"));
        // The first window is really deleted only now, when the second has already taken its
        // place. Its going must not remove the new window's entry, which the next check would show
        // as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shell::Instance(WindowClass::Pow), second);
        QVERIFY(second->isVisible());
        QCOMPARE(second->label("Label2")->text(), QStringLiteral("P=I x E"));
    }

    void reactanceIsOneWindowFromEveryButton()
    {
        openMain();
        QTest::mouseClick(mainButton("Command4"), Qt::LeftButton);
        forms::Form* react = shell::Instance(WindowClass::REACT);
        // RES and IMPED each have a button of their own for this window. Both have to find the
        // instance opened from the main window, not build another.
        QTest::mouseClick(shell::OpenWindow(WindowClass::RES)->button("Command2"), Qt::LeftButton);
        QTest::mouseClick(shell::OpenWindow(WindowClass::IMPED)->button("Command1"), Qt::LeftButton);
        QCOMPARE(shell::Instance(WindowClass::REACT), react);
        QVERIFY(QTest::qWaitForWindowActive(react));
    }

    void closingTheMainWindowLeavesTheOthersWorking()
    {
        openMain();
        QTest::mouseClick(mainButton("Command6"), Qt::LeftButton);
        QVERIFY(shell::Instance(WindowClass::ZOQMAIN)->close());
        // The main window is deleted in full before IMPED is used, so anything IMPED still needed
        // from it would fail from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell::Instance(WindowClass::ZOQMAIN));
        forms::Form* imped = shell::Instance(WindowClass::IMPED);
        imped->menuItem("iri")->trigger();
        QVERIFY(shell::Instance(WindowClass::IMPEDRI));
        QVERIFY(imped->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shell::Instance(WindowClass::IMPEDRI));  // not owned by the window that opened it

        // Closing the last window ends the program's event loop; a watchdog would end it with 7.
        QTimer::singleShot(0, qApp, [] { shell::Instance(WindowClass::IMPEDRI)->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        // The close has to take place inside the loop, which is why a timer set beforehand does
        // it: the timer fires on the loop's first turn, and the loop then ends with 0.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void exitClosesEverythingAtOnce()
    {
        openMain();
        // Four more windows are opened first, so that "Exit" has more to close than the one it
        // stands in.
        for (const char* b : {"Command1", "Command6", "Command10", "Command12"})
            QTest::mouseClick(mainButton(b), Qt::LeftButton);
        QTest::mouseClick(mainButton("Command13"), Qt::LeftButton);
        // No events are processed between the click and this check, so the instances must be gone
        // by the time the click returns.
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry())
            QVERIFY2(!shell::Instance(entry.windowClass), entry.className);
        // Closed windows may still be waiting for their deferred deletion and so be listed as
        // top-level widgets. It is enough then that none of them is active.
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
    }

    // "Exit" itself ends the event loop, not the closing of the last window that follows from it.
    void exitEndsTheProgram()
    {
        openMain();
        for (const char* b : {"Command11", "Command9"})
            QTest::mouseClick(mainButton(b), Qt::LeftButton);
        // With quitting on the last close switched off, closing the windows cannot end the loop. A
        // result of 0 can then come from "Exit" alone, and the watchdog's 7 tells that it did not
        // end the loop.
        QApplication::setQuitOnLastWindowClosed(false);
        QTimer::singleShot(0, qApp, [this] { QTest::mouseClick(mainButton("Command13"), Qt::LeftButton); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        const int code = QCoreApplication::exec();
        // The setting is restored before the result is compared, because a failed QCOMPARE returns
        // at once and would leave it switched off for the tests that follow.
        QApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(code, 0);
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry())
            QVERIFY2(!shell::Instance(entry.windowClass), entry.className);
    }

    // Every dialog of a command, not only the first, is the asking window's: transient for it
    // and centred on it; afterwards that window is active again with its focus where it was.
    void dialogsBelongToTheWindowThatAsked()
    {
        openMain();
        forms::Form* olaw = shell::OpenWindow(WindowClass::OLAW);
        QVERIFY(QTest::qWaitForWindowActive(olaw));
        // The focus is noted before the command runs, to be compared once the last dialog has
        // gone.
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, olaw->pictureArea("Picture1"));
        QStringList seen;
        // The callback runs once per dialog, with i counting from 0, while the trigger below has
        // not yet returned. The dialog is alive only during that time, so its owner and place are
        // written down as text and compared afterwards.
        RealDialogs dialogs([&](QDialog* d, int i) {
            const QPoint offCentre = d->geometry().center() - olaw->geometry().center();
            const auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
            // A few pixels off are allowed, counted as the sum of both directions: 2 across and 1
            // down makes 3 and passes, 2 and 2 makes 4 and fails.
            seen << QStringLiteral("%1 owned %2 transient %3 centred %4")
                        .arg(d->windowTitle(), yes(d->parentWidget() == olaw),
                             yes(d->windowHandle()->transientParent() == olaw->windowHandle()),
                             yes(offCentre.manhattanLength() <= 3));
            RealDialogs::accept(d, kErkAnswers[i]);
        });
        olaw->menuItem("erk")->trigger();
        QCOMPARE(seen,
                 (QStringList{"VOLTS owned yes transient yes centred yes", "OHMS owned yes transient yes centred yes",
                              "AMPERES owned yes transient yes centred yes"}));
        // The window system hands activation back after the dialog has closed, so this is retried
        // for a while. The focus is compared after it, since there is none to ask for while no
        // window is active.
        QTRY_COMPARE(QApplication::activeWindow(), olaw);
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // While a dialog is up a screen reader's Press reaches no button or menu item behind it: the
    // command that asked runs to its end and nothing else has happened.
    void nothingActsBehindADialog_data()
    {
        QTest::addColumn<int>("during");  // the dialog of "E and R Known" that is up
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("Exit while VOLTS asks") << 0 << int(WindowClass::ZOQMAIN) << "Command13";
        QTest::newRow("Exit while AMPERES shows") << 2 << int(WindowClass::ZOQMAIN) << "Command13";
        QTest::newRow("IMPED's Resistor/Inductor while VOLTS asks") << 0 << int(WindowClass::IMPED) << "iri";
        QTest::newRow("Ohm's Law while OHMS asks") << 1 << int(WindowClass::ZOQMAIN) << "Command11";
    }
    void nothingActsBehindADialog()
    {
        QFETCH(int, during);
        QFETCH(int, window);
        QFETCH(QString, control);
        openMain();
        shell::OpenWindow(WindowClass::IMPED);
        forms::Form* olaw = shell::OpenWindow(WindowClass::OLAW);
        forms::Form* behind = shell::Instance(WindowClass(window));
        const QByteArray name = control.toUtf8();
        // The table names a button or a menu item without saying which. The button is looked for
        // first, and a null result means that the name, such as "iri", belongs to the menu.
        QObject* target = behind->button(name.constData());
        if (!target)
            target = behind->menuItem(name.constData());
        RealDialogs dialogs([&](QDialog* d, int i) {
            // Dialogs other than the chosen one are answered at once. During the chosen one the
            // press comes first and the answer 300 ms later.
            if (i != during)
                return RealDialogs::accept(d, kErkAnswers[i]);
            pressByAccessibility(target);
            // A pressed button clicks a moment later; the answer comes after that.
            QTimer::singleShot(300, d, [d, i] { RealDialogs::accept(d, kErkAnswers[i]); });
        });
        olaw->menuItem("erk")->trigger();
        // All three dialogs must have been shown: had the press on "Exit" taken effect, the
        // command would have been cut short.
        QCOMPARE(dialogs.shown(), 3);
        // This gives a press that was merely put off by the dialog time to act before the windows
        // are counted.
        QTest::qWait(200);
        // "Exit" would have closed these three, and the menu item "iri" would have opened IMPEDRI.
        // Together the two checks cover the controls that open or close something.
        for (const WindowClass open : {WindowClass::ZOQMAIN, WindowClass::IMPED, WindowClass::OLAW})
            QVERIFY(shell::Instance(open));
        QVERIFY(!shell::Instance(WindowClass::IMPEDRI));
        QVERIFY(QTest::qWaitForWindowActive(olaw));  // "Ohm's Law" did not bring it to the front again either
    }

    // Ending the program, or closing the asking window, while a dialog runs: the dialog goes with
    // it, no further dialog of the command shows, and nothing is left on the screen.
    void endingWhileADialogRunsLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("during");
        QTest::addColumn<bool>("closeOlaw");  // else the program ends
        QTest::newRow("program ends while VOLTS asks") << 0 << false;
        QTest::newRow("program ends while AMPERES shows") << 2 << false;
        QTest::newRow("OLAW closed while OHMS asks") << 1 << true;
        QTest::newRow("OLAW closed while AMPERES shows") << 2 << true;
    }
    void endingWhileADialogRunsLeavesNothingBehind()
    {
        QFETCH(int, during);
        QFETCH(bool, closeOlaw);
        openMain();
        forms::Form* olaw = shell::OpenWindow(WindowClass::OLAW);
        RealDialogs dialogs([&](QDialog* d, int i) {
            if (i != during)
                return RealDialogs::accept(d, kErkAnswers[i]);
            // The chosen dialog gets no answer here. It has to end because its window closes or
            // the program does, and the command must then stop asking.
            if (closeOlaw)
                olaw->close();
            else
                shell::EndProgram();
        });
        if (closeOlaw) {
            // Without an ending program no event loop of its own is needed: trigger() returns once
            // the command has given up.
            olaw->menuItem("erk")->trigger();
        } else {  // inside the program's event loop, which the ending ends
            QTimer::singleShot(0, olaw->menuItem("erk"), &QAction::trigger);
            // The watchdog is a local object, so it is gone at the end of this block and cannot go
            // off during a later test.
            QTimer watchdog;
            QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
            watchdog.start(5000);
            QCOMPARE(QCoreApplication::exec(), 0);
        }
        // Dialogs count from 0: closing while OHMS asks, with during = 1, means that VOLTS and
        // OHMS were shown, 2 in all, and AMPERES never was.
        QCOMPARE(dialogs.shown(), during + 1);
        QVERIFY(!shell::Instance(WindowClass::OLAW));
        // Closing OLAW leaves the main window open, while ending the program takes it along. The
        // flag itself is therefore the expected answer.
        QCOMPARE(bool(shell::Instance(WindowClass::ZOQMAIN)), closeOlaw);
        // Dialogs and windows due for deletion are removed first, so that what is still listed
        // below was really left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!qobject_cast<QDialog*>(w), qPrintable(w->windowTitle()));
            QVERIFY2(!w->isVisible() || w == shell::Instance(WindowClass::ZOQMAIN), qPrintable(w->windowTitle()));
        }
    }

    void programIdentity()
    {
        shell::SetApplicationIdentity(*qApp);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("ZOQ"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
        // The main window is opened after the identity has been set, and it must offer the same
        // icon sizes as the application.
        QCOMPARE(openMain()->windowIcon().availableSizes(), sizes);  // every window shows it
    }

    void everyWindowHasItsFrame_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("frame");
        const char* const fixedNoBoxes = "fixed size | no minimize box | no maximize box";
        // A sizable frame, or a maximize box, lets the size change.
        const char* const sizableNoBoxes = "size can change | no minimize box | no maximize box";
        const char* const bothBoxes = "size can change | minimize box | maximize box";
        // The main window is not listed, since mainWindowGeometry checks its frame. Client sizes
        // are in pixels, and boxes and sizing are told apart because CAP has a maximize box but no
        // minimize box.
        const struct {
            WindowClass w;
            const char* caption;
            const char* client;
            const char* sizeAndBoxes;
        } rows[] = {
            {WindowClass::color, "Resistor Color Code", "481x386", fixedNoBoxes},
            {WindowClass::resist, "TOTAL RESISTANCE", "434x339", fixedNoBoxes},
            {WindowClass::CAP, "TOTAL CAPACITANCE", "420x386", "size can change | no minimize box | maximize box"},
            {WindowClass::IND, "TOTAL INDUCTANCE", "477x361", bothBoxes},
            {WindowClass::TC, "TIME CONSTANT FORMULAS", "449x386", fixedNoBoxes},
            {WindowClass::wave, "FREQUENCY AND WAVELENGTH", "491x386", sizableNoBoxes},
            {WindowClass::REACT, "REACTANCE TO ALTERNATING CURRENT", "359x369", fixedNoBoxes},
            {WindowClass::RES, "RESONANT FREQUENCY", "375x301", fixedNoBoxes},
            {WindowClass::ac, "AC VALUE CONVERTER", "439x288", bothBoxes},
            {WindowClass::IMPED, "BASIC IMPEDANCE", "546x386", fixedNoBoxes},
            {WindowClass::IMPEDRI, "IMPEDANCE RESISTOR with INDUCTOR", "383x343", fixedNoBoxes},
            {WindowClass::IMPEDRC, "IMPEDANCE RESISTOR with CAPACITOR", "382x354", fixedNoBoxes},
            {WindowClass::IMPEDLC, "IMPEDANCE INDUCTOR with CAPACITOR", "384x348", fixedNoBoxes},
            {WindowClass::OLAW, "OHM'S LAW FOR DC", "574x303", fixedNoBoxes},
            {WindowClass::sn, "Scientific Notation", "330x250", fixedNoBoxes},
            {WindowClass::Pow, "Power", "442x169", fixedNoBoxes},
        };
        // The parts are joined in the form that frameOf returns, for example "Power | 442x169 |
        // fixed size | no minimize box | no maximize box".
        for (const auto& r : rows)
            QTest::newRow(r.caption)
                << int(r.w) << QString::fromUtf8(r.caption) + " | " + r.client + " | " + r.sizeAndBoxes;
    }

    void everyWindowHasItsFrame()
    {
        QFETCH(int, window);
        QFETCH(QString, frame);
        forms::Form* w = shell::OpenWindow(WindowClass(window));
        QCOMPARE(frameOf(*w), frame);
        // The registry is indexed with the number of the window class, so its entries must stand
        // in the order of the enumeration. An entry out of place would give another window's name
        // here.
        QCOMPARE(w->objectName(), QString::fromUtf8(shell::WindowRegistry()[std::size_t(window)].className));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
