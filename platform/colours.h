// Colours: each dialog answers a colour request per control, as the platform's
// per-control colour message asks it; the layer turns the answers into
// palettes whenever it (re)applies them.
#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// Kind of control that asks for its colours.
enum class ColourRequest {
    Dialog, // the dialog's own background
    Edit,   // an editable edit
    Static, // read-only edit, label or group box
    Button,
};

// Answer to a colour request; all empty means the platform's own colours.
// `text` is the colour of the letters, `textBackground` the ground right behind
// them, `brush` the control's (or the dialog's) background. Push buttons take
// only the text colour: their face is the platform's.
struct Colours {
    std::optional<QColor> text;
    std::optional<QColor> textBackground;
    std::optional<QColor> brush;

    static Colours PlatformDefault() { return {}; }
};

// The answer most dialogs give: white dialog, black text on white, and push
// buttons in the platform's colours, or in `buttonText` where one is given.
Colours WhiteDialogColours(ColourRequest request, std::optional<QColor> buttonText = std::nullopt);

// The two verdicts of an exercise.
inline constexpr QColor verdictRight{56, 173, 62};
inline constexpr QColor verdictWrong{255, 0, 0};

// Asks `colourOf` for the dialog (as control number noId) and for every control
// among `content`'s children, by number (noId for those without), and applies
// the answers.
using ColourOf = std::function<Colours(int id, ColourRequest request)>;
void ApplyColours(QWidget& dialog, QWidget& content, const ColourOf& colourOf);

} // namespace platform
