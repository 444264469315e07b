#pragma once
// The program's icon: a small white window drawn at a slant, with a cyan caption bar and a grey
// shadow, on a transparent ground.

#include <QIcon>

namespace shell {

// Images at 16, 32, 48 and 64 pixels, each painted for its own size so the small ones stay crisp.
QIcon ProgramIcon();

}  // namespace shell
