// Drives modal dialogs from a test: runs a block as soon as the next modal
// dialog has opened. When none opens in time, it closes whatever is modal so
// that the test does not hang, and `ran()` stays false. The watch ends with the
// object: a block never runs in a later test, on that test's dialog, with
// references into a scope that has ended.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testsupport {

class OnNextModal {
public:
    // With `expected`, waits for that very dialog to become modal.
    explicit OnNextModal(std::function<void(QWidget*)> block, QWidget* expected = nullptr,
                         int timeoutMs = 5000)
        : state_(std::make_shared<State>()), timer_(std::make_unique<QTimer>()) {
        state_->block = std::move(block);
        state_->expected = expected;
        state_->waitsForOne = expected != nullptr;
        state_->before = QApplication::activeModalWidget();
        state_->clock.start();
        timer_->setInterval(5);
        State* state = state_.get();
        QTimer* timer = timer_.get();
        QObject::connect(timer, &QTimer::timeout, timer, [state, timer, timeoutMs] {
            QWidget* modal = QApplication::activeModalWidget();
            // The dialog waited for is gone: no other one stands in for it.
            if (state->waitsForOne && !state->expected) {
                timer->stop();
                return;
            }
            const bool wanted =
                state->expected ? modal == state->expected : modal && modal != state->before;
            if (wanted && modal->isVisible()) {
                timer->stop();
                state->ran = true;
                const QPointer<QWidget> opened = modal;
                state->block(modal);
                // A block that failed half-way leaves its dialog open: close it
                // later so that the test ends instead of hanging.
                QTimer::singleShot(timeoutMs, timer, [opened] {
                    if (opened && opened->isVisible()) {
                        opened->close();
                    }
                });
            } else if (state->clock.elapsed() > timeoutMs) {
                timer->stop();
                if (modal) {
                    modal->close();
                }
            }
        });
        timer_->start();
    }

    bool ran() const { return state_->ran; }

private:
    struct State {
        std::function<void(QWidget*)> block;
        QPointer<QWidget> before;
        QPointer<QWidget> expected;
        bool waitsForOne = false;
        QElapsedTimer clock;
        bool ran = false;
    };
    std::shared_ptr<State> state_;
    // Its timeouts, the late close included, die with it.
    std::unique_ptr<QTimer> timer_;
};

} // namespace testsupport
