// The print module: the one part of the program that links Qt Print Support
// (and through it the CUPS client). The platform layer loads it with QLibrary
// the first time a report is printed and calls its one function; the program
// itself never links it, so that its start does not load those libraries.
//
// What the module and the program share: the function's name and type, its
// results, and how a document is painted on pages (a PDF file and a printer
// alike).
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextDocument>

#include <type_traits>

class QWidget;

namespace platform::printing {

enum PrintModuleResult : int { printed = 0, cancelled = 1, failed = 2 };

// Shows the desktop's print dialog for `document`, modal to `owner`, with
// `title` as the dialog's title, and prints the document as chosen there.
// `documentName` names the print job, and the file when printing to one.
using PrintDocumentFunction = int (*)(QWidget* owner, QTextDocument* document, const QString* title,
                                      const QString* documentName);
inline constexpr char printDocumentSymbol[] = "quorimo_print_document";

// Lays `document` out at the device's resolution on its pages (the page less
// its margins) and paints every page. False when the device could not be
// opened (an output file that cannot be written) or failed at the end.
inline bool PaintDocument(QTextDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Fonts in points and lengths in 96-dpi pixels are scaled to the device.
    document.documentLayout()->setPaintDevice(&device);
    const QSizeF page(device.width(), device.height());
    document.setPageSize(page);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
    return painter.end();
}

} // namespace platform::printing
