#pragma once

#include "settings/app_settings.h"

#include <string>
#include <vector>

namespace vantorel {

// The kinds of control the main window is made of.
enum class ControlKind { Frame, Label, TextBox, ComboBox, CommandButton, TabStrip, Image, PictureBox, DataGrid };

// Settings of a control beyond its place and text; combine with |.
enum ControlLook : unsigned {
    Plain = 0,
    Hidden = 1 << 0,          // not shown when the window is created
    Disabled = 1 << 1,        // greyed, takes no focus, cannot be edited
    MultiLine = 1 << 2,       // a text box of several lines
    Centred = 1 << 3,         // caption centred instead of left-aligned
    LightYellowBack = 1 << 4, // RGB(255, 255, 192): the colour of fields that show catalogue values
    SilverBack = 1 << 5,      // RGB(192, 192, 192)
    BlueText = 1 << 6,        // RGB(0, 0, 255)
};

// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    int red;
    int green;
    int blue;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kLightYellow{255, 255, 192};
// Windows' GrayText: the text of disabled controls, which reads on light yellow.
inline constexpr Rgb kGrayText{109, 109, 109};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kBlue{0, 0, 255};

// The window's name; as a container it stands for the window's client area.
inline constexpr const char* kWindowName = "Form1";
// The client area's size in twips.
inline constexpr int kClientWidthTwips = 10230;
inline constexpr int kClientHeightTwips = 9840;
// The window's caption: product, a space, an em dash, a space, the maker.
inline constexpr const char* kWindowCaption = "Vantorel — Quillmar";

// The tabs of TabStrip1, by index and caption.
inline constexpr int kParameterTab = 0;
inline constexpr int kDrawingTab = 1;
inline constexpr const char* kParameterTabCaption = "参数";
inline constexpr const char* kDrawingTabCaption = "图形";

// One control as the window holds it when it is created. Left and Top are measured in twips from the
// top left corner of the container; `entries` are a combo box's list or a tab strip's tabs, in order.
struct ControlEntry {
    std::string name;
    ControlKind kind;
    std::string container;
    int left;
    int top;
    int width;
    int height;
    int tabIndex; // -1 for a control outside the tab order
    std::string text;
    unsigned look;
    std::vector<std::string> entries;
};

// Every control of the main window, grouped by container and within a container from front to back.
// The contact labels show the settings' values, each after one space.
[[nodiscard]] std::vector<ControlEntry> mainWindowControls(const AppSettings& settings);

// One item of a menu.
struct MenuItemEntry {
    std::string name;
    std::string caption;
};

// A top-level menu and its items, in order. No menu or item has a shortcut or access key.
struct MenuEntry {
    std::string name;
    std::string caption;
    std::vector<MenuItemEntry> items;
};

// The menu bar, left to right.
[[nodiscard]] const std::vector<MenuEntry>& mainWindowMenus();

} // namespace vantorel
