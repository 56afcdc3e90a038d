// Dialog templates as plain data: caption, size and controls in dialog units,
// each control with its number, kind, text, position, size and style. The
// templates themselves live in resources/; Dialog builds Qt widgets from them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Controls without a number of their own.
inline constexpr int noId = -1;

// A digits-only edit takes no more digits than an answer is read with.
inline constexpr int maxAnswerDigits = 9;

// The two commands every dialog knows.
inline constexpr int idOk = 1;
inline constexpr int idCancel = 2;

enum class ControlKind {
    PushButton,
    PictureButton, // push button that shows a numbered picture instead of its text
    Edit,
    Label,
    GroupBox,
    Picture, // numbered picture at its own size
    Icon,    // the program icon at its own size
    BlackFrame,
    Painted,  // painted by the dialog (painted.h)
    ComboBox, // a list to choose one entry from (Dialog::SetChoices)
    CheckBox, // its text beside a box to tick
};

namespace style {
enum : std::uint32_t {
    None = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    TabStop = 1u << 2,
    DefaultButton = 1u << 3,
    ReadOnly = 1u << 4,
    Border = 1u << 5,
    Centre = 1u << 6,
    Right = 1u << 7,
    Digits = 1u << 8,     // edit that accepts digits only, at most maxDigits of them
    RaisedEdge = 1u << 9, // group box with a raised double edge
    NoPrefix = 1u << 10,  // '&' shown as it stands
    Multiline = 1u << 11, // push button caption on several lines
    FitText = 1u << 12,   // display that shows its whole text: smaller where it is too wide
};
} // namespace style

struct ControlTemplate {
    int id = noId;
    ControlKind kind = ControlKind::Label;
    std::string_view text;            // caption; for pictures what they show, for screen readers
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::uint32_t styles = style::None;
    int picture = 0; // picture number for Picture and PictureButton
    // For screen readers, where the control has no text of its own (answer fields).
    std::string_view accessibleName = {};
};

namespace window {
enum : std::uint32_t {
    None = 0,
    MinimizeBox = 1u << 0,
    SizingBorder = 1u << 1,
    // Tab goes through the tab stops as a reader goes through the dialog: row
    // by row, left to right (the template's order is not the screen's).
    TabsInReadingOrder = 1u << 2,
};
} // namespace window

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    int cx = 0, cy = 0; // client size in dialog units
    std::uint32_t windowStyles = window::None;
    std::span<const ControlTemplate> controls;
};

// Dialog units to 96-DPI pixels with the base units 6 × 13 of the template font.
constexpr int DialogUnitsToPixelsX(int x) {
    return (x * 6 + (x >= 0 ? 2 : -2)) / 4;
}
constexpr int DialogUnitsToPixelsY(int y) {
    return (y * 13 + (y >= 0 ? 4 : -4)) / 8;
}

} // namespace platform
