#include "platform/fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <utility>

namespace platform {

QFont TemplateFont() {
    // "MS Shell Dlg" 8 points at 96 DPI: the system's plain sans face, metric-
    // compatible with the faces the layout was made for, named directly so that
    // no fallback search runs for a family this system does not have. In pixels,
    // so that the layout does not depend on the screen's reported DPI (Qt
    // scales pixels on high-DPI screens).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

QFont FontWithCellHeight(const QString& family, int cellHeight, int weight) {
    const int cell = qMax(cellHeight, 1);
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Faces of the usual proportions fit at about 7/8 of the cell: the first
    // size tried is most often the one chosen.
    int pixels = qMax(cell * 7 / 8, 1);
    // The sizes are tried on a copy of one loaded face per family and weight:
    // loading the font anew for every size tried took longer than building the
    // rest of a dialog. Only the size chosen is loaded, and drawn with.
    static QHash<std::pair<QString, int>, QRawFont> faces;
    QRawFont& face = faces[{family, weight}];
    if (!face.isValid()) {
        font.setPixelSize(pixels);
        face = QRawFont::fromFont(font);
    }
    if (face.isValid()) {
        const auto cellAt = [&face](int size) {
            face.setPixelSize(size);
            return qRound(face.ascent()) + qRound(face.descent()); // as QFontMetrics::height()
        };
        while (pixels > 1 && cellAt(pixels) > cell) {
            --pixels;
        }
        while (cellAt(pixels + 1) <= cell) {
            ++pixels;
        }
    }
    // The size chosen is measured as it is drawn (it is loaded for that anyway).
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cell) {
        font.setPixelSize(--pixels);
    }
    return font;
}

QFont DialogFont(int cellHeight) {
    return FontWithCellHeight(QStringLiteral("Arial"), cellHeight, 670);
}

} // namespace platform
