#include "platform/keys.h"

#include "platform/clock.h"
#include "platform/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace platform {

namespace {

int DoubleClickInterval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool EndsOrConfirms(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

bool IsActingKey(int key) {
    return EndsOrConfirms(key) || key == Qt::Key_Space || key == Qt::Key_F1 || key == Qt::Key_F2;
}

void GuardInput() {
    static InputGuard* guard = nullptr;
    if (!guard) {
        guard = new InputGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

bool InputGuard::eventFilter(QObject* receiver, QEvent* event) {
    // Each event reaches a window's QWindow first and then its widgets; the
    // widgets are where it acts.
    auto* target = qobject_cast<QWidget*>(receiver);
    if (!target) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return KeyIsCarriedOver(target, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return ClickIsCarriedOver(target, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool InputGuard::KeyIsCarriedOver(QWidget* target, const QKeyEvent* event) {
    const int key = event->key();
    if (!IsActingKey(key)) {
        return false;
    }
    QWidget* window = target->window();
    // X marks a held key by a release and a press at the same moment. Qt sees
    // the pair as a repeat only when the press has arrived by the time it
    // reads the release; on a busy desktop it often has not.
    const bool repeat = event->isAutoRepeat() ||
                        (event->type() == QEvent::KeyPress && event->timestamp() != 0 &&
                         releasedAt_.count(key) && releasedAt_.at(key) == event->timestamp());
    if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat()) {
        releasedAt_[key] = event->timestamp();
    }
    if (event->type() == QEvent::KeyPress && !repeat) {
        const auto* dialog = qobject_cast<const Dialog*>(window);
        const bool early = EndsOrConfirms(key) && dialog && dialog->InGraceTime();
        pressedIn_[key] = early ? nullptr : window;
        return early;
    }
    if (repeat) {
        return true; // held: it acted once, on its first press
    }
    // The release belongs to the window the key went down in.
    const auto pressed = pressedIn_.find(key);
    return pressed == pressedIn_.end() || !pressed->second || pressed->second != window;
}

bool InputGuard::ClickIsCarriedOver(QWidget* target, const QMouseEvent* event) {
    QWidget* window = target->window();
    if (event->type() != QEvent::MouseButtonPress) {
        return ignoringClick_;
    }
    // Menus open under the pointer and are meant to be clicked at once.
    const bool popup = window->windowType() == Qt::Popup;
    const bool secondOfDouble =
        !popup && lastPress_ && lastPress_->button == event->button() &&
        lastPress_->window != window &&
        event->timestamp() - lastPress_->timestamp < static_cast<quint64>(DoubleClickInterval());
    ignoringClick_ = secondOfDouble;
    if (!secondOfDouble) {
        lastPress_ = Press{window, event->button(), event->timestamp()};
    }
    return secondOfDouble;
}

void Grace::Activated() {
    since_ = Now();
}

bool Grace::Running() const {
    return since_ && Now() - *since_ < milliseconds;
}

bool BounceGuard::IsBounce(int command) {
    if (!guarded_.count(command)) {
        return false;
    }
    const qint64 now = Now();
    const bool bounce = last_ && !typed_ && now - *last_ < DoubleClickInterval();
    last_ = now;
    typed_ = false;
    return bounce;
}

} // namespace platform
