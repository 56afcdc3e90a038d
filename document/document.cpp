/*
 * Turns a report page, or a document that paints itself, into a PDF file or a print job. A Page is
 * first built into a QTextDocument and wrapped as a painted document, so both kinds share one path
 * from there on. Saving goes straight to the PDF writer, while printing first loads a separate
 * module and calls its one function. The module's path override and the loaded function are kept
 * between calls, and a changed path leads to a new load.
 */
#include "document/document.h"

#include "document/printing/print_module.h"
#include "translation/translation.h"
#include "version.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibrary>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableFormat>

#include <utility>

namespace document {

namespace {

const QMarginsF reportMargins(20, 20, 20, 20);

QPageLayout A4(const QMarginsF& margins) {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter};
}

QString Creator() {
    // The length is passed along, so the text need not end in a null character.
    return QString::fromUtf8(quorimo::produktUndVersion.data(),
                             static_cast<qsizetype>(quorimo::produktUndVersion.size()));
}

// Black on white whatever the desktop's colours: the document would otherwise
// take its text colour from the application's palette, white in a dark one.
QTextCharFormat Characters(double points, bool bold) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(Qt::black);
    return format;
}

void Cell(QTextTable& table, int row, int column, const QString& text, bool bold, bool shaded) {
    QTextTableCell cell = table.cellAt(row, column);
    if (shaded) {
        QTextCharFormat background = cell.format();
        background.setBackground(QColor(225, 225, 225)); // a light grey, also in black and white
        cell.setFormat(background);
    }
    QTextCursor cursor = cell.firstCursorPosition();
    QTextBlockFormat block;
    // The label column reads from the left; numbers line up on the right.
    block.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    cursor.setBlockFormat(block);
    cursor.insertText(text, Characters(11, bold));
}

QString& ModulePathOverride() {
    static QString path;
    return path;
}

#ifdef QUORIMO_BUILD_DIR
bool Inside(const QString& folder, const QString& parent) {
    // The slash keeps a sibling out: /a/build2 starts with /a/build but is not inside it. An empty
    // parent, which canonicalFilePath gives for a folder that does not exist, would otherwise
    // match every absolute path.
    return !parent.isEmpty() && (folder == parent || folder.startsWith(parent + QLatin1Char('/')));
}
#endif

printing::PrintFunction LoadPrintFunction() {
    // Loaded once, and never unloaded; a failure is tried again next time.
    static QString loadedFrom;
    static printing::PrintFunction function = nullptr;
    const QString path = PrintModulePath();
    // The path is compared as well, so that a call to SetPrintModulePath takes effect after a
    // module has been loaded.
    if (function && path == loadedFrom) {
        return function;
    }
    // Destroying a QLibrary does not unload its library, so the function stays valid after this
    // local object is gone.
    QLibrary module(path);
    // Cleared first: if the new path fails to load, the function of the previous module must not
    // be returned for it.
    function = nullptr;
    if (module.load()) {
        function = reinterpret_cast<printing::PrintFunction>(module.resolve(printing::printSymbol));
    }
    if (!function) {
        qWarning("Quorimo: no printing: %s", qPrintable(module.errorString()));
    }
    loadedFrom = path;
    return function;
}

} // namespace

std::unique_ptr<QTextDocument> MakeDocument(const Page& page) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    // Every text goes in with insertText: plain text, never markup or a format.
    QTextCursor cursor(document.get());
    QTextBlockFormat title;
    title.setBottomMargin(4);
    cursor.setBlockFormat(title);
    cursor.insertText(page.title, Characters(18, true));

    cursor.insertBlock();
    cursor.insertText(page.subtitle, Characters(11, false));

    const int columns = static_cast<int>(page.header.size());
    QTextTableFormat tableFormat;
    tableFormat.setTopMargin(14);
    tableFormat.setBorderCollapse(true);
    tableFormat.setBorder(1);
    tableFormat.setBorderBrush(Qt::black);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setCellPadding(5);
    tableFormat.setCellSpacing(0);
    tableFormat.setHeaderRowCount(1);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));

    // One more for the header. Three data rows make four table rows: row 0 is the header, and row
    // 3 shows page.rows[2] as the total. Without data rows only the header remains.
    const int rows = static_cast<int>(page.rows.size()) + 1;
    QTextTable* table = cursor.insertTable(rows, columns, tableFormat);
    for (int column = 0; column < columns; ++column) {
        Cell(*table, 0, column, page.header[column], true, true);
    }
    for (int row = 1; row < rows; ++row) {
        const QStringList& cells = page.rows[static_cast<std::size_t>(row - 1)];
        const bool total = row == rows - 1;
        // A row shorter than the header leaves its last cells empty; surplus cells are dropped.
        for (int column = 0; column < columns && column < cells.size(); ++column) {
            Cell(*table, row, column, cells[column], total, total);
        }
    }

    // insertTable leaves the cursor in the first cell, and Cell uses cursors of its own. Without
    // this move the footer would land inside the table.
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat footer;
    footer.setTopMargin(18);
    cursor.insertBlock(footer);
    cursor.insertText(page.footer, Characters(9, false));
    return document;
}

bool SaveAsPdf(const PaintedDocument& document, const QString& path) {
    // QPdfWriter's own resolution, as when it writes the file itself.
    constexpr int resolution = 1200;
    return printing::SavePdf(document.paint, path, A4(document.margins), resolution, document.title,
                             Creator());
}

bool SaveAsPdf(const Page& page, const QString& path) {
    const std::unique_ptr<QTextDocument> document = MakeDocument(page);
    // DocumentPages keeps a reference to the text document, so `document` must live until the PDF
    // is written.
    return SaveAsPdf(PaintedDocument{page.title, reportMargins, printing::DocumentPages(*document)},
                     path);
}

PrintResult Print(QWidget* owner, const PaintedDocument& document, const QString& title,
                  const QString& documentName) {
    const printing::PrintFunction print = LoadPrintFunction();
    if (!print) {
        return PrintResult::Unavailable;
    }
    // Comes before the call, since the module builds its dialog inside it.
    translation::UseToolkitTranslation();
    // The module gets pointers to the caller's objects and is done with them when it returns. A
    // result not listed here counts as a failure.
    switch (print(owner, &document.paint, &document.margins, &title, &documentName)) {
    case printing::printed:
        return PrintResult::Printed;
    case printing::cancelled:
        return PrintResult::Cancelled;
    default:
        return PrintResult::Failed;
    }
}

PrintResult Print(QWidget* owner, const Page& page, const QString& title,
                  const QString& documentName) {
    const std::unique_ptr<QTextDocument> document = MakeDocument(page);
    return Print(owner,
                 PaintedDocument{page.title, reportMargins, printing::DocumentPages(*document)},
                 title, documentName);
}

QString PrintModulePath() {
    if (!ModulePathOverride().isEmpty()) {
        return ModulePathOverride();
    }
#ifdef QUORIMO_BUILD_DIR
    // Built, not installed: the module lies in the build folder, even where a
    // package is installed too. A package's build leaves this out, so that no
    // build path is compiled in.
    const QString build = QFileInfo(QStringLiteral(QUORIMO_BUILD_DIR)).canonicalFilePath();
    // Both paths are canonical, so a symbolic link on the way to either folder does not spoil the
    // comparison.
    if (Inside(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath(), build)) {
        return build + QStringLiteral("/" QUORIMO_PRINT_MODULE);
    }
#endif
    // Installed: where the package puts it.
    return QStringLiteral(QUORIMO_PRINT_MODULE_INSTALLED);
}

QString SetPrintModulePath(const QString& path) {
    // Passing the returned path back in restores the earlier state.
    return std::exchange(ModulePathOverride(), path);
}

} // namespace document
