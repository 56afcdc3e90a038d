/*
 * Hands out time in milliseconds from one replaceable clock: SetClock swaps the function that Now
 * calls, and while that is empty Now reads the steady clock.
 */
#include "platform/clock.h"

#include <chrono>
#include <utility>

namespace platform {

namespace {

Clock& Current() {
    static Clock clock;
    return clock;
}

} // namespace

qint64 Now() {
    if (const Clock& clock = Current()) {
        return clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Clock SetClock(Clock clock) {
    return std::exchange(Current(), std::move(clock));
}

} // namespace platform
