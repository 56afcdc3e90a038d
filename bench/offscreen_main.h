// The main of a benchmark that drives dialogs: offscreen, with a runtime
// folder of its own where the session gives none, and the toolkit prepared as
// the program prepares it.
#pragma once

#include "platform/toolkit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace benchsupport {

inline int RunOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir laufzeit(QDir::tempPath() + QStringLiteral("/quorimo-bench-XXXXXX"));
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && laufzeit.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    platform::PrepareToolkit();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

} // namespace benchsupport
