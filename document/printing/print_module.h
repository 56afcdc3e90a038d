// The print module: the one part of the program that links Qt Print Support
// (and through it the CUPS client). The document layer loads it with QLibrary
// the first time a page is printed and calls its one function; the program
// itself never links it, so that its start does not load those libraries.
//
// What the module and the program share: the function's name and type, its
// results, and how a document is painted on pages (a PDF file and a printer
// alike): the lesson report as a text document, a worksheet painted by the
// program itself.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <type_traits>

class QWidget;

namespace document::printing {

enum PrintModuleResult : int { printed = 0, cancelled = 1, failed = 2 };

// Paints a whole document with `painter`, begun on `device`, starting each page
// after the first with device.newPage(). False when a page could not be started.
using PaintPages = std::function<bool(QPainter& painter, QPagedPaintDevice& device)>;

// Shows the desktop's print dialog, modal to `owner`, with `title` as the
// dialog's title, and prints what `paint` paints as chosen there on A4 with
// `margins` (millimetres). `documentName` names the print job, and the file
// when printing to one.
using PrintFunction = int (*)(QWidget* owner, const PaintPages* paint, const QMarginsF* margins,
                              const QString* title, const QString* documentName);
inline constexpr char printSymbol[] = "quorimo_print";

// Paints on `device`. False when the device could not be opened (an output
// file that cannot be written), a page not started, or it failed at the end.
inline bool Paint(const PaintPages& paint, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const bool painted = paint(painter, device);
    return painter.end() && painted;
}

// `document` laid out at the device's resolution on its pages (the page less
// its margins), every page painted.
inline PaintPages DocumentPages(QTextDocument& document) {
    return [&document](QPainter& painter, QPagedPaintDevice& device) {
        // Fonts in points and lengths in 96-dpi pixels are scaled to the device.
        document.documentLayout()->setPaintDevice(&device);
        const QSizeF page(device.width(), device.height());
        document.setPageSize(page);
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0 && !device.newPage()) {
                return false;
            }
            painter.save();
            painter.translate(0, -i * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
            painter.restore();
        }
        return true;
    };
}

// Writes what `paint` paints to `path` as a PDF. Qt's PDF engine reports
// success even when the disk is full, so the PDF is made in memory and saved
// with QSaveFile: on any failure (full disk, quota, a pulled stick, no
// permission, no folder) false, and a file that was there keeps its content.
inline bool SavePdf(const PaintPages& paint, const QString& path, const QPageLayout& layout,
                    int resolution, const QString& title, const QString& creator) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(creator);
        if (!Paint(paint, writer)) {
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
