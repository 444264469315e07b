/*
 * Drives the IMPED window through the shell as a user would: it opens it, triggers its menu items
 * and its button, then checks which windows stand open and what they hold. Windows are reached by
 * class through shell::OpenWindow and shell::Instance, so comparing two returned pointers shows
 * whether a window was reused or made anew. The open windows are state shared by the whole
 * process, which is why the tests close them after each function. Where a test depends on focus or
 * on a window coming to the front, it first waits for that window to become active.
 */
#include "field_test.h"

#include "forms/label.h"

#include <QAction>

using shell::WindowClass;

class TestImpedance : public QObject {
    Q_OBJECT

private:
    static forms::Form* openImped() { return shell::OpenWindow(WindowClass::IMPED); }

    // Counts visible top-level widgets by object name, which for a form is its class name.
    // Instance() gives one pointer, so a stray second window would show up here and not there.
    static int openCount(const QString& className)
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->objectName() == className && w->isVisible();
        return count;
    }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also after a failed one, so no
    // window or typed text reaches the next.
    void cleanup() { closeAllWindows(); }

    void layoutAndMenu()
    {
        forms::Form* w = openImped();
        QCOMPARE(frameOf(*w),
                 QStringLiteral("BASIC IMPEDANCE | 546x386 | fixed size | no minimize box | no maximize box"));
        QCOMPARE(w->button("Command1")->text(), QStringLiteral("Reactance"));
        QCOMPARE(w->button("Command1")->geometry(), QRect(16, 320, 161, 25));
        QCOMPARE(w->label("Label1")->wrappedLines(), QStringList{"Trigonometric Relationship"});
        QCOMPARE(w->label("Label1")->geometry(), QRect(200, 360, 161, 17));

        QCOMPARE(menuOutline(*w), (QStringList{
                                      "df 1 Calculate",
                                      "  irc 1 Resistor/Capacitor",
                                      "  iri 1 Resistor/Inductor",
                                      "  iic - Inductor/Capacitor",
                                  }));
        for (const char* item : {"irc", "iri", "iic"})
            QVERIFY2(w->menuItem(item)->shortcut().isEmpty(), item);
        saveShot(*w, QStringLiteral("IMPED"));
    }

    void focusStaysOnReactance()
    {
        forms::Form* w = openImped();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->button("Command1"));
        // Two Tabs both land on Command1: it is the single stop in the tab order, so the focus
        // wraps round to it.
        QCOMPARE(tabWalk(2), (QStringList{"Command1", "Command1"}));
    }

    void eachItemOpensOneInstanceThatKeepsItsFields_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("firstField");
        QTest::addColumn<QString>("line");  // of 3 in the first field, the others empty
        // clang-format off
        QTest::newRow("Resistor/Capacitor") << "irc" << "IMPEDRC" << "OHM" << "capacitance is 0";
        QTest::newRow("Resistor/Inductor") << "iri" << "IMPEDRI" << "ohm" << " 3  OHMS";
        QTest::newRow("Inductor/Capacitor") << "iic" << "IMPEDLC" << "CAP" << "frequency is 0";
        // clang-format on
    }

    void eachItemOpensOneInstanceThatKeepsItsFields()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, firstField);
        QFETCH(QString, line);
        forms::Form* imped = openImped();
        imped->menuItem(item.toUtf8().constData())->trigger();
        forms::Form* opened = shell::Instance(windowClassNamed(window));
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        // Qt destroys children with their parent, so a window parented to IMPED would vanish when
        // IMPED closes.
        QVERIFY(!opened->parent());  // not owned by IMPED
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QCOMPARE(QApplication::focusWidget(), opened->field(firstField.toUtf8().constData()));

        QTest::keyClicks(opened->field(firstField.toUtf8().constData()), QStringLiteral("3"));
        press(opened->button("Command1"));
        QCOMPARE(stripLines(*opened), QStringList{line});

        QCOMPARE(openImped(), imped);  // back to IMPED, as a click on it would
        QVERIFY(QTest::qWaitForWindowActive(imped));
        imped->menuItem(item.toUtf8().constData())->trigger();
        QCOMPARE(shell::Instance(windowClassNamed(window)), opened);
        QCOMPARE(openCount(window), 1);
        QVERIFY(QTest::qWaitForWindowActive(opened));  // brought to the front
        QCOMPARE(opened->field(firstField.toUtf8().constData())->text(), QStringLiteral("3"));
        QCOMPARE(stripLines(*opened), QStringList{line});
    }

    void reactanceOpensTheOneReactanceWindow()
    {
        // REACT is opened before IMPED exists, so the button has to find a window it did not
        // create.
        forms::Form* fromMain = shell::OpenWindow(WindowClass::REACT);
        forms::Form* imped = openImped();
        press(imped->button("Command1"));
        QCOMPARE(shell::Instance(WindowClass::REACT), fromMain);
        QVERIFY(QTest::qWaitForWindowActive(fromMain));
        press(imped->button("Command1"));
        QCOMPARE(openCount(QStringLiteral("REACT")), 1);
        QVERIFY(imped->isVisible());  // stays open behind it
    }

    void closingImpedLeavesItsWindowsOpen()
    {
        forms::Form* imped = openImped();
        press(imped->button("Command1"));
        for (const char* item : {"irc", "iri", "iic"})
            imped->menuItem(item)->trigger();
        // This pointer is used again after IMPED has closed, which holds only while the
        // calculator's lifetime does not depend on IMPED.
        forms::Form* ri = shell::Instance(WindowClass::IMPEDRI);
        QTest::keyClicks(ri->field("ohm"), QStringLiteral("3"));

        imped->close();  // as its close box does
        // Retried while events are processed, since the instance may go only after close() has
        // returned.
        QTRY_VERIFY(!shell::Instance(WindowClass::IMPED));
        for (WindowClass window :
             {WindowClass::REACT, WindowClass::IMPEDRC, WindowClass::IMPEDRI, WindowClass::IMPEDLC})
            QVERIFY(shell::Instance(window) && shell::Instance(window)->isVisible());

        press(ri->button("Command1"));  // still computing
        QCOMPARE(stripLines(*ri), QStringList{" 3  OHMS"});

        // The earlier IMPED is gone, so this opens a new one, whose menu must still find the
        // calculator left from before, with its 3 in place.
        openImped()->menuItem("iri")->trigger();
        QCOMPARE(shell::Instance(WindowClass::IMPEDRI), ri);
        QCOMPARE(ri->field("ohm")->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestImpedance)
#include "test_impedance.moc"
