#include "support/window_test.h"

#include "forms/label.h"
#include "shell/identity.h"
#include "forms/picture_area.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using shell::WindowClass;

class TestShell : public QObject {
    Q_OBJECT

private:
    forms::Form* openMain() { return shell::OpenWindow(WindowClass::ZOQMAIN); }
    QPushButton* mainButton(const char* name) { return shell::Instance(WindowClass::ZOQMAIN)->button(name); }

private Q_SLOTS:
    void cleanup() { closeAllWindows(); }

    void startsWithTheMainWindowOnly()
    {
        forms::Form* main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->windowTitle(), QStringLiteral("Quorbel for Windows 95/NT Ver 2.0"));
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry()) {
            if (entry.windowClass != WindowClass::ZOQMAIN)
                QVERIFY2(!shell::Instance(entry.windowClass), entry.className);
        }
        QCOMPARE(QApplication::focusWidget(), mainButton("Command1"));
    }

    void mainWindowGeometry()
    {
        forms::Form* main = openMain();
        QCOMPARE(main->clientArea()->size(), QSize(478, 380));
        QCOMPARE(main->clientArea()->mapToGlobal(QPoint(0, 0)).x(), 25);  // 375 twips
        QVERIFY(main->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(main->minimumSize(), main->maximumSize());  // a fixed frame cannot be dragged
        QCOMPARE(mainButton("Command11")->geometry(), QRect(16, 128, 217, 25));
        QCOMPARE(mainButton("Command13")->geometry(), QRect(192, 328, 89, 25));
        QCOMPARE(main->pictureArea("Picture1")->geometry(), QRect(16, 24, 201, 81));
        QCOMPARE(main->menuItem("san")->text(), QStringLiteral("Scientific Notation"));
        QCOMPARE(main->menuItem("san")->property("index").toInt(), 1);
        QVERIFY(!main->menuItem("san")->menu());  // runs at once, no drop-down
    }

    void tabOrderIsTheStoredOneNotTheRows()
    {
        forms::Form* main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QStringList expected = {"Command3", "Command2", "Command4", "Command5", "Command6", "Command7",
                                      "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
                                      "Picture1", "Command1"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void headingIsRedOnTheWindowsGrey()
    {
        forms::Form* main = openMain();
        forms::Label* heading = main->label("Label2");
        QCOMPARE(heading->text(), QStringLiteral("Basic Quorbel "));
        QVERIFY(heading->height() >= 2 * heading->fontMetrics().height());  // room for two lines
        const QImage shot = grabClient(*main);
        const QRect box = heading->geometry();
        bool red = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(c == QColor(0xE0, 0xE0, 0xE0) || c.red() > c.green(), "only grey and red letters");
                red = red || c == QColor(255, 0, 0);
            }
        }
        QVERIFY(red);
        saveShot(*main, QStringLiteral("ZOQMAIN"));
    }

    void mainButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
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
        QVERIFY(QTest::qWaitForWindowActive(opened));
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell::Instance(WindowClass::Pow));
        forms::Form* second = shell::OpenWindow(WindowClass::Pow);
        QCOMPARE(second->label("Label2")->text(), QStringLiteral("P=I x E"));
    }

    void reactanceIsOneWindowFromEveryButton()
    {
        openMain();
        QTest::mouseClick(mainButton("Command4"), Qt::LeftButton);
        forms::Form* react = shell::Instance(WindowClass::REACT);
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
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void exitClosesEverythingAtOnce()
    {
        openMain();
        for (const char* b : {"Command1", "Command6", "Command10", "Command12"})
            QTest::mouseClick(mainButton(b), Qt::LeftButton);
        QTest::mouseClick(mainButton("Command13"), Qt::LeftButton);
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry())
            QVERIFY2(!shell::Instance(entry.windowClass), entry.className);
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
    }

    void programIdentity()
    {
        shell::SetApplicationIdentity(*qApp);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("ZOQ"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
        QCOMPARE(openMain()->windowIcon().availableSizes(), sizes);  // every window shows it
    }

    void everyWindowHasItsCaptionAndClientArea_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        const struct {
            WindowClass w;
            const char* caption;
            QSize client;
        } rows[] = {
            {WindowClass::color, "Resistor Color Code", {481, 386}},
            {WindowClass::resist, "TOTAL RESISTANCE", {434, 339}},
            {WindowClass::CAP, "TOTAL CAPACITANCE", {420, 386}},
            {WindowClass::IND, "TOTAL INDUCTANCE", {477, 361}},
            {WindowClass::TC, "TIME CONSTANT FORMULAS", {449, 386}},
            {WindowClass::wave, "FREQUENCY AND WAVELENGTH", {491, 386}},
            {WindowClass::REACT, "REACTANCE TO ALTERNATING CURRENT", {359, 369}},
            {WindowClass::RES, "RESONANT FREQUENCY", {375, 301}},
            {WindowClass::ac, "AC VALUE CONVERTER", {439, 288}},
            {WindowClass::IMPED, "BASIC IMPEDANCE", {546, 386}},
            {WindowClass::IMPEDRI, "IMPEDANCE RESISTOR with INDUCTOR", {383, 343}},
            {WindowClass::IMPEDRC, "IMPEDANCE RESISTOR with CAPACITOR", {382, 354}},
            {WindowClass::IMPEDLC, "IMPEDANCE INDUCTOR with CAPACITOR", {384, 348}},
            {WindowClass::OLAW, "OHM'S LAW FOR DC", {574, 303}},
            {WindowClass::sn, "Scientific Notation", {330, 250}},
            {WindowClass::Pow, "Power", {442, 169}},
        };
        for (const auto& r : rows)
            QTest::newRow(r.caption) << int(r.w) << QString::fromUtf8(r.caption) << r.client;
    }

    void everyWindowHasItsCaptionAndClientArea()
    {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        forms::Form* w = shell::OpenWindow(WindowClass(window));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->clientArea()->size(), client);
        QCOMPARE(w->objectName(), QString::fromUtf8(shell::WindowRegistry()[std::size_t(window)].className));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
