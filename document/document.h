// Documents on paper or as a PDF file, A4 portrait. A one-page document (the
// lesson report is one): a title, a line below it, a table with a header row
// and a total row, and a closing line. It is built from plain text only, so no
// text in it (a pupil's name) is ever read as markup or as a format. And a
// document that its owner paints itself, page by page (a worksheet).
//
// Saving as PDF needs QtGui alone. Printing needs Qt Print Support, and with
// it the CUPS client libraries, which the program must not load at start: it
// goes through a module of ours (printing/print_module.h), loaded on first
// use. The module lies where the package installs it, relative to the
// program, or in the build folder when the program runs from there.
#pragma once

#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;
class QWidget;

namespace document {

struct Page {
    QString title;
    QString subtitle;
    QStringList header;
    // The last row is the total and stands out.
    std::vector<QStringList> rows;
    QString footer;
};

// A document painted by its owner: `paint` paints every page with the painter
// begun on the device, starting each page after the first with
// device.newPage(), and returns false when one could not be started. The
// device's width() and height() are the page less `margins`.
struct PaintedDocument {
    QString title;
    QMarginsF margins; // millimetres
    std::function<bool(QPainter& painter, QPagedPaintDevice& device)> paint;
};

// The page as a document for an A4 page, black on white.
std::unique_ptr<QTextDocument> MakeDocument(const Page& page);

// Writes the page to `path` as a PDF of one A4 page. False when the file
// could not be written whole (no such folder, no permission, a full disk or
// quota); then a file that was there keeps its content.
bool SaveAsPdf(const Page& page, const QString& path);

// The same for a painted document, of as many pages as it paints.
bool SaveAsPdf(const PaintedDocument& document, const QString& path);

enum class PrintResult { Printed, Cancelled, Failed, Unavailable };

// The desktop's print dialog for the page (printing to a PDF file is always
// among its choices), then the page printed as chosen. `documentName` names
// the print job, and the file when printing to one. Unavailable when the print
// module cannot be loaded; nothing is shown then.
PrintResult Print(QWidget* owner, const Page& page, const QString& title,
                  const QString& documentName);

PrintResult Print(QWidget* owner, const PaintedDocument& document, const QString& title,
                  const QString& documentName);

// The file the print module is loaded from.
QString PrintModulePath();
// Tests: load the module from `path` instead; empty returns to the usual
// place. Returns the path it replaces.
QString SetPrintModulePath(const QString& path);

} // namespace document
