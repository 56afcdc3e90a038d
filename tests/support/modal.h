// Drives modal dialogs from a test: runs a block as soon as the next modal
// dialog has opened. When none opens in time, it closes whatever is modal so
// that the test does not hang, and `ran()` stays false.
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
        : state_(std::make_shared<State>()) {
        state_->block = std::move(block);
        state_->expected = expected;
        state_->before = QApplication::activeModalWidget();
        state_->clock.start();
        auto* timer = new QTimer(qApp);
        timer->setInterval(5);
        std::shared_ptr<State> state = state_;
        QObject::connect(timer, &QTimer::timeout, timer, [state, timer, timeoutMs] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool wanted =
                state->expected ? modal == state->expected : modal && modal != state->before;
            if (wanted && modal->isVisible()) {
                timer->stop();
                timer->deleteLater();
                state->ran = true;
                const QPointer<QWidget> opened = modal;
                state->block(modal);
                // A block that failed half-way leaves its dialog open: close it
                // later so that the test ends instead of hanging.
                QTimer::singleShot(timeoutMs, qApp, [opened] {
                    if (opened && opened->isVisible()) {
                        opened->close();
                    }
                });
            } else if (state->clock.elapsed() > timeoutMs) {
                timer->stop();
                timer->deleteLater();
                if (modal) {
                    modal->close();
                }
            }
        });
        timer->start();
    }

    bool ran() const { return state_->ran; }

private:
    struct State {
        std::function<void(QWidget*)> block;
        QPointer<QWidget> before;
        QPointer<QWidget> expected;
        QElapsedTimer clock;
        bool ran = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace testsupport
