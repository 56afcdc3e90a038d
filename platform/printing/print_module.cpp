#include "platform/printing/print_module.h"

#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

using namespace platform::printing;

extern "C" Q_DECL_EXPORT int quorimo_print_document(QWidget* owner, QTextDocument* document,
                                                    const QString* title,
                                                    const QString* documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    // The report is black on white; a colour printer need not use its colours.
    printer.setColorMode(QPrinter::GrayScale);
    // The dialog suggests it, with ".pdf", for printing to a file.
    printer.setDocName(*documentName);

    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(*title);
    // One page: no range to choose. Printing to a file is always offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return cancelled;
    }
    return PaintDocument(*document, printer) ? printed : failed;
}

// The function's type is the one the program calls it by.
static_assert(std::is_same_v<decltype(&quorimo_print_document), PrintDocumentFunction>);
