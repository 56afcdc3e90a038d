// A dialog's client area: the controls at the template's own pixel positions,
// in a scroll area. Where the screen has room for the template, the area shows
// no scroll bars and the dialog has the template's size; on a smaller screen
// the dialog shrinks to the screen's available area and scrolls, and a control
// that takes the focus is scrolled into view.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

class QDialog;
class QScreen;
class QScrollArea;
class QWidget;

namespace platform {

// The most client area a new window can have on the screen the pupil works on
// (the active window's, else the primary one): its available area less the
// window frame last seen.
QSize RoomForClientArea();

class ClientArea {
public:
    // Makes the scroll area and its content (at `client` pixels) in `dialog`.
    ClientArea(QDialog& dialog, QSize client);

    // The parent of every control.
    QWidget* Content() const { return content_; }

    // Sizes the dialog so that it and its window frame fit into `area`, with
    // scroll bars where the template does not fit, and moves a shown dialog
    // into it. `sizing`: the pupil may make the dialog larger.
    void FitInto(const QRect& area, bool sizing);
    // The window frame or the screen has changed since the last fit.
    bool FitIsStale() const;

    // Scrolls so that the control shows: whole, or from its top-left corner
    // where it is larger than the view.
    void ScrollIntoView(const QWidget* control) const;

    // The dialog was resized: the view follows, and keeps the focus in it.
    void Resized();

private:
    QMargins WindowFrame() const;

    QDialog& dialog_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    // What the last fit was made for: a new frame or screen asks for another.
    QMargins fittedFrame_;
    QPointer<QScreen> fittedScreen_;
};

} // namespace platform
