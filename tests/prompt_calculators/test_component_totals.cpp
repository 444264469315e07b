/*
 * Runs the series and parallel commands of the resist, CAP and IND windows with scripted answers
 * and compares the dialogs shown with an expected transcript. A row gives a Command, the answers
 * to type and the lines that session() and the refusal helpers build from the command's texts.
 * Answers are queued before the menu item is triggered, because the dialogs run inside trigger().
 * Other tests cover a hundred entries, two runs in one window, the ComponentList positions and the
 * windows' frames and menus.
 */
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "prompt_calculators/component_totals.h"

#include <QAction>
#include <QtTest>

using shell::WindowClass;

Q_DECLARE_METATYPE(shell::WindowClass)

namespace {

struct Command {
    WindowClass window;
    const char* item;
    const char* countPrompt;
    const char* entryPrompt;
    const char* title;
};

// Two kinds of sum lie behind the six commands. Series resistors, parallel capacitors and series
// inductors are added as they are; the other three add reciprocals and invert the sum, as with
// 1E-6 twice: 1E6 + 1E6 gives 2E6, and 1 / 2E6 is 5E-7.
const Command kResistSeries{WindowClass::resist, "sr", "NUMBER OF RESISTANCES IN SERIES", "RESISTANCE IN OHMS",
                            "TOTAL SERIES-OHMS"};
const Command kResistParallel{WindowClass::resist, "pr", "NUMBER OF RESISTANCES IN PARALLEL", "RESISTANCE IN OHMS",
                              "TOTAL PARALLEL-OHMS"};
const Command kCapSeries{WindowClass::CAP, "sc", "NUMBER OF CAPACITORS IN SERIES", "CAPACITANCE IN FARADS",
                         "TOTAL FARADS-SERIES"};
const Command kCapParallel{WindowClass::CAP, "pc", "NUMBER OF CAPACITORS IN PARALLEL", "CAPACITANCE IN FARADS",
                           "TOTAL FARADS-PARALLEL"};
const Command kIndSeries{WindowClass::IND, "sl", "NUMBER OF INDUCTORS IN SERIES", "INDUCTANCE IN HENRYS",
                         "TOTAL SERIES-HENRYS"};
const Command kIndParallel{WindowClass::IND, "pl", "NUMBER OF INDUCTORS IN PARALLEL", "INDUCTANCE IN HENRYS",
                           "TOTAL PARALLEL-HENRYS"};

// What the user sees: the count dialog under "ZOQ", the entry dialogs titled 1 to `entries`, then
// the message, if any: "3 | 64" for a result, or a refusal's text, which always has icon 48.
QStringList session(const Command& c, int entries, const QString& message = QString())
{
    QStringList shown{QStringLiteral("? %1 | ZOQ").arg(QString::fromUtf8(c.countPrompt))};
    for (int i = 1; i <= entries; ++i)
        shown << QStringLiteral("? %1 | %2").arg(QString::fromUtf8(c.entryPrompt)).arg(i);
    // An empty message stands for a session that ends without one, after a cancelled count. Both
    // strings go into one arg() call, so a % in the message is not taken for a place marker.
    if (!message.isEmpty())
        shown << QStringLiteral("! %1 | %2").arg(message, QString::fromUtf8(c.title));
    return shown;
}

QString refused(const QString& text)
{
    return text + QStringLiteral(" | 48");
}

// `what` comes in lower case, as "resistance 3", and its first letter is raised because it opens
// the second sentence; it must not be empty. U+2068 and U+2069 isolate the typed text's direction,
// so right-to-left characters in it cannot reorder the rest of the message.
QString notANumber(const QString& typed, const QString& what, const QString& examples = QStringLiteral("4.7 or 4.7E+3"))
{
    QString rule = what;
    rule[0] = rule[0].toUpper();
    return refused(QStringLiteral("\"\u2068%1\u2069\" is not a number. %2 must be a number, such as %3.")
                       .arg(typed, rule, examples));
}

QString tooLarge(const QString& what)
{
    return refused(what + QStringLiteral(" is beyond the range of numbers this program can work with (about 1E+308)."));
}

QString tooSmall(const QString& what)
{
    return refused(what + QStringLiteral(" is too small for this program to work with (below about 2.2E-308)."));
}

}  // namespace

Q_DECLARE_METATYPE(const Command*)

class TestComponentTotals : public QObject {
    Q_OBJECT

private:
    static void addRow(const char* name, const Command& c, const QStringList& answers, const QStringList& shown)
    {
        // The values must follow the order of the columns: window, then those from
        // addTranscriptColumns(), which commands() fetches as item, answers and shown.
        QTest::newRow(name) << c.window << QString::fromUtf8(c.item) << answers << shown;
    }

private Q_SLOTS:
    // Qt Test calls this after each test row, failed ones included, so no row finds a window left
    // open by another.
    void cleanup() { closeAllWindows(); }

    void commands_data()
    {
        QTest::addColumn<WindowClass>("window");
        addTranscriptColumns();

        addRow("100, 220 and 470 ohms in series make 790", kResistSeries, {"3", "100", "220", "470"},
               session(kResistSeries, 3, "790 | 64"));
        addRow("100, 220 and 470 ohms in parallel make just under 60", kResistParallel, {"3", "100", "220", "470"},
               session(kResistParallel, 3, "59.9767981438515 | 64"));
        // In doubles 1/2 + 1/3 + 1/6 ends just below 1 and its reciprocal just above; rounding to
        // 15 significant digits makes that a plain 1.
        addRow("2, 3 and 6 ohms in parallel show 1 although the sum falls short", kResistParallel, {"3", "2", "3", "6"},
               session(kResistParallel, 3, "1 | 64"));
        addRow("two 1 uF capacitors in series halve", kCapSeries, {"2", "1E-6", "1E-6"},
               session(kCapSeries, 2, "5E-7 | 64"));
        addRow("1 uF and 2.2 uF in parallel add", kCapParallel, {"2", "1E-6", "2.2E-6"},
               session(kCapParallel, 2, "3.2E-6 | 64"));
        addRow("0.5 H and 0.25 H in series", kIndSeries, {"2", "0.5", "0.25"}, session(kIndSeries, 2, "0.75 | 64"));
        addRow("0.5 H and 0.25 H in parallel make one sixth", kIndParallel, {"2", "0.5", "0.25"},
               session(kIndParallel, 2, "0.166666666666667 | 64"));
        addRow("a negative entry is used as typed", kResistSeries, {"2", "100", "-30"},
               session(kResistSeries, 2, "70 | 64"));
        addRow("a zero entry adds nothing to a plain sum", kIndSeries, {"2", "0", "0.25"},
               session(kIndSeries, 2, "0.25 | 64"));
        // Entries are asked for while their number is not above the count: 1 and 2 pass, 3 is
        // above 2.5. The third answer stays unused; asking for it would add a line to the
        // transcript.
        addRow("a count of 2.5 asks for two entries", kCapParallel, {"2.5", "1", "2", "3"},
               session(kCapParallel, 2, "3 | 64"));
        addRow("a count of 1 gives the entry itself in parallel", kResistParallel, {"1", "47"},
               session(kResistParallel, 1, "47 | 64"));
        addRow("a count of 0 adds nothing", kResistSeries, {"0"}, session(kResistSeries, 0, "0 | 64"));
        addRow("a count of -3 adds nothing", kIndSeries, {"-3"}, session(kIndSeries, 0, "0 | 64"));
        addRow("a count of 0.5 adds nothing", kCapParallel, {"0.5"}, session(kCapParallel, 0, "0 | 64"));
        addRow("a count in scientific notation", kResistSeries, {"2E+0", "1E+3", "1.5E+3"},
               session(kResistSeries, 2, "2500 | 64"));

        addRow("cancel on the count ends it", kResistSeries, {""}, session(kResistSeries, 0));
        addRow("cancel on the count of a reciprocal sum ends it", kCapSeries, {""}, session(kCapSeries, 0));

        addRow("a count that is not a number is refused before any entry", kResistSeries, {"abc"},
               session(kResistSeries, 0, notANumber("abc", "the number of resistances in series", "5")));
        addRow("a count of 101 is refused before any entry", kIndParallel, {"101"},
               session(kIndParallel, 0, refused("The number of inductors in parallel must be at most 100.")));
        // The limit applies to the last entry number: 101.0 reaches 101, whereas 100.5 stops at
        // 100 and is accepted in aHundredComponents().
        addRow("a count that would ask for entry 101 is refused", kResistSeries, {"101.0"},
               session(kResistSeries, 0, refused("The number of resistances in series must be at most 100.")));
        addRow("a count beyond range is too many", kCapSeries, {"1E400"},
               session(kCapSeries, 0, refused("The number of capacitors in series must be at most 100.")));
        addRow("an entry that is not a number is named by its number", kResistSeries, {"3", "100", "220", "4x"},
               session(kResistSeries, 3, notANumber("4x", "resistance 3")));
        // Three entry dialogs appear although the second answer is bad: the entries are all read
        // first and checked afterwards, from 1 upwards.
        addRow("the first bad entry in index order is named", kIndSeries, {"3", "1", "x", "y"},
               session(kIndSeries, 3, notANumber("x", "inductance 2")));
        addRow("a cancelled entry goes on to the next and is refused after the last", kCapParallel, {"3", "1", "", "2"},
               session(kCapParallel, 3,
                       refused("No value was entered for capacitance 2. Capacitance 2 must be a number, such as 4.7 "
                               "or 4.7E+3.")));
        addRow("an entry of blanks is not a number", kResistParallel, {"1", " "},
               session(kResistParallel, 1, notANumber(" ", "resistance 1")));
        // Zeros and non-numbers are found in the same pass by index, so the zero in entry 2 is
        // reported before the x in entry 3. The next row turns the order round.
        addRow("a zero entry in a reciprocal sum", kResistParallel, {"3", "100", "0", "x"},
               session(kResistParallel, 3, refused("Resistance 2 must not be zero.")));
        addRow("a bad entry before a zero one is named first", kCapSeries, {"2", "x", "0"},
               session(kCapSeries, 2, notANumber("x", "capacitance 1")));
        addRow("no components in parallel", kResistParallel, {"0"},
               session(kResistParallel, 0, refused("The number of resistances in parallel must be at least 1.")));
        addRow("no capacitors in series", kCapSeries, {"-3"},
               session(kCapSeries, 0, refused("The number of capacitors in series must be at least 1.")));
        // 1/2 + 1/-2 is exactly 0, which cannot be inverted.
        addRow("reciprocals that cancel have no total", kIndParallel, {"2", "2", "-2"},
               session(kIndParallel, 2,
                       refused("The reciprocals of the inductances add up to zero, so there is no total.")));
        addRow("a sum beyond range", kResistSeries, {"2", "1E308", "1E308"},
               session(kResistSeries, 2, tooLarge("The sum of the resistances")));
        addRow("an entry beyond range", kCapParallel, {"1", "1E400"},
               session(kCapParallel, 1, tooLarge("\"\u20681E400\u2069\"")));

        // Below the normal doubles a value keeps too few digits, or none: never taken as zero.
        addRow("an entry too small for a double is refused, not added as 0", kResistSeries, {"2", "5", "1E-999"},
               session(kResistSeries, 2, tooSmall("\"\u20681E-999\u2069\"")));
        // 1E-400 would read as 0 in a double, and the user would be told about a zero that was
        // never typed.
        addRow("an entry too small for a double is not called zero", kIndParallel, {"1", "1E-400"},
               session(kIndParallel, 1, tooSmall("\"\u20681E-400\u2069\"")));
        addRow("a subnormal entry is too small", kIndParallel, {"1", "1E-310"},
               session(kIndParallel, 1, tooSmall("\"\u20681E-310\u2069\"")));
        addRow("1E-308 is already below the normal doubles", kResistParallel, {"2", "1E-308", "1E-308"},
               session(kResistParallel, 2, tooSmall("\"\u20681E-308\u2069\"")));
        // 1 / 1E308 is 1E-308, below the smallest normal double of about 2.2E-308, though the
        // entry itself is in range.
        addRow("a reciprocal too small", kIndParallel, {"1", "1E308"},
               session(kIndParallel, 1, tooSmall("The reciprocal of inductance 1")));
        // Each reciprocal is about 3.33E307: five add up to 1.67E308 and still fit, the sixth
        // takes the sum to 2E308. The sum must be checked before it is inverted, as 1 / infinity
        // is 0.
        addRow("a sum of reciprocals beyond range is named, not the result", kResistParallel,
               {"6", "3E-308", "3E-308", "3E-308", "3E-308", "3E-308", "3E-308"},
               session(kResistParallel, 6, tooLarge("The sum of the reciprocals")));
        // Four times 4.44E307 is 1.78E308, just inside the range, but its inverse is about
        // 5.6E-309.
        addRow("a sum of reciprocals in range whose reciprocal is too small", kCapSeries,
               {"4", "2.25E-308", "2.25E-308", "2.25E-308", "2.25E-308"},
               session(kCapSeries, 4, tooSmall("The result")));
        addRow("a plain sum below the normal doubles", kCapParallel, {"2", "3E-308", "-2.5E-308"},
               session(kCapParallel, 2, tooSmall("The sum of the capacitances")));
    }

    void commands()
    {
        QFETCH(WindowClass, window);
        QFETCH(QString, item);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        ScriptedDialogs dialogs;
        dialogs.answer(answers);
        // The whole session runs inside trigger(), so the transcript is complete when it returns.
        // The temporary from toUtf8() lives until the end of this statement, which covers its use
        // by menuItem().
        shell::OpenWindow(window)->menuItem(item.toUtf8().constData())->trigger();
        QCOMPARE(dialogs.transcript, shown);
    }

    void aHundredComponents_data()
    {
        QTest::addColumn<const Command*>("command");
        QTest::addColumn<QString>("count");
        // Only plain sums are used here: 1 + 2 + ... + 100 is 100 x 101 / 2 = 5050, exact in a
        // double.
        QTest::newRow("resistors in series") << &kResistSeries << "100";
        QTest::newRow("capacitors in parallel") << &kCapParallel << "100";
        // Entries run while not above the count, so 100.5 stops at 100 and never asks for 101.
        QTest::newRow("a count of 100.5 fits the hundred positions") << &kIndSeries << "100.5";
    }

    void aHundredComponents()
    {
        QFETCH(const Command*, command);
        QFETCH(QString, count);
        const Command& c = *command;
        ScriptedDialogs dialogs;
        QStringList answers{count};
        for (int i = 1; i <= 100; ++i)
            answers << QString::number(i);
        dialogs.answer(answers);
        shell::OpenWindow(c.window)->menuItem(c.item)->trigger();
        QCOMPARE(dialogs.transcript, session(c, 100, "5050 | 64"));
        // Index 0 is the count dialog, so index 100 is entry 100. The comparison above has
        // returned already if the list is shorter.
        QCOMPARE(dialogs.transcript[100], QStringLiteral("? %1 | 100").arg(QString::fromUtf8(c.entryPrompt)));
    }

    void aSecondRunStartsAfresh()
    {
        ScriptedDialogs dialogs;
        forms::Form* w = shell::OpenWindow(WindowClass::resist);
        // One queue serves both commands: 3, 1, 2, 3 gives 6, then 1, 10 gives 10, with 4 + 2
        // prompts. A sum or entry kept from the first run would show in the second total.
        dialogs.answer({"3", "1", "2", "3", "1", "10"});
        w->menuItem("sr")->trigger();
        w->menuItem("pr")->trigger();
        QCOMPARE(dialogs.messages(), (QStringList{"! 6 | 64 | TOTAL SERIES-OHMS", "! 10 | 64 | TOTAL PARALLEL-OHMS"}));
        QCOMPARE(dialogs.prompts(), 6);
    }

    void componentListHoldsAHundredPositions()
    {
        // Positions count from 1 to MaxComponents, both ends included, and entry() and
        // reciprocal() return references that can be assigned to.
        zoq::ComponentList list(true);
        list.entry(1) = QStringLiteral(" 4k7 ");
        list.entry(zoq::MaxComponents) = QStringLiteral("last");
        list.reciprocal(zoq::MaxComponents) = 0.5;
        QCOMPARE(list.entry(1), QStringLiteral(" 4k7 "));  // kept as typed
        QCOMPARE(list.entry(2), QString());
        QCOMPARE(list.entry(zoq::MaxComponents), QStringLiteral("last"));
        QCOMPARE(list.reciprocal(zoq::MaxComponents), 0.5);
        // The refusal texts above spell out this limit of 100, so a change to it has to reach them
        // too.
        QCOMPARE(zoq::MaxComponents, 100);
    }

    void layouts_data()
    {
        // Frame and menu are compared as text: frameOf() gives title, size and boxes,
        // menuOutline() one line per item with its name first and two spaces before a submenu
        // entry. The submenu names are those that the Command items use.
        QTest::addColumn<WindowClass>("window");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("menu");
        // A maximize box leaves the fixed frame's size free to change: the window can be maximised.
        QTest::newRow("resist: no boxes")
            << WindowClass::resist << "TOTAL RESISTANCE | 434x339 | fixed size | no minimize box | no maximize box"
            << QStringList{
                   "crs 1 Calculate",
                   "  sr 1 Series",
                   "  pr - Parallel",
               };
        QTest::newRow("CAP: maximize box alone")
            << WindowClass::CAP << "TOTAL CAPACITANCE | 420x386 | size can change | no minimize box | maximize box"
            << QStringList{
                   "c1 1 Calculate",
                   "  sc 1 Series",
                   "  pc - Parallel",
               };
        QTest::newRow("IND: both boxes")
            << WindowClass::IND << "TOTAL INDUCTANCE | 477x361 | size can change | minimize box | maximize box"
            << QStringList{
                   "cx 1 Calculate",
                   "  sl 1 Series",
                   "  pl 1 Parallel",
               };
    }

    void layouts()
    {
        QFETCH(WindowClass, window);
        QFETCH(QString, frame);
        QFETCH(QStringList, menu);
        forms::Form* w = shell::OpenWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(frameOf(*w), frame);
        // The frame text says nothing of the close box, so it is checked by itself.
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(w->windowLayout().controls.empty());
        QCOMPARE(menuOutline(*w), menu);
        saveShot(*w, QString::fromUtf8(w->windowLayout().className));
    }
};

QTEST_MAIN(TestComponentTotals)
#include "test_component_totals.moc"
