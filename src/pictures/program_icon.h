#pragma once
// The program's icon: a small white window drawn at a slant, with a cyan caption bar and a grey
// shadow, on a transparent ground.

#include <QIcon>

namespace pictures {

// The sizes the icon is painted at, and installed at for the desktop's icon theme.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64};

// One image a size, each painted for its own size so the small ones stay crisp.
QIcon ProgramIcon();

}  // namespace pictures
