// Building controls from a template: one Qt widget per control, at the
// template's pixel position, with its text, styles, accessible name and, for
// pictures, its picture. Numbered controls are named by their number.
#pragma once

#include "platform/template.h"

#include <QString>

#include <map>
#include <span>
#include <string_view>

class QPushButton;
class QWidget;

namespace platform {

// The widget for `control`, a child of `parent`.
QWidget* MakeControl(const ControlTemplate& control, QWidget* parent);

// Gives `widget`, made for `control`, the template's text, tooltip, picture
// and accessible name in the language in use: when it is made, and again when
// the pupil chooses another language.
void ShowTemplateText(const ControlTemplate& control, QWidget* widget);

// What a screen reader calls `control` while it shows `text`: the role its
// template names it by (answer fields, displays, the picture buttons'
// exercises), or else that text, so that the name follows every change of it.
QString AccessibleName(const ControlTemplate& control, const QString& text);

// Shows picture `picture` on `button` instead of its text; false, and the
// button left as it was, when there is no such picture.
bool ShowPicture(QPushButton* button, int picture);

// Tab goes through the tab stops row by row, left to right.
void OrderTabsByReading(std::span<const ControlTemplate> controls,
                        const std::map<int, QWidget*>& widgets);

} // namespace platform
