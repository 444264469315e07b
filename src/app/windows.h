#pragma once
// The one place that knows every window of the program: it hands the shell the table that makes them.

namespace app {

void InstallProgramWindows();

}  // namespace app
