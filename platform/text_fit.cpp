#include "platform/text_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <vector>

namespace platform {

namespace {

constexpr int lineEditMargin = 2; // on either side of a line edit's text
constexpr int titleIndent = 6;    // where a frame's title starts, and its padding
constexpr int titlePadding = 4;
// Tiny rather than cut: a count of ten digits in a field made for three.
constexpr int smallestPixels = 1;

// Where the ink of `text` falls when it is drawn into `area` as a label or a
// button draws it: broken into lines at '\n' and, with `wrap`, between words
// (a word longer than the line stays whole), each line aligned on its own.
// The ink, not the advance: a glyph's side bearing or a line's unused descent
// may stand out of the control without anything being cut.
QRect Ink(const QFont& font, const QString& text, const QRect& area, Qt::Alignment alignment,
          bool wrap) {
    const QFontMetrics metrics(font);
    struct Line {
        QString text;
        qreal width;
        qreal ascent;
        qreal height;
    };
    std::vector<Line> lines;
    qreal total = 0;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(),
                             line.naturalTextWidth(), line.ascent(), line.height()});
            total += line.height();
        }
        layout.endLayout();
    }
    qreal y = area.top();
    if (alignment & Qt::AlignVCenter) {
        y += (area.height() - total) / 2;
    }
    QRect ink;
    for (const Line& line : lines) {
        qreal x = area.left();
        if (alignment & Qt::AlignHCenter) {
            x += (area.width() - line.width) / 2;
        } else if (alignment & Qt::AlignRight) {
            x += area.width() - line.width;
        }
        if (!line.text.isEmpty()) {
            ink |=
                metrics.tightBoundingRect(line.text).translated(qRound(x), qRound(y + line.ascent));
        }
        y += line.height;
    }
    return ink;
}

// A glyph's outermost column of ink is a faint fringe of anti-aliasing: one
// pixel of it may fall on the control's edge.
bool Inside(const QRect& ink, const QRect& area) {
    return area.adjusted(-1, 0, 1, 0).contains(ink);
}

} // namespace

bool ShowsWholeText(const QWidget* control, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return true;
        }
        const QRect area = label->contentsRect();
        return Inside(Ink(font, label->text(), area, label->alignment(), label->wordWrap()), area);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) {
            return true;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect area =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString shown = button->text();
        shown.remove(QLatin1Char('&')); // a mnemonic's marker is not drawn
        return Inside(Ink(font, shown, area, Qt::AlignCenter, false), area);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        return titleIndent + QFontMetrics(font).horizontalAdvance(box->title()) + titlePadding <=
               box->width();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // within the edit's margins, clear of where a frame would be drawn
        return QFontMetrics(font).horizontalAdvance(edit->text()) <=
               edit->contentsRect().width() - 2 * lineEditMargin;
    }
    return true;
}

QFont FontToShowWholeText(const QWidget* control, const QFont& full) {
    QFont font = full;
    int pixels = QFontInfo(full).pixelSize();
    while (pixels > smallestPixels && !ShowsWholeText(control, font)) {
        font.setPixelSize(--pixels);
    }
    return font;
}

} // namespace platform
