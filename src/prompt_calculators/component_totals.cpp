#include "prompt_calculators/component_totals.h"

#include "common/dialogs.h"
#include "common/formulas.h"
#include "common/numbers.h"
#include "common/refusal.h"
#include "reference/charts.h"

#include <cstring>

namespace zoq {

ComponentList::ComponentList(bool withReciprocals)
    : m_entries(MaxComponents), m_reciprocals(withReciprocals ? MaxComponents : 0)
{
}

namespace {

using common::MessageStyle;

// Resistors in series, capacitors in parallel and inductors in series add up; the others add
// as reciprocals.
enum class Pattern { PlainSum, ReciprocalSum };

struct TotalCommand {
    const char* window;  // the class name of the window whose menu holds it
    const char* item;
    const char* countPrompt;  // asked under the application title
    const char* entryPrompt;  // asked under the entry's number
    Pattern pattern;
    const char* resultTitle;
    const char* value;  // one entry in the user's words, numbered in refusals: "resistance 3"
};

// clang-format off
const TotalCommand kTotals[] = {
    {"resist", "sr", "NUMBER OF RESISTANCES IN SERIES", "RESISTANCE IN OHMS", Pattern::PlainSum,
     "TOTAL SERIES-OHMS", "resistance"},
    {"resist", "pr", "NUMBER OF RESISTANCES IN PARALLEL", "RESISTANCE IN OHMS", Pattern::ReciprocalSum,
     "TOTAL PARALLEL-OHMS", "resistance"},
    {"CAP", "sc", "NUMBER OF CAPACITORS IN SERIES", "CAPACITANCE IN FARADS", Pattern::ReciprocalSum,
     "TOTAL FARADS-SERIES", "capacitance"},
    {"CAP", "pc", "NUMBER OF CAPACITORS IN PARALLEL", "CAPACITANCE IN FARADS", Pattern::PlainSum,
     "TOTAL FARADS-PARALLEL", "capacitance"},
    {"IND", "sl", "NUMBER OF INDUCTORS IN SERIES", "INDUCTANCE IN HENRYS", Pattern::PlainSum,
     "TOTAL SERIES-HENRYS", "inductance"},
    {"IND", "pl", "NUMBER OF INDUCTORS IN PARALLEL", "INDUCTANCE IN HENRYS", Pattern::ReciprocalSum,
     "TOTAL PARALLEL-HENRYS", "inductance"},
};
// clang-format on

const forms::MenuItemLayout kResistMenu[] = {
    {.name = "crs", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "sr", .index = 1, .caption = "Series", .parent = "crs"},
    {.name = "pr", .caption = "Parallel", .parent = "crs"},
};

const forms::MenuItemLayout kCapMenu[] = {
    {.name = "c1", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "sc", .index = 1, .caption = "Series", .parent = "c1"},
    {.name = "pc", .caption = "Parallel", .parent = "c1"},
};

const forms::MenuItemLayout kIndMenu[] = {
    {.name = "cx", .index = 1, .caption = "Calculate", .ownsSubmenu = true},
    {.name = "sl", .index = 1, .caption = "Series", .parent = "cx"},
    {.name = "pl", .index = 1, .caption = "Parallel", .parent = "cx"},
};

// The count in the words of its own prompt: "the number of resistances in series".
QString CountWhat(const TotalCommand& command)
{
    return QStringLiteral("the ") + QString::fromUtf8(command.countPrompt).toLower();
}

QString EntryWhat(const TotalCommand& command, int entry)
{
    return formulas::EntryName(QString::fromUtf8(command.value), entry);
}

// The highest entry number a count gives: entries run from 1 while not above the count, so a
// fractional count gives its whole part and one below 1 gives none. Every loop reads the count
// afresh as it starts. A count that is no number, or that would ask for an entry past the lists'
// size, is refused; 100.5 still gives entries 1 to 100.
int LastEntry(const QString& count, const TotalCommand& command)
{
    const std::optional<double> n = common::TextToNumber(count);
    if (!n)
        throw common::NotANumber(count, CountWhat(command), QStringLiteral("5"));
    if (*n >= MaxComponents + 1) {
        throw common::Refusal{
            QStringLiteral("%1 must be at most %2.").arg(common::Capitalised(CountWhat(command))).arg(MaxComponents),
            QStringLiteral("more than %1").arg(MaxComponents)};
    }
    return *n < 1 ? 0 : int(*n);
}

// The entries as the total reads them: each converted where the arithmetic first uses it.
formulas::Components ComponentsOf(ComponentList& list, const QString& count, const TotalCommand& command)
{
    return {LastEntry(count, command),
            [&list, &command](int i) { return common::NumberFrom(list.entry(i), EntryWhat(command, i)); },
            QString::fromUtf8(command.value), CountWhat(command)};
}

// Asks for the count and every entry, then shows the total or the refusal under the result title.
void RunTotalCommand(const TotalCommand& command)
{
    const QString title = QString::fromUtf8(command.resultTitle);
    const QString count = common::PromptDialog(QString::fromUtf8(command.countPrompt));
    const bool reciprocalSum = command.pattern == Pattern::ReciprocalSum;
    ComponentList list(reciprocalSum);
    if (count.isEmpty())
        return;

    // A bad count is met before the first entry dialog, so no typing is wasted on it.
    int last = 0;
    try {
        last = LastEntry(count, command);
    } catch (const common::Refusal& refusal) {
        common::RefusalMessage(refusal.message, title);
        return;
    }
    // No entry is tested here: an empty or bad one is only met when the total uses it.
    for (int i = 1; i <= last; ++i)
        list.entry(i) = common::PromptDialog(QString::fromUtf8(command.entryPrompt), double(i));

    common::ShowResult(title, MessageStyle::Information, [&] {
        const formulas::Components components = ComponentsOf(list, count, command);
        if (!reciprocalSum)
            return formulas::PlainSum(components);
        return formulas::ReciprocalSum(components, [&list](int i) -> double& { return list.reciprocal(i); });
    });
}

void BindTotals(forms::Form& window)
{
    for (const TotalCommand& command : kTotals) {
        if (std::strcmp(command.window, window.windowLayout().className) == 0)
            window.onMenu(command.item, [&command] { RunTotalCommand(command); });
    }
}

}  // namespace

const forms::WindowLayout& resist::layout()
{
    static const forms::WindowLayout l{
        .className = "resist",
        .caption = "TOTAL RESISTANCE",
        .client = {1215, 930, 6510, 5085},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = false,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::resistChart,
        .menu = kResistMenu,
    };
    return l;
}

resist::resist() : Form(layout())
{
    BindTotals(*this);
}

const forms::WindowLayout& CAP::layout()
{
    static const forms::WindowLayout l{
        .className = "CAP",
        .caption = "TOTAL CAPACITANCE",
        .client = {1650, 960, 6300, 5790},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = false,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::CAPChart,
        .menu = kCapMenu,
    };
    return l;
}

CAP::CAP() : Form(layout())
{
    BindTotals(*this);
}

const forms::WindowLayout& IND::layout()
{
    static const forms::WindowLayout l{
        .className = "IND",
        .caption = "TOTAL INDUCTANCE",
        .client = {1065, 810, 7155, 5415},
        .frame = forms::Frame::FixedSingle,
        .minimizeBox = true,
        .maximizeBox = true,
        .font = forms::FontLayout{"MS Sans Serif", 8.25},
        .chart = reference::INDChart,
        .menu = kIndMenu,
    };
    return l;
}

IND::IND() : Form(layout())
{
    BindTotals(*this);
}

}  // namespace zoq
