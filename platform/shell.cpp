#include "platform/shell.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace platform {

void ErrorMessage(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void OpenLink(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

} // namespace platform
