// Every input of every calculator, given each kind of bad text in turn while the other inputs
// hold a good value: the command shows a finite number or refuses in its own words, and a
// refusal changes nothing in any window.

#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include "common/numbers.h"
#include "common/print_area.h"
#include "forms/picture_area.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <vector>

using common::MessageStyle;
using shell::WindowClass;

namespace {

// A component list is asked its count, then that many entries; the other commands ask a fixed
// number of answers.
enum class Shape { Answers, ComponentList };

struct PromptCommandRow {
    WindowClass window;
    const char* windowName;
    const char* item;
    Shape shape;
    int questions;  // a component list's good session: its count and three entries
    const char* resultTitle;
    MessageStyle style;  // of a result; a refusal always has the exclamation icon
    bool endsOnEmpty;    // an empty answer (of a component list: an empty count) ends it silently
};

constexpr auto kInfo = MessageStyle::Information;
constexpr auto kExcl = MessageStyle::Exclamation;

const PromptCommandRow kPromptCommands[] = {
    {WindowClass::OLAW, "OLAW", "erk", Shape::Answers, 2, "AMPERES", kExcl, true},
    {WindowClass::OLAW, "OLAW", "irk", Shape::Answers, 2, "VOLTS", kInfo, true},
    {WindowClass::OLAW, "OLAW", "eik", Shape::Answers, 2, "OHMS", kInfo, true},
    {WindowClass::Pow, "Pow", "BPF", Shape::Answers, 2, "Power Consumption-Watts", kInfo, true},
    {WindowClass::Pow, "Pow", "VR", Shape::Answers, 2, "Total Power-Watts", kInfo, true},
    {WindowClass::resist, "resist", "sr", Shape::ComponentList, 4, "TOTAL SERIES-OHMS", kInfo, true},
    {WindowClass::resist, "resist", "pr", Shape::ComponentList, 4, "TOTAL PARALLEL-OHMS", kInfo, true},
    {WindowClass::CAP, "CAP", "sc", Shape::ComponentList, 4, "TOTAL FARADS-SERIES", kInfo, true},
    {WindowClass::CAP, "CAP", "pc", Shape::ComponentList, 4, "TOTAL FARADS-PARALLEL", kInfo, true},
    {WindowClass::IND, "IND", "sl", Shape::ComponentList, 4, "TOTAL SERIES-HENRYS", kInfo, true},
    {WindowClass::IND, "IND", "pl", Shape::ComponentList, 4, "TOTAL PARALLEL-HENRYS", kInfo, true},
    {WindowClass::TC, "TC", "rc", Shape::Answers, 2, "Time Constant in SECONDS", kInfo, false},
    {WindowClass::TC, "TC", "ri", Shape::Answers, 2, "Time Constant in SECONDS", kInfo, false},
    {WindowClass::REACT, "REACT", "cr", Shape::Answers, 2, "Capacitive Reactance-OHMS", kInfo, true},
    {WindowClass::REACT, "REACT", "ir", Shape::Answers, 2, "Inductive Reactance-Ohms", kInfo, true},
    {WindowClass::RES, "RES", "CRES", Shape::Answers, 2, "RESONANT FREQUENCY-hz", kInfo, true},
    {WindowClass::wave, "wave", "FN", Shape::Answers, 1, "Wavelength-Meters", kExcl, true},
    {WindowClass::wave, "wave", "WK", Shape::Answers, 1, "Frequency-Khz", kExcl, true},
    {WindowClass::wave, "wave", "FW", Shape::Answers, 1, "Full Wave Antenna-FEET", kExcl, true},
    {WindowClass::wave, "wave", "HW", Shape::Answers, 1, "1/2 Wave Antenna-FEET", kExcl, true},
    {WindowClass::wave, "wave", "QW", Shape::Answers, 1, "1/4 Wave Antenna-FEET", kExcl, true},
};

// A component list's good session: three entries of 2. The bad text goes into the count or into
// the middle entry, so an entry is still asked after it.
constexpr int kCountPosition = 0;
constexpr int kEntryPosition = 2;

struct FieldRow {
    const char* name;
    const char* good;  // nullptr: the kind buttons write it
};

struct FieldWindowRow {
    WindowClass window;
    const char* windowName;
    std::array<const char*, 2> kindButtons;  // pressed first, in this order, to reach a good state
    std::array<FieldRow, 3> fields;
    const char* compute;
    const char* suffix;  // after the printed number
};

const FieldWindowRow kFieldWindows[] = {
    {WindowClass::IMPEDRI, "IMPEDRI", {}, {{{"ohm", "2"}, {"henry", "2"}, {"hz", "2"}}}, "Command1", " OHMS"},
    {WindowClass::IMPEDRC, "IMPEDRC", {}, {{{"OHM", "2"}, {"HENRY", "2"}, {"HZ", "2"}}}, "Command1", " OHMS"},
    {WindowClass::IMPEDLC, "IMPEDLC", {}, {{{"CAP", "2"}, {"HENRY", "2"}, {"HZ", "2"}}}, "Command1", " OHMS"},
    // RMS to PEAK: both kind fields hold what their buttons write.
    {WindowClass::ac,
     "ac",
     {"Command2", "Command7"},
     {{{"acin", "2"}, {"ACI", nullptr}, {"ACO", nullptr}}},
     "Command9",
     ""},
};

struct BadInput {
    const char* name;
    QString text;
};

const std::vector<BadInput>& badInputs()
{
    static const std::vector<BadInput> inputs{
        {"empty", QString()},
        {"blanks", QStringLiteral("   ")},
        {"letters", QStringLiteral("abc")},
        {"1E999", QStringLiteral("1E999")},
        {"-1E999", QStringLiteral("-1E999")},
        {"1E-999", QStringLiteral("1E-999")},
        // Numbers a double holds whose products and quotients do not.
        {"1E308", QStringLiteral("1E308")},
        {"1E-308", QStringLiteral("1E-308")},
        {"NaN", QStringLiteral("NaN")},
        {"inf", QStringLiteral("inf")},
        {"0", QStringLiteral("0")},
        {"-0", QStringLiteral("-0")},
        {"-5", QStringLiteral("-5")},
        // Prefixes and units after a number: no multiplier, no number in a dialog.
        {"4k7", QStringLiteral("4k7")},
        {"300m", QStringLiteral("300m")},
        {"2MHz", QStringLiteral("2MHz")},
        // Texts that must show as typed: markup, a direction override, a NUL.
        {"markup", QStringLiteral("<b>12</b>")},
        {"right-to-left override", QString::fromUtf8("4\u202E7")},
        {"NUL", QStringLiteral("1") + QChar(0) + QStringLiteral("2")},
        {"10000 nines", QString(10000, QLatin1Char('9'))},
        {"10000 letters", QString(10000, QLatin1Char('a'))},
        {"micro ohm signs", QString::fromUtf8("µΩ")},
        {"Devanagari 42", QString::fromUtf8("४२")},
        {"full-width 12", QString::fromUtf8("１２")},
        {"emoji", QString::fromUtf8("🔌")},
        // Each emoji is two UTF-16 units; the letter puts the pairs at odd offsets, where
        // shortening by units cuts one in half.
        {"a letter then 5000 emoji", QLatin1Char('a') + QString::fromUtf8("🔌").repeated(5000)},
    };
    return inputs;
}

const QString kGood = QStringLiteral("2");
constexpr int kMostTypedShown = 60;  // a message quotes no more of a long answer than this
constexpr int kLongestMessage = 200;
constexpr int kLongestBrief = 30;

// A control's text in a snapshot: long texts by length and hash, so a failure stays readable.
QString snapshotText(const QString& text)
{
    if (text.size() <= 40)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 units, hash %3)").arg(text.left(20)).arg(text.size()).arg(qHash(text));
}

QString stateLine(const QString& who, const QString& kind, const QString& text, bool enabled)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(who, kind, snapshotText(text), enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

// Every open window: its caption, and each named control and menu item with its text and
// enabled state; what is printed in each picture area but `except`.
QStringList snapshot(const QWidget* except = nullptr)
{
    QStringList lines;
    for (const shell::WindowClassEntry& entry : shell::WindowRegistry()) {
        const forms::Form* window = shell::Instance(entry.windowClass);
        if (!window)
            continue;
        const QString name = QString::fromLatin1(entry.className);
        lines << stateLine(name, QStringLiteral("window"), window->windowTitle(), window->isEnabled());
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty())
                continue;
            const QString who = name + QLatin1Char('.') + control->objectName();
            if (const auto* field = qobject_cast<const QLineEdit*>(control))
                lines << stateLine(who, QStringLiteral("field"), field->text(), field->isEnabled());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                lines << stateLine(who, QStringLiteral("button"), button->text(), button->isEnabled());
            else if (const auto* label = qobject_cast<const QLabel*>(control))
                lines << stateLine(who, QStringLiteral("label"), label->text(), label->isEnabled());
            else if (const auto* area = qobject_cast<const forms::PictureArea*>(control))
                lines << stateLine(who, QStringLiteral("picture"),
                                   area == except ? QStringLiteral("<the result>") : area->printedLines().join(u'\n'),
                                   area->isEnabled());
            else
                lines << stateLine(who, QStringLiteral("widget"), QString(), control->isEnabled());
        }
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty())
                lines << stateLine(name + QLatin1Char('.') + action->objectName(), QStringLiteral("menu item"),
                                   action->text(), action->isEnabled());
        }
    }
    return lines;
}

// The program's own words must never say inf or nan, in any case; an echo of what was typed is
// the user's words, so the first quoted span is left out of the test.
QString ownWords(const QString& message)
{
    const qsizetype open = message.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : message.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? message : message.left(open) + message.mid(close + 1);
}

bool saysInfOrNan(const QString& text)
{
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// Why a refusal text is not fit to show, or the empty text when it is.
QString refusalFault(const QString& text, const QString& typed, int longest)
{
    // A number that could not be written comes out blank: " " + "" + " ".
    if (text.trimmed().isEmpty() || text.front().isSpace() || text.back().isSpace())
        return QStringLiteral("the refusal is blank or framed by blanks");
    if (common::TextToNumber(text))
        return QStringLiteral("the refusal reads as a number");
    if (saysInfOrNan(ownWords(text)))
        return QStringLiteral("the refusal says inf or nan");
    if (text.size() > longest)
        return QStringLiteral("the refusal is %1 units long").arg(text.size());
    if (typed.size() > kMostTypedShown && text.contains(typed.left(kMostTypedShown + 1)))
        return QStringLiteral("the refusal quotes more than %1 characters of the answer").arg(kMostTypedShown);
    if (!text.isValidUtf16())
        return QStringLiteral("the refusal cuts a character in half");
    // Only the isolate around a quoted answer may be invisible.
    for (const QChar c : text) {
        const bool invisible = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        if (invisible && c != QChar(0x2068) && c != QChar(0x2069))
            return QStringLiteral("the refusal holds the invisible U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QString();
}

QString positionName(const PromptCommandRow& command, int position)
{
    if (command.shape == Shape::ComponentList)
        return position == kCountPosition ? QStringLiteral("count") : QStringLiteral("entry %1 of 3").arg(position);
    return QStringLiteral("answer %1 of %2").arg(position + 1).arg(command.questions);
}

QStringList goodAnswers(const PromptCommandRow& command)
{
    QStringList answers(command.questions, kGood);
    if (command.shape == Shape::ComponentList)
        answers[kCountPosition] = QStringLiteral("3");
    return answers;
}

// "! text | style | title" split into its three parts; the text may hold anything.
struct Message {
    QString text;
    int style = 0;
    QString title;
};

Message parseMessage(const QString& line)
{
    const qsizetype titleAt = line.lastIndexOf(QStringLiteral(" | "));
    const qsizetype styleAt = line.lastIndexOf(QStringLiteral(" | "), titleAt - 1);
    return {line.mid(2, styleAt - 2), line.mid(styleAt + 3, titleAt - styleAt - 3).toInt(), line.mid(titleAt + 3)};
}

// The lines of a snapshot that hold the texts of fields.
QStringList fieldTexts(const QStringList& snapshot)
{
    QStringList texts;
    for (const QString& line : snapshot) {
        if (line.section(QLatin1Char(' '), 1, 1) == QLatin1String("field"))
            texts << line;
    }
    return texts;
}

// Puts the window into its good state: kind buttons pressed, every field holding its good text.
void prepare(forms::Form& window, const FieldWindowRow& row)
{
    for (const char* button : row.kindButtons) {
        if (button)
            QTest::mouseClick(window.button(button), Qt::LeftButton);
    }
    for (const FieldRow& field : row.fields) {
        if (field.good)
            window.field(field.name)->setText(QString::fromLatin1(field.good));
    }
}

}  // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every window stays open through the sweep, so each case also checks that a refusal
    // leaves the others alone.
    void initTestCase()
    {
        for (const shell::WindowClassEntry& entry : shell::WindowRegistry())
            shell::OpenWindow(entry.windowClass);
        for (const FieldWindowRow& row : kFieldWindows)
            prepare(*shell::Instance(row.window), row);
    }

    void cleanupTestCase() { closeAllWindows(); }

    void promptAnswer_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        for (int c = 0; c < int(std::size(kPromptCommands)); ++c) {
            const PromptCommandRow& command = kPromptCommands[c];
            const std::vector<int> positions = command.shape == Shape::ComponentList
                                                   ? std::vector<int>{kCountPosition, kEntryPosition}
                                               : command.questions == 2 ? std::vector<int>{0, 1}
                                                                        : std::vector<int>{0};
            for (int position : positions) {
                for (const BadInput& input : badInputs()) {
                    const QString name = QStringLiteral("%1 %2, %3: %4")
                                             .arg(QLatin1String(command.windowName), QLatin1String(command.item),
                                                  positionName(command, position), QLatin1String(input.name));
                    QTest::newRow(qPrintable(name)) << c << position << input.text;
                }
            }
        }
    }

    void promptAnswer()
    {
        QFETCH(int, command);
        QFETCH(int, position);
        QFETCH(QString, typed);
        const PromptCommandRow& row = kPromptCommands[command];
        QStringList answers = goodAnswers(row);
        answers[position] = typed;

        const QStringList before = snapshot();
        const QStringList shown = transcriptOf(row.window, QString::fromLatin1(row.item), answers);
        QCOMPARE(snapshot(), before);

        const bool endsHere = typed.isEmpty() && row.endsOnEmpty
                              && (row.shape == Shape::Answers || position == kCountPosition);
        int asked = row.questions;
        if (endsHere)
            asked = position + 1;
        else if (row.shape == Shape::ComponentList && position == kCountPosition)
            asked = 1;  // a bad count is met before the first entry dialog; none of these counts a component
        QStringList messages;
        for (const QString& line : shown) {
            if (line.startsWith(QLatin1String("! ")))
                messages << line;
        }
        QCOMPARE(shown.size() - messages.size(), asked);
        if (endsHere) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(shown.last(), messages.first());

        const Message m = parseMessage(messages.first());
        QCOMPARE(m.title, QString::fromLatin1(row.resultTitle));
        if (const std::optional<double> value = common::TextToNumber(m.text)) {
            QVERIFY2(std::isfinite(*value), qPrintable(m.text));
            QCOMPARE(m.text, common::NumberToText(*value));
            QCOMPARE(m.style, int(row.style));
        } else {
            QCOMPARE(m.style, int(MessageStyle::Exclamation));
            const QString fault = refusalFault(m.text, typed, kLongestMessage);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + m.text.left(kLongestMessage)));
        }
    }

    void fieldText_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        for (int w = 0; w < int(std::size(kFieldWindows)); ++w) {
            const FieldWindowRow& row = kFieldWindows[w];
            for (int f = 0; f < int(row.fields.size()); ++f) {
                for (const BadInput& input : badInputs()) {
                    const QString name = QStringLiteral("%1 %2: %3")
                                             .arg(QLatin1String(row.windowName),
                                                  QLatin1String(row.fields[std::size_t(f)].name),
                                                  QLatin1String(input.name));
                    QTest::newRow(qPrintable(name)) << w << f << input.text;
                }
            }
        }
    }

    void fieldText()
    {
        QFETCH(int, window);
        QFETCH(int, field);
        QFETCH(QString, typed);
        const FieldWindowRow& row = kFieldWindows[window];
        forms::Form* w = shell::OpenWindow(row.window);
        prepare(*w, row);
        w->field(row.fields[std::size_t(field)].name)->setText(typed);  // as a paste puts it there

        forms::PictureArea* strip = w->pictureArea("Picture1");
        const QStringList before = snapshot(strip);
        QTest::mouseClick(w->button(row.compute), Qt::LeftButton);
        const QStringList after = snapshot(strip);

        const QStringList lines = strip->printedLines();
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        const QString suffix = QString::fromLatin1(row.suffix);
        const std::optional<double> value = line.endsWith(suffix) ? common::TextToNumber(line.chopped(suffix.size()))
                                                                  : std::nullopt;
        if (value) {
            QVERIFY2(std::isfinite(*value), qPrintable(line));
            QCOMPARE(line, common::PrintedNumber(*value) + suffix);
            // A result may move CONVERT by its own rule, but no field is rewritten.
            QCOMPARE(fieldTexts(after), fieldTexts(before));
        } else {
            const QString fault = !suffix.isEmpty() && line.endsWith(suffix)
                                      ? QStringLiteral("the refusal carries the unit of a number")
                                      : refusalFault(line, typed, kLongestBrief);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + line.left(kLongestMessage)));
            QCOMPARE(after, before);
        }
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
