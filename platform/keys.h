// Keys and clicks act once per deliberate press. Children hold keys down,
// press twice and double-click everything; a score or a run must never pay
// for it. Every key and click of the program passes one filter on the
// application before any window sees it:
//
// - An auto-repeated Return, Enter, Escape, Space, F1 or F2 never acts: a held
//   key acts once.
// - A key pressed while another window was active does nothing here, neither
//   its repeats nor its release: the Return or Space that opened a dialog, or
//   closed one, does not press a button in the next.
// - Presses of one button at one place, each within the double-click interval
//   and distance of the one before, are one gesture, however many there are:
//   only its first press acts in another window than the one it began in (the
//   dialog its first click opened, or the window under a closed one). Qt hands
//   a widget the second press of a double click as a double-click event alone,
//   also where it dropped the press before it (a press on a window blocked by
//   the new dialog): that is a press of the gesture too. A quick click
//   elsewhere acts.
// - Return, Enter or Space pressed again within the double-click interval of a
//   window's opening, before anything was typed or clicked in it, does nothing
//   there: nobody can have read the new window yet. The same holds for the
//   window a closed one leaves the pupil in (an exercise after its rule page).
// - A window that asks for it ignores Return, Enter and Escape for a grace time
//   after it becomes active (the main menu, whose Escape ends the program).
//
// Commands themselves can be guarded against bounces (BounceGuard): the same
// kind of command again within the double-click interval, with nothing typed
// in between, was not meant.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <set>

class QKeyEvent;
class QMouseEvent;

namespace platform {

// Return, Enter, Escape and Space, the keys that press buttons or end dialogs,
// and F1 and F2, which open a help page and a task's picture.
bool IsActingKey(int key);

// A window that keeps a grace time (Grace) for the keys that end it; the guard
// asks it, through this alone, so that it need know nothing of dialogs.
class GraceWindow {
public:
    virtual bool InGraceTime() const = 0;

protected:
    ~GraceWindow() = default;
};

class InputGuard final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool KeyIsCarriedOver(QWidget* target, const QKeyEvent* event);
    bool ClickIsCarriedOver(QWidget* target, const QMouseEvent* event);
    void Opened(QWidget* window);
    bool IsOpened(const QWidget* window) const;
    bool TooSoonAfterOpening(const QWidget* window, const QKeyEvent* event) const;

    // The window each acting key was last pressed in; none where the press
    // itself was ignored.
    std::map<int, QPointer<QWidget>> pressedIn_;
    std::map<int, quint64> releasedAt_; // the window system's time of each key's last release
    // The presses of one gesture so far.
    struct Gesture {
        QPointer<QWidget> window; // where its first press landed
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0; // of its last press
        QPoint position;       // of its last press, global
    };
    std::optional<Gesture> gesture_;
    bool ignoringClick_ = false; // the press was ignored: so is its release

    // The window system's time of the last key or click; a window opened now
    // was opened by it.
    quint64 lastInput_ = 0;
    struct Opening {
        QPointer<QWidget> window;
        quint64 timestamp = 0;
        bool touched = false; // something typed or clicked in it since
        // A window closed: whichever window the next input reaches is in
        // front again, and counts as opened by the input that closed it.
        bool returnedTo = false;
    };
    Opening opened_;
};

// Installs the InputGuard on the application, once.
void GuardInput();

// A grace time after a window becomes active, for the keys that end it.
class Grace {
public:
    static constexpr qint64 milliseconds = 500;

    // Shown, active again, or free again after a window it ran has closed.
    void Activated();
    bool Running() const;

private:
    std::optional<qint64> since_;
};

// Guarded commands count once per deliberate act: one within the double-click
// interval after the previous guarded command, with nothing typed in between,
// is a bounce. Anything typed makes the next one count again.
class BounceGuard {
public:
    void Guard(int command) { guarded_.insert(command); }
    void Typed() { typed_ = true; }
    // False when the command counts; each try starts the interval anew, so a
    // burst of clicks counts once.
    bool IsBounce(int command);

private:
    std::set<int> guarded_;
    std::optional<qint64> last_;
    bool typed_ = false;
};

} // namespace platform
