#include "platform/shell.h"

#include "translation/translation.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace platform {

void ErrorMessage(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                        const QString& filter, const QString& suffix) {
    // The static getSaveFileName's dialog, with a default suffix: a name typed
    // without ".pdf" still gives a file that opens as a PDF.
    translation::UseToolkitTranslation();
    QFileDialog dialog(owner, caption, QFileInfo(suggestion).path(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void OpenLink(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

} // namespace platform
