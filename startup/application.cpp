#include "startup/application.h"

#include "platform/toolkit.h"
#include "startup/command_line.h"
#include "startup/display.h"
#include "startup/language_choice.h"
#include "startup/runtime_directory.h"
#include "startup/start_messages.h"
#include "startup/zoom.h"
#include "translation/translation.h"
#include "version.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

namespace startup {

int Application::Run(int argc, char** argv) {
    UseSystemLanguage(); // the command line's help is in it too
    CommandLine line = ReadCommandLine(argc, argv, quorimo::version);
    if (line.exitCode) {
        std::fputs(line.standardOutput.c_str(), stdout);
        std::fputs(line.standardError.c_str(), stderr);
        return *line.exitCode;
    }
    int toolkitArgc = static_cast<int>(line.toolkitArguments.size());
    line.toolkitArguments.push_back(nullptr); // as argv ends
    if (line.worksheet) {
        // No window and no display: the offscreen platform has the fonts that
        // lay the sheet out, on a server without a desktop too.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!DisplayConfigured(toolkitArgc, line.toolkitArguments.data())) {
        SayNoDesktop();
        return EXIT_FAILURE;
    }
    ProvideRuntimeDirectory();
    // fontconfig's configuration (the largest step before the first window) is
    // not loaded on another thread meanwhile: fontconfig reads the locale and
    // the environment without a lock, and this constructor and the plugins it
    // loads change both (setlocale; xcb and GTK take DESKTOP_STARTUP_ID out,
    // GTK's theme sets XCURSOR_SIZE).
    HoldStartMessages();
    RequestZoom(line.zoom);
    QApplication application(toolkitArgc, line.toolkitArguments.data());
    ZoomTaken();
    PassOnStartMessages();
    platform::PrepareToolkit();
    // Out of the desktop's session restore: there is nothing to restore (name
    // and counters end with the run), and a restart would lose --zoom, which
    // Qt does not know, and greet whoever logs in next with a name prompt.
    QObject::connect(
        &application, &QGuiApplication::saveStateRequest, &application,
        [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    translation::InstallTranslation();
    if (line.worksheet) {
        return WriteWorksheet(*line.worksheet);
    }
    if (!InitInstance()) {
        return EXIT_SUCCESS;
    }
    return QApplication::exec();
}

int Application::WriteWorksheet(const WorksheetOrder&) {
    return EXIT_FAILURE;
}

} // namespace startup
