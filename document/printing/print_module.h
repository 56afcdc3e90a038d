// The print module: the one part of the program that links Qt Print Support
// (and through it the CUPS client). The document layer loads it with QLibrary
// the first time a page is printed and calls its one function; the program
// itself never links it, so that its start does not load those libraries.
//
// What the module and the program share: the function's name and type, its
// results, and how a document is painted on pages (a PDF file and a printer
// alike).
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>

#include <type_traits>

class QWidget;

namespace document::printing {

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

// Writes `document` to `path` as a PDF. Qt's PDF engine reports success even
// when the disk is full, so the PDF is made in memory and saved with
// QSaveFile: on any failure (full disk, quota, a pulled stick, no permission,
// no folder) false, and a file that was there keeps its content.
inline bool SavePdf(QTextDocument& document, const QString& path, const QPageLayout& layout,
                    int resolution, const QString& title, const QString& creator) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(creator);
        if (!PaintDocument(document, writer)) {
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(pdf.data()) != pdf.data().size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit(); // synced to disk, then renamed over the old file
}

} // namespace document::printing
