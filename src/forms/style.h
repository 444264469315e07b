#pragma once
// The style every form is drawn with: the desktop's own, but for the icon of a menu bar's
// overflow button.

namespace forms {

// Every menu bar makes its overflow button at once, and the button asks the style for its icon,
// which Qt reads from three PNGs through its image plugins: the largest single cost of a first
// window, for a button that a window whose menu fits never shows. Under this style that icon is
// read when it is first drawn. Installed once for the application; safe to call again.
void UseFormsStyle();

}  // namespace forms
