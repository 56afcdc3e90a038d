#include "startup/zoom.h"

#include <QtGlobal>

#include <cmath>

namespace startup {

namespace {

constexpr const char* scaleFactorVariable = "QT_SCALE_FACTOR";

// What the environment held before the request, while it is to be given back.
struct Before {
    bool pending = false;
    bool set = false;
    QByteArray value;
};

Before& Saved() {
    static Before before;
    return before;
}

} // namespace

QByteArray ScaleFactorFor(int percent, const QByteArray& given) {
    if (percent == 100) {
        return {};
    }
    // As the toolkit reads it: a positive number, or no factor at all.
    bool number = false;
    double factor = given.toDouble(&number);
    if (!number || !std::isfinite(factor) || factor <= 0) {
        factor = 1;
    }
    return QByteArray::number(factor * percent / 100, 'g', 10);
}

void RequestZoom(int percent) {
    const QByteArray given = qgetenv(scaleFactorVariable);
    const QByteArray factor = ScaleFactorFor(percent, given);
    if (factor.isEmpty()) {
        return; // the start as without the option: nothing set
    }
    Saved() = {true, qEnvironmentVariableIsSet(scaleFactorVariable), given};
    qputenv(scaleFactorVariable, factor);
}

void ZoomTaken() {
    Before& before = Saved();
    if (!before.pending) {
        return;
    }
    if (before.set) {
        qputenv(scaleFactorVariable, before.value);
    } else {
        qunsetenv(scaleFactorVariable);
    }
    before = {};
}

} // namespace startup
