/*
 * Ties each window's enumerator to a name and a function that makes it, and hands the shell the
 * whole table in one call. Installing builds no window here, since the rows hold only function
 * pointers.
 */
#include "app/windows.h"

#include "field_calculators/ac_converter.h"
#include "field_calculators/impedance.h"
#include "field_calculators/impedance_calculators.h"
#include "prompt_calculators/component_totals.h"
#include "prompt_calculators/dc_power.h"
#include "prompt_calculators/ohms_law.h"
#include "prompt_calculators/reactance.h"
#include "prompt_calculators/resonant_frequency.h"
#include "prompt_calculators/time_constant.h"
#include "prompt_calculators/wavelength.h"
#include "reference/color_code.h"
#include "reference/scientific_notation.h"
#include "shell/window_registry.h"
#include "shell/zoqmain.h"

namespace app {

namespace {

using shell::WindowClass;

// Gives constructors, which have no address, a common function type the table can hold; Window
// must derive from forms::Form and need no arguments.
template <class Window>
forms::Form* create()
{
    // Each call makes a new window and leaves its ownership to the caller.
    return new Window;
}

// The compiler cannot check that a row's parts agree: TC paired with create<zoq::IND> would still
// build.
constexpr shell::WindowClassEntry kWindows[] = {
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

}  // namespace

void InstallProgramWindows()
{
    // The table has static storage, so it outlives this call.
    shell::InstallWindows(kWindows);
}

}  // namespace app
