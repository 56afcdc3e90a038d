// The pictures' letters, shaped alike by both picture tools: svg_translate
// measures them to break lines and place signs, svg_outline draws them.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

// Letters are shaped at this many times their size and scaled back, so that
// their places do not snap to whole pixels of the small size.
constexpr qreal fineness = 16;

// The font of a picture's <text>, at `fineness` times its size, unhinted as a
// picture is drawn at any scale.
inline QFont PictureFont(const QString& family, qreal size, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(qRound(size * fineness));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The toolkit gives another font where the named one is missing: its letters
// would look wrong, and every width measured with them would be wrong too.
inline bool IsInstalled(const QFont& font, const QString& family) {
    return QFontInfo(font).family() == family;
}
