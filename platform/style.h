// The program's look on top of the toolkit's style: the keyboard focus shows as
// a clear frame. Fusion marks a focused button or field with a faint tint that
// a pupil easily misses, and only after a Tab; this frame is two pixels wide in
// the control's own text colour, which its ground is chosen to contrast with,
// and shows however the focus came (Tab, a click, the program).
//
// Installed once for the whole program:
//   QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create("Fusion")));
#pragma once

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

class FocusFrameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int frameWidth = 2;
    // A push button's face starts with its own bevel: the frame sits inside it.
    static constexpr int buttonInset = 1;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            DrawFrame(painter,
                      option->rect.adjusted(buttonInset, buttonInset, -buttonInset, -buttonInset),
                      option->palette.color(QPalette::ButtonText));
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // over the field's own border, which the text keeps clear of
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
            DrawFrame(painter, option->rect, option->palette.color(QPalette::Text));
        }
    }

private:
    static void DrawFrame(QPainter* painter, const QRect& r, const QColor& colour) {
        painter->fillRect(QRect(r.left(), r.top(), r.width(), frameWidth), colour);
        painter->fillRect(QRect(r.left(), r.bottom() + 1 - frameWidth, r.width(), frameWidth),
                          colour);
        painter->fillRect(QRect(r.left(), r.top(), frameWidth, r.height()), colour);
        painter->fillRect(QRect(r.right() + 1 - frameWidth, r.top(), frameWidth, r.height()),
                          colour);
    }
};

} // namespace platform
