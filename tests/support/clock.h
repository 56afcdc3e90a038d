// The clock that the input rules go by, in the tests. By default every reading
// is a second after the one before: nothing a test does is hurried unless the
// test says so. A ManualClock stands still until the test moves it on.
#pragma once

#include "platform/clock.h"

#include <utility>

namespace testsupport {

inline void UseUnhurriedClock() {
    platform::SetClock([now = qint64{0}]() mutable { return now += 1000; });
}

class ManualClock {
public:
    ManualClock() : previous_(platform::SetClock([this] { return now_; })) {}
    ~ManualClock() { platform::SetClock(std::move(previous_)); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(qint64 milliseconds) { now_ += milliseconds; }

private:
    qint64 now_ = 1'000'000;
    platform::Clock previous_;
};

} // namespace testsupport
