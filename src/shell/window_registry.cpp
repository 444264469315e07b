#include "shell/window_registry.h"

#include "field_calculators/ac_converter.h"
#include "field_calculators/impedance.h"
#include "field_calculators/impedance_calculators.h"
#include "forms/commands.h"
#include "prompt_calculators/component_totals.h"
#include "prompt_calculators/dc_power.h"
#include "prompt_calculators/ohms_law.h"
#include "prompt_calculators/reactance.h"
#include "prompt_calculators/resonant_frequency.h"
#include "prompt_calculators/time_constant.h"
#include "prompt_calculators/wavelength.h"
#include "reference/color_code.h"
#include "reference/scientific_notation.h"
#include "shell/zoqmain.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace shell {

namespace {

template <class Window>
forms::Form* create()
{
    return new Window;
}

constexpr WindowClassEntry kRegistry[] = {
    {WindowClass::ZOQMAIN, "ZOQMAIN", create<zoq::ZOQMAIN>},
    {WindowClass::color, "color", create<zoq::color>},
    {WindowClass::resist, "resist", create<zoq::resist>},
    {WindowClass::CAP, "CAP", create<zoq::CAP>},
    {WindowClass::IND, "IND", create<zoq::IND>},
    {WindowClass::TC, "TC", create<zoq::TC>},
    {WindowClass::wave, "wave", create<zoq::wave>},
    {WindowClass::REACT, "REACT", create<zoq::REACT>},
    {WindowClass::RES, "RES", create<zoq::RES>},
    {WindowClass::ac, "ac", create<zoq::ac>},
    {WindowClass::IMPED, "IMPED", create<zoq::IMPED>},
    {WindowClass::IMPEDRI, "IMPEDRI", create<zoq::IMPEDRI>},
    {WindowClass::IMPEDRC, "IMPEDRC", create<zoq::IMPEDRC>},
    {WindowClass::IMPEDLC, "IMPEDLC", create<zoq::IMPEDLC>},
    {WindowClass::OLAW, "OLAW", create<zoq::OLAW>},
    {WindowClass::sn, "sn", create<zoq::sn>},
    {WindowClass::Pow, "Pow", create<zoq::Pow>},
};

std::array<QPointer<forms::Form>, std::size(kRegistry)>& instances()
{
    static std::array<QPointer<forms::Form>, std::size(kRegistry)> open;
    return open;
}

// A window closed by its close box is hidden at once and deleted when the event loop next runs;
// from the close on, its class is closed, and an opening must not bring back the doomed window.
bool isOpen(const QPointer<forms::Form>& slot)
{
    return slot && !slot->isHidden();
}

}  // namespace

std::span<const WindowClassEntry> WindowRegistry()
{
    return kRegistry;
}

forms::Form* Instance(WindowClass windowClass)
{
    const QPointer<forms::Form>& slot = instances()[std::size_t(windowClass)];
    return isOpen(slot) ? slot.data() : nullptr;
}

forms::Form* OpenWindow(WindowClass windowClass)
{
    QPointer<forms::Form>& slot = instances()[std::size_t(windowClass)];
    const bool created = !isOpen(slot);
    if (created)
        slot = kRegistry[std::size_t(windowClass)].create();
    forms::Form* window = slot.data();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    if (created)
        window->focusFirstControl();
    return window;
}

void EndProgram()
{
    // A running command's dialogs close, and its windows go once it has unwound.
    forms::EndDialogs();
    for (QPointer<forms::Form>& slot : instances())
        forms::DestroyWindow(slot.data());
    QCoreApplication::exit(0);
}

}  // namespace shell
