// A control shows its whole text. Where the text is longer than the control (a
// translation, a long name, a large count), it is shown in a smaller size of
// the control's font rather than cut: the templates' sizes stay as they are.
#pragma once

#include <QFont>

class QWidget;

namespace platform {

// Whether `control` (label, push button, group box, line edit) shows all of
// its text in `font`; true for any other widget and for no text.
bool ShowsWholeText(const QWidget* control, const QFont& font);

// `full`, or the largest smaller size of it in which `control` shows its whole
// text.
QFont FontToShowWholeText(const QWidget* control, const QFont& full);

} // namespace platform
