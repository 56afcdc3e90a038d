// The build tools draw with the toolkit and its fonts but never need a display:
// they run in builds without one (CI, a root shell).
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Call before the application object is made, and keep what it returns while
// the application lives: without a desktop session the toolkit would warn about
// the missing runtime folder, which nothing here uses, so it gets a passing one.
inline std::unique_ptr<QTemporaryDir> PrepareOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return nullptr;
    }
    auto runtime = std::make_unique<QTemporaryDir>();
    if (runtime->isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    return runtime;
}
