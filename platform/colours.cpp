/*
 * Turns colour answers into palettes. ApplyColours settles the dialog itself first, then walks the
 * direct children of the content widget, asks for the kinds it knows and hands each answer to one
 * local lambda that builds the palette. A palette starts from the application's own for that
 * widget, not from the one in place, so repeated runs leave no trace of earlier answers.
 * WhiteDialogColours is a ready-made answer for callers.
 */
#include "platform/colours.h"

#include "platform/template.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace platform {

namespace {

// Leaves the Disabled group as it was, which is how a disabled control keeps the platform's grey
// letters.
void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

// A disabled control keeps its ground (a white dialog stays white); only its
// letters turn grey.
void SetGround(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    SetRole(palette, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
}

} // namespace

Colours WhiteDialogColours(ColourRequest request, std::optional<QColor> buttonText) {
    const QColor white(255, 255, 255);
    switch (request) {
    case ColourRequest::Edit:
    case ColourRequest::Static:
        return {QColor(0, 0, 0), white, white};
    case ColourRequest::Button:
        if (buttonText) {
            return {buttonText, white, white};
        }
        return Colours::PlatformDefault();
    case ColourRequest::Dialog:
        return {std::nullopt, std::nullopt, white};
    }
    return Colours::PlatformDefault();
}

void ApplyColours(QWidget& dialog, QWidget& content, const ColourOf& colourOf) {
    const auto apply = [](QWidget* widget, const Colours& colours, QPalette::ColorRole textRole,
                          std::optional<QPalette::ColorRole> brushRole) {
        if (!colours.text && !colours.brush && !colours.textBackground) {
            // An empty palette drops what an earlier run set, and the widget inherits again.
            widget->setPalette(QPalette());
            return;
        }
        QPalette palette = QApplication::palette(widget);
        if (colours.text) {
            SetRole(palette, textRole, *colours.text);
        }
        // The ground behind the letters; where the control has none of its own,
        // its background shows there.
        if (const auto ground = colours.textBackground ? colours.textBackground : colours.brush;
            ground && brushRole) {
            SetGround(palette, *brushRole, *ground);
        }
        widget->setPalette(palette);
    };

    const Colours own = colourOf(noId, ColourRequest::Dialog);
    QPalette dialogPalette = QApplication::palette(&dialog);
    if (own.brush) {
        SetRole(dialogPalette, QPalette::Window, *own.brush);
    }
    dialog.setPalette(dialogPalette);
    // Follows the brush in both directions, so an answer without one also undoes the filling of an
    // earlier run.
    dialog.setAutoFillBackground(own.brush.has_value());

    // Numberless labels and group boxes ask too, as noId.
    for (QObject* child : content.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) {
            continue;
        }
        // toInt gives 0 for a name that is no number, so such a widget counts as noId, while one
        // named "1005" asks as 1005.
        const int id = widget->objectName().toInt();
        const int number = id > 0 ? id : noId;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Looked up at each run, so an edit made read-only in the meantime asks as Static.
            const ColourRequest request =
                edit->isReadOnly() ? ColourRequest::Static : ColourRequest::Edit;
            apply(widget, colourOf(number, request), QPalette::Text, QPalette::Base);
        } else if (qobject_cast<QPushButton*>(widget)) {
            apply(widget, colourOf(number, ColourRequest::Button), QPalette::ButtonText,
                  std::nullopt);
        } else if (qobject_cast<QGroupBox*>(widget)) {
            apply(widget, colourOf(number, ColourRequest::Static), QPalette::WindowText,
                  QPalette::Window);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
            // Labels that hold a pixmap, and kinds not tested for here such as combo boxes, keep
            // their palette untouched.
            apply(widget, colourOf(number, ColourRequest::Static), QPalette::WindowText,
                  QPalette::Window);
        }
    }
}

} // namespace platform
