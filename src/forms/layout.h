#pragma once
// The fixed description of a window, as the forms run time stores it: lengths in twips,
// colours as 0x00BBGGRR with the top bit naming a system colour. Pure data: nothing changes
// a layout at run time, and every window of the program is built from one.

#include <cstdint>
#include <optional>
#include <span>

class QImage;

namespace forms {

using Colour = std::uint32_t;                           // 0x00BBGGRR, or 0x800000nn: system colour nn
inline constexpr Colour SystemWindow = 0x80000005;      // window background (palette Base)
inline constexpr Colour SystemWindowText = 0x80000008;  // window text (palette Text)

inline constexpr int TwipsPerPixel = 15;  // at 96 dots per inch

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontLayout {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    int weight = 700;
    bool italic = false;
};

// A fixed picture, made on first use at the screen's pixel ratio and cached by its maker.
// The image carries that ratio, so its device-independent size is the picture's size in pixels.
using PictureMaker = const QImage& (*)(double devicePixelRatio);

enum class Frame { Sizable, FixedSingle };
enum class ControlKind { PushButton, TextField, Label, PictureArea };
enum class Border { FixedSingle, None };
enum class BackStyle { Opaque, Transparent };

struct ControlLayout {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    const char* caption = "";  // push buttons and labels; text fields always start empty
    std::optional<Colour> background;
    std::optional<Colour> foreground;
    std::optional<FontLayout> font;  // absent: the window's font
    bool enabled = true;
    int tabIndex = 0;
    Border border = Border::FixedSingle;      // picture areas and text fields
    BackStyle backStyle = BackStyle::Opaque;  // labels
    PictureMaker picture = nullptr;           // picture areas
};

struct MenuItemLayout {
    const char* name = "";
    std::optional<int> index;
    const char* caption = "";
    const char* parent = nullptr;  // nullptr: the menu bar
    bool ownsSubmenu = false;      // true: only drops down the items under it
};

struct WindowLayout {
    const char* className = "";
    const char* caption = "";
    TwipsRect client;  // the client area: frame, caption and menu bar lie outside it
    Frame frame = Frame::Sizable;
    bool minimizeBox = true;
    bool maximizeBox = true;
    Colour background = SystemWindow;
    Colour foreground = SystemWindowText;
    std::optional<FontLayout> font;           // absent: the platform's default font
    PictureMaker chart = nullptr;             // drawn unscaled at the client area's top-left, clipped
    std::span<const ControlLayout> controls;  // in tab order
    std::span<const MenuItemLayout> menu;     // in menu order
};

}  // namespace forms
