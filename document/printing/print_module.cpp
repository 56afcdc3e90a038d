#include "document/printing/print_module.h"

#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

using namespace document::printing;

extern "C" Q_DECL_EXPORT int quorimo_print(QWidget* owner, const PaintPages* paint,
                                           const QMarginsF* margins, const QString* title,
                                           const QString* documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, *margins,
                                      QPageLayout::Millimeter));
    // Our pages are black on white; a colour printer need not use its colours.
    printer.setColorMode(QPrinter::GrayScale);
    // The dialog suggests it, with ".pdf", for printing to a file.
    printer.setDocName(*documentName);

    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(*title);
    // The whole document: no range to choose. Printing to a file is always offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return cancelled;
    }
    // To a file: as the report is saved, so that a full disk is not "printed".
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return SavePdf(*paint, printer.outputFileName(), printer.pageLayout(), printer.resolution(),
                       printer.docName(), printer.creator())
                   ? printed
                   : failed;
    }
    // To a printer: Qt tells no more than whether the job could be made; what
    // CUPS does with it, it does not report.
    if (!Paint(*paint, printer) || printer.printerState() == QPrinter::Error) {
        return failed;
    }
    return printed;
}

// The function's type is the one the program calls it by.
static_assert(std::is_same_v<decltype(&quorimo_print), PrintFunction>);
