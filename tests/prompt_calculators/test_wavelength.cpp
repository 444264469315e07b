#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shown");
        // Every result and every refusal carries the exclamation icon.
        const auto shown = [](const QString& asked, const QString& text, const char* title) {
            return QStringList{asked, QStringLiteral("! %1 | 48 | %2").arg(text, QString::fromUtf8(title))};
        };
        const QString notANumber = QStringLiteral("\"%1\" is not a number. The frequency must be a number, such as "
                                                  "4.7, 4k7 or 4.7E+3.");

        QTest::newRow("1000 kHz is 300 m") << "FN" << QStringList{"1000"}
                                           << shown(kKilohertz, "300", "Wavelength-Meters");
        QTest::newRow("300 m is 1000 kHz") << "WK" << QStringList{"300"} << shown(kMetres, "1000", "Frequency-Khz");
        QTest::newRow("scientific notation: 1E+3 kHz is 300 m")
            << "FN" << QStringList{"1E+3"} << shown(kKilohertz, "300", "Wavelength-Meters");
        QTest::newRow("a negative frequency gives a negative wavelength")
            << "FN" << QStringList{"-1000"} << shown(kKilohertz, "-300", "Wavelength-Meters");
        // 984 / 14 to 15 significant digits; the half wave at half the frequency is the same wire.
        QTest::newRow("full wave at 14 MHz") << "FW" << QStringList{"14"}
                                             << shown(kMegahertz, "70.2857142857143", "Full Wave Antenna-FEET");
        QTest::newRow("half wave at 7 MHz is as long")
            << "HW" << QStringList{"7"} << shown(kMegahertz, "70.2857142857143", "1/2 Wave Antenna-FEET");
        QTest::newRow("quarter wave at 0.5 MHz is 492 ft")
            << "QW" << QStringList{"0.5"} << shown(kMegahertz, "492", "1/4 Wave Antenna-FEET");
        QTest::newRow("quarter wave at 1 MHz is 246 ft")
            << "QW" << QStringList{"1"} << shown(kMegahertz, "246", "1/4 Wave Antenna-FEET");

        for (const char* item : {"FN", "WK", "FW", "HW", "QW"}) {
            const QString name = QString::fromUtf8(item);
            const QString asked = name == "FN" ? kKilohertz : name == "WK" ? kMetres : kMegahertz;
            QTest::addRow("cancel on %s shows nothing", item) << name << QStringList{""} << QStringList{asked};
        }

        QTest::newRow("blanks are not empty: refused")
            << "FN" << QStringList{"   "} << shown(kKilohertz, notANumber.arg("   "), "Wavelength-Meters");
        QTest::newRow("a unit after the number is refused")
            << "FW" << QStringList{"14MHz"} << shown(kMegahertz, notANumber.arg("14MHz"), "Full Wave Antenna-FEET");
        QTest::newRow("zero frequency refused")
            << "FN" << QStringList{"0"} << shown(kKilohertz, "The frequency must not be zero.", "Wavelength-Meters");
        QTest::newRow("zero wavelength refused")
            << "WK" << QStringList{"0"} << shown(kMetres, "The wavelength must not be zero.", "Frequency-Khz");
        QTest::newRow("zero megahertz on the quarter wave refused")
            << "QW" << QStringList{"0"}
            << shown(kMegahertz, "The frequency must not be zero.", "1/4 Wave Antenna-FEET");
        QTest::newRow("a wavelength so short the frequency is beyond range")
            << "WK" << QStringList{"1E-306"}
            << shown(kMetres,
                     "The result is beyond the range of numbers this program can work with (about 1E+308).",
                     "Frequency-Khz");
    }

    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QCOMPARE(transcriptOf(WindowClass::wave, item, answers), shown);
    }

    void menu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("under");
        QTest::newRow("Calculate") << "cw1" << "Calculate" << 2 << "";
        QTest::newRow("Frequency Known") << "FN" << "Frequency Known" << 2 << "cw1";
        QTest::newRow("Wavelength Known") << "WK" << "Wavelength Known" << 4 << "cw1";
        QTest::newRow("Antennas") << "Ant" << "Antennas" << 3 << "";
        QTest::newRow("Full Wave") << "FW" << "Full Wave Single Wire" << 2 << "Ant";
        QTest::newRow("Half Wave") << "HW" << "1/2 Wave Single Wire" << 4 << "Ant";
        QTest::newRow("Quarter, without Wave") << "QW" << "1/4 Single Wire" << 6 << "Ant";
    }

    void menu()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, under);
        forms::Form* w = shell::OpenWindow(WindowClass::wave);
        QAction* action = w->menuItem(item.toUtf8().constData());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->property("index").toInt(), index);
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable() && action->isEnabled());
        if (under.isEmpty())
            QVERIFY(action->menu());
        else
            QVERIFY(w->menuItem(under.toUtf8().constData())->menu()->actions().contains(action));
    }

    void menuOrder()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::wave);
        QCOMPARE(w->menuBar()->actions(), (QList<QAction*>{w->menuItem("cw1"), w->menuItem("Ant")}));
        QCOMPARE(w->menuItem("cw1")->menu()->actions(), (QList<QAction*>{w->menuItem("FN"), w->menuItem("WK")}));
        QCOMPARE(w->menuItem("Ant")->menu()->actions(),
                 (QList<QAction*>{w->menuItem("FW"), w->menuItem("HW"), w->menuItem("QW")}));
    }

    void sizableWindowWhoseClientAreaFollowsTheFrame()
    {
        forms::Form* w = shell::OpenWindow(WindowClass::wave);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("FREQUENCY AND WAVELENGTH"));
        QCOMPARE(w->clientArea()->size(), QSize(491, 386));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(w->minimumSize() != w->maximumSize());
        QVERIFY(w->clientArea()->children().isEmpty());
        saveShot(*w, QStringLiteral("wave"));

        const int menuHeight = w->height() - w->clientArea()->height();
        w->resize(640, 480);
        QTRY_COMPARE(w->clientArea()->size(), QSize(640, 480 - menuHeight));
        QCOMPARE(w->clientArea()->pos(), QPoint(0, menuHeight));
        w->resize(200, 150);
        QTRY_COMPARE(w->clientArea()->size(), QSize(200, 150 - menuHeight));
        saveShot(*w, QStringLiteral("wave-small"));
    }
};

QTEST_MAIN(TestWavelength)
#include "test_wavelength.moc"
