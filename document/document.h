// A one-page document on paper or as a PDF file (the lesson report is one):
// a title, a line below it, a table with a header row and a total row, and a
// closing line. It is built from plain text only, so no text in it (a pupil's
// name) is ever read as markup or as a format.
//
// Saving as PDF needs QtGui alone. Printing needs Qt Print Support, and with
// it the CUPS client libraries, which the program must not load at start: it
// goes through a module of ours (printing/print_module.h), loaded on first
// use. The module lies where the package installs it, relative to the
// program, or in the build folder when the program runs from there.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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

// The page as a document for an A4 page, black on white.
std::unique_ptr<QTextDocument> MakeDocument(const Page& page);

// Writes the page to `path` as a PDF of one A4 page. False when the file
// could not be written whole (no such folder, no permission, a full disk or
// quota); then a file that was there keeps its content.
bool SaveAsPdf(const Page& page, const QString& path);

enum class PrintResult { Printed, Cancelled, Failed, Unavailable };

// The desktop's print dialog for the page (printing to a PDF file is always
// among its choices), then the page printed as chosen. `documentName` names
// the print job, and the file when printing to one. Unavailable when the print
// module cannot be loaded; nothing is shown then.
PrintResult Print(QWidget* owner, const Page& page, const QString& title,
                  const QString& documentName);

// The file the print module is loaded from.
QString PrintModulePath();
// Tests: load the module from `path` instead; empty returns to the usual
// place. Returns the path it replaces.
QString SetPrintModulePath(const QString& path);

} // namespace document
