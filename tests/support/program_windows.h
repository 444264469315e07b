#pragma once
// Every test that opens the program's windows hands the shell the program's window table, as main()
// does, when its application starts.

#include "app/windows.h"

#include <QCoreApplication>

inline void installProgramWindowsAtStart()
{
    app::InstallProgramWindows();
}
Q_COREAPP_STARTUP_FUNCTION(installProgramWindowsAtStart)
