#include "platform/keys.h"

#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace platform {

namespace {

int DoubleClickInterval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// `later` within the double-click interval after `earlier`, by the window
// system's clock. Tests' events may carry no time, or times from two clocks.
bool WithinInterval(quint64 earlier, quint64 later) {
    return earlier != 0 && later >= earlier &&
           later - earlier < static_cast<quint64>(DoubleClickInterval());
}

// Within the distance in which Qt makes two presses a double click.
bool Near(QPoint a, QPoint b) {
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return qAbs(a.x() - b.x()) <= distance && qAbs(a.y() - b.y()) <= distance;
}

// Windows that open for the pupil to read: not menus, tooltips and the like,
// which are meant to be used at once.
bool IsDialogWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Dialog || type == Qt::Window);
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
    case QEvent::Show:
        // Shown by the program, not uncovered or restored by the desktop.
        if (IsDialogWindow(target) && !event->spontaneous()) {
            Opened(target);
        }
        return false;
    case QEvent::Hide:
        // Closed by the program: the window under it is in front again, as
        // unread as a new one. Which one that is, the next key tells: the
        // desktop makes it active in its own time.
        if (IsDialogWindow(target) && !event->spontaneous()) {
            opened_ = Opening{nullptr, lastInput_, false, true};
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ignored = KeyIsCarriedOver(target, key);
        if (key->timestamp() != 0) {
            lastInput_ = key->timestamp();
        }
        if (!ignored && event->type() == QEvent::KeyPress && !key->isAutoRepeat() &&
            IsOpened(target->window())) {
            opened_.touched = true;
        }
        return ignored;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool ignored = ClickIsCarriedOver(target, mouse);
        if (mouse->timestamp() != 0) {
            lastInput_ = mouse->timestamp();
        }
        if (!ignored && event->type() != QEvent::MouseButtonRelease && IsOpened(target->window())) {
            opened_.touched = true;
        }
        return ignored;
    }
    default:
        return false;
    }
}

void InputGuard::Opened(QWidget* window) {
    opened_ = Opening{window, lastInput_, false, false};
}

bool InputGuard::IsOpened(const QWidget* window) const {
    return opened_.returnedTo || (opened_.window && opened_.window == window);
}

bool InputGuard::TooSoonAfterOpening(const QWidget* window, const QKeyEvent* event) const {
    const int key = event->key();
    const bool pressesAButton =
        key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    return pressesAButton && IsOpened(window) && !opened_.touched &&
           WithinInterval(opened_.timestamp, event->timestamp());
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
        const auto* graceful = dynamic_cast<const GraceWindow*>(window);
        const bool early = (EndsOrConfirms(key) && graceful && graceful->InGraceTime()) ||
                           TooSoonAfterOpening(window, event);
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
    if (event->type() == QEvent::MouseButtonRelease) {
        return ignoringClick_;
    }
    QWidget* window = target->window();
    const QPoint position = event->globalPosition().toPoint();
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // Menus open under the pointer and are meant to be clicked at once.
    const bool popup = window->windowType() == Qt::Popup;
    // Qt sends a double click only right after a press of the same button
    // at the same place, whether or not that press reached a widget.
    const bool continues =
        !popup && gesture_ && gesture_->button == event->button() &&
        (doubleClick || (WithinInterval(gesture_->timestamp, event->timestamp()) &&
                         Near(gesture_->position, position)));
    if (continues) {
        gesture_->timestamp = event->timestamp();
        gesture_->position = position;
    } else {
        gesture_ = Gesture{window, event->button(), event->timestamp(), position};
    }
    ignoringClick_ = continues && gesture_->window != window;
    return ignoringClick_;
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
