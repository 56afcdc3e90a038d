// What the desktop offers beyond dialogs: the message box, the question for a
// file name to save under, and opening a link.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// An error message with the error icon and one OK button, modal to `owner`.
void ErrorMessage(QWidget* owner, const QString& text, const QString& caption);

// The desktop's file dialog for saving, starting at `suggestion` (a full
// path); a name typed without a suffix gets `suffix`. Empty when cancelled.
QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                        const QString& filter, const QString& suffix);

// Hands a link (mailto: or a web page) to the desktop. Whether it could be
// opened is the desktop's business; the program carries on either way.
void OpenLink(const QString& url);

} // namespace platform
