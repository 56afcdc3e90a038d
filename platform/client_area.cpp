#include "platform/client_area.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

namespace platform {

namespace {

// The window frame of the dialog last shown. Before the first one shows, a
// title bar and thin borders as desktops draw them: a guess too small is put
// right once the frame is known, one too large only adds scroll bars early.
QMargins& LastFrameMargins() {
    static QMargins margins(4, 30, 4, 4);
    return margins;
}

// Moves a scroll bar as little as possible so that [start, end) shows, with a
// margin where that fits too, in a view of `length`; a span longer than the
// view shows its start.
void ScrollTo(QScrollBar* bar, int start, int end, int length, int margin) {
    if (end - start + 2 * margin <= length) {
        start -= margin;
        end += margin;
    }
    const int first = bar->value();
    if (end - start > length || start < first) {
        bar->setValue(start);
    } else if (end > first + length) {
        bar->setValue(end - length);
    }
}

} // namespace

ClientArea::ClientArea(QDialog& dialog, QSize client) : dialog_(dialog) {
    // The scroll area is invisible while the template fits: no frame, no
    // ground of its own, no tab stop.
    scroll_ = new QScrollArea(&dialog);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setGeometry(dialog.rect());
    content_ = new QWidget;
    content_->resize(client);
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
}

QSize RoomForClientArea() {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QMargins frame = LastFrameMargins();
    return screen->availableGeometry().size().shrunkBy(frame);
}

QMargins ClientArea::WindowFrame() const {
    if (dialog_.isVisible() && dialog_.windowHandle()) {
        LastFrameMargins() = dialog_.windowHandle()->frameMargins();
    }
    return LastFrameMargins();
}

bool ClientArea::FitIsStale() const {
    return dialog_.isVisible() && dialog_.windowHandle() &&
           (dialog_.windowHandle()->frameMargins() != fittedFrame_ ||
            dialog_.screen() != fittedScreen_);
}

void ClientArea::FitInto(const QRect& area, bool sizing) {
    const QMargins frame = WindowFrame();
    fittedFrame_ = frame;
    fittedScreen_ = dialog_.screen();
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                  scroll_->verticalScrollBar());
    // Room for the client area, never so little that the scroll bars would
    // leave nothing to see.
    const QSize room = QSize(area.width() - frame.left() - frame.right(),
                             area.height() - frame.top() - frame.bottom())
                           .expandedTo(QSize(4 * bar, 4 * bar));
    const QSize whole = content_->size();
    // A scroll bar in one direction takes room from the other.
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = whole.width() + (down ? bar : 0) > room.width();
        down = whole.height() + (across ? bar : 0) > room.height();
    }
    QSize fitted = whole;
    if (!across && !down) {
        if (sizing) {
            dialog_.setMinimumSize(whole);
        } else {
            dialog_.setFixedSize(whole);
        }
    } else {
        const QSize withBars(whole.width() + (down ? bar : 0), whole.height() + (across ? bar : 0));
        fitted = withBars.boundedTo(room);
        dialog_.setMinimumSize(fitted);
        dialog_.setMaximumSize(sizing ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : withBars);
    }
    dialog_.resize(fitted);

    // A dialog not yet shown is placed by the toolkit, within the same area.
    if (dialog_.isVisible()) {
        const QSize outer = fitted.grownBy(frame);
        const QPoint was = dialog_.pos(); // a window's position is its frame's
        const QPoint now(qMax(area.left(), qMin(was.x(), area.right() + 1 - outer.width())),
                         qMax(area.top(), qMin(was.y(), area.bottom() + 1 - outer.height())));
        if (now != was) {
            dialog_.move(now);
        }
    }
}

void ClientArea::Resized() {
    scroll_->setGeometry(dialog_.rect());
    // A smaller view keeps the focused control in it: now, and once more when
    // Qt has shown or hidden the scroll bars, which it does from the event
    // loop and which makes the view smaller again. A control at the bottom
    // edge was cut by a scroll bar's width otherwise.
    const auto focusIntoView = [this] {
        if (QWidget* focus = dialog_.focusWidget(); focus && content_->isAncestorOf(focus)) {
            ScrollIntoView(focus);
        }
    };
    focusIntoView();
    QMetaObject::invokeMethod(scroll_, focusIntoView, Qt::QueuedConnection);
}

void ClientArea::ScrollIntoView(const QWidget* control) const {
    // Some of what surrounds it shows too: the next field or button, often.
    constexpr int margin = 32;
    const QRect shown(control->mapTo(content_, QPoint()), control->size());
    const QSize view = scroll_->viewport()->size();
    ScrollTo(scroll_->horizontalScrollBar(), shown.left(), shown.right() + 1, view.width(), margin);
    ScrollTo(scroll_->verticalScrollBar(), shown.top(), shown.bottom() + 1, view.height(), margin);
}

} // namespace platform
