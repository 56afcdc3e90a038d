// The time the input rules go by: milliseconds of a steady clock. Tests set a
// clock of their own, so that what they check never depends on how fast the
// machine runs them.
#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {

using Clock = std::function<qint64()>;

qint64 Now();

// Returns the clock it replaces; an empty clock is the steady one.
Clock SetClock(Clock clock);

} // namespace platform
