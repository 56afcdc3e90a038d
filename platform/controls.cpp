/*
 * Builds one Qt widget from one template entry and keeps its texts in step with the language.
 * MakeControl picks the widget class by kind, sets what does not depend on the language, then
 * calls ShowTemplateText, which fills in the translated text, tooltip, picture and accessible name
 * and can be called again on the same widget later. OrderTabsByReading works apart from these, on
 * finished widgets, and needs the numbered tab stops in its map.
 */
#include "platform/controls.h"

#include "platform/painted.h"
#include "platform/pictures.h"
#include "platform/text_input.h"
#include "translation/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

// A label shows '&' as a mnemonic marker unless it is marked NoPrefix: the
// marker itself is not shown, "&&" shows one ampersand.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marker is skipped and the character after it copied unseen, so "R&&B" becomes "R&B"
        // and "&Weiter" becomes "Weiter". A lone '&' at the very end has nothing to mark and
        // stays.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

QRect PixelRect(const ControlTemplate& c) {
    return {DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx),
            DialogUnitsToPixelsY(c.cy)};
}

// A group box as dialogs draw it: a thin frame on the dialog's own ground, or
// the raised double edge of a dialog frame, with its title over the line.
class FrameBox final : public QGroupBox {
public:
    FrameBox(const QString& title, bool raised, QWidget* parent)
        : QGroupBox(title, parent), raised_(raised) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The line starts half a text height down, so that it runs through the middle of the
        // title: with a height of 16 pixels, at y = 8.
        const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
        if (raised_) {
            qDrawWinPanel(&painter, frame, palette(), false);
        } else {
            painter.setPen(palette().color(QPalette::Mid));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle's size,
            // so it is made one pixel smaller to stay inside the widget.
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        const QRect titleRect(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        // Painted after the frame, so that the ground covers the stretch of line behind the title.
        painter.fillRect(titleRect, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titleRect, Qt::AlignCenter, title());
    }

private:
    bool raised_;
};

Qt::Alignment TextAlignment(std::uint32_t styles, Qt::Alignment vertical) {
    if (styles & style::Centre) {
        return Qt::AlignHCenter | vertical;
    }
    if (styles & style::Right) {
        return Qt::AlignRight | vertical;
    }
    return Qt::AlignLeft | vertical;
}

// "Zurück zum Hauptmenü" on two lines: a push button caption does not wrap by itself.
QString SplitCaption(const QString& caption) {
    // Replaces the space nearest the middle. The example has 20 characters, so middle is 10; its
    // spaces sit at 6 and 10, and the second, at distance 0, becomes the break. The strict
    // comparison keeps the earlier of two equally near spaces, and a caption without a space comes
    // back unchanged.
    QString split = caption;
    const qsizetype middle = split.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < split.size(); ++i) {
        if (split[i] == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle))) {
            best = i;
        }
    }
    if (best >= 0) {
        split[best] = u'\n';
    }
    return split;
}

} // namespace

QString AccessibleName(const ControlTemplate& c, const QString& text) {
    if (!c.accessibleName.empty()) {
        return translation::Translated(translation::templates, c.accessibleName);
    }
    // A picture button is named by its translated template text and not by what it shows, because
    // its visible text is empty once ShowPicture has run.
    if (c.kind == ControlKind::PictureButton) {
        return translation::Translated(translation::templates, c.text);
    }
    return text;
}

bool ShowPicture(QPushButton* button, int picture) {
    const QIcon icon = PictureIcon(picture);
    if (icon.isNull()) {
        return false;
    }
    button->setText({});
    button->setIcon(icon);
    button->setIconSize(PictureSize(picture));
    return true;
}

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent) {
    QWidget* widget = nullptr;
    QRect geometry = PixelRect(c);
    bool behind = false; // frames stay behind the controls they enclose
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);
        button->setDefault(c.styles & style::DefaultButton);
        button->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = button;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(c.styles & style::Border);
        edit->setAlignment(TextAlignment(c.styles, Qt::AlignVCenter));
        edit->setReadOnly(c.styles & style::ReadOnly);
        edit->setValidator((c.styles & style::Digits) ? DigitsOnly(edit) : SingleLine(edit));
        edit->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget = edit;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(TextAlignment(c.styles, Qt::AlignTop));
        widget = label;
        break;
    }
    case ControlKind::GroupBox: {
        widget = new FrameBox(QString(), c.styles & style::RaisedEdge, parent);
        behind = true;
        break;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
        // a picture control takes its picture's own size, an icon the icon size
        auto* view = c.kind == ControlKind::Icon
                         ? new PictureView(programIcon, parent, iconControlSize)
                         : new PictureView(c.picture, parent);
        // Only the position comes from the template when the view has a size of its own; an empty
        // one leaves the template's size in force.
        if (!view->size().isEmpty()) {
            geometry.setSize(view->size());
        }
        widget = view;
        break;
    }
    case ControlKind::BlackFrame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(1);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(palette);
        widget = frame;
        behind = true;
        break;
    }
    case ControlKind::Painted:
        widget = new PaintedView(parent);
        break;
    case ControlKind::ComboBox: {
        auto* box = new QComboBox(parent);
        box->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget = box;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        box->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget = box;
        break;
    }
    }
    widget->setGeometry(geometry);
    // ApplyColours reads the number back from this name.
    if (c.id != noId) {
        widget->setObjectName(QString::number(c.id));
    }
    ShowTemplateText(c, widget);
    if (c.styles & style::Hidden) {
        // An explicit hide lasts when the dialog is shown, whereas a child merely not shown yet
        // appears along with its parent.
        widget->setVisible(false);
    }
    if (c.styles & style::Disabled) {
        widget->setEnabled(false);
    }
    if (behind) {
        // Puts the frame under the siblings made so far; those made later stack above it anyway.
        widget->lower();
    }
    return widget;
}

void ShowTemplateText(const ControlTemplate& c, QWidget* widget) {
    const QString text = translation::Translated(translation::templates, c.text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (c.kind == ControlKind::PictureButton) {
            // a picture the dialog set (SetButtonPicture) it shows again itself
            const bool picture =
                (c.picture != 0 && ShowPicture(button, c.picture)) || !button->icon().isNull();
            // The template's picture was tried first. Where there is none, or it cannot be shown,
            // an icon already on the button counts, so a later call for another language does not
            // lay the caption over it.
            if (!picture) {
                button->setText(text); // without its picture the button still works
            }
            button->setToolTip(text);
        } else {
            button->setText((c.styles & style::Multiline) ? SplitCaption(text) : text);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // An edit with a template text gets that text back on each call; without one, its content
        // is left alone.
        if (!c.text.empty() || edit->text().isEmpty()) {
            edit->setText(text); // what was typed stays
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText((c.styles & style::NoPrefix) ? text : WithoutMnemonics(text));
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setText(text);
    }
    const QString name = AccessibleName(c, text);
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

// Sorts the numbered tab stops by top edge, cuts them into rows and sorts each row by left edge.
// The map must hold each of their numbers, since at() throws for a missing one.
void OrderTabsByReading(std::span<const ControlTemplate> controls,
                        const std::map<int, QWidget*>& widgets) {
    std::vector<const ControlTemplate*> stops;
    for (const ControlTemplate& c : controls) {
        if ((c.styles & style::TabStop) && c.id != noId) {
            stops.push_back(&c);
        }
    }
    // One row: the controls that overlap the first one's height.
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const ControlTemplate* a, const ControlTemplate* b) { return a->y < b->y; });
    for (auto row = stops.begin(); row != stops.end();) {
        // The row is measured by its first control alone. With y = 10 and cy = 14, bottom is 24: a
        // control at y = 20 joins the row, one at y = 24 opens the next. Heights must be above
        // zero, because only then does end move past row.
        const int bottom = (*row)->y + (*row)->cy;
        const auto end = std::find_if(
            row, stops.end(), [bottom](const ControlTemplate* c) { return c->y >= bottom; });
        std::stable_sort(row, end, [](const ControlTemplate* a, const ControlTemplate* b) {
            return a->x < b->x;
        });
        row = end;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(widgets.at(stops[i - 1]->id), widgets.at(stops[i]->id));
    }
}

} // namespace platform
