#include "platform/application.h"

#include "platform/command_line.h"
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/pictures.h"
#include "platform/style.h"
#include "platform/zoom.h"
#include "version.h"

#include <QApplication>
#include <QByteArray>
#include <QPixmapCache>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr const char* noDesktop = QT_TRANSLATE_NOOP(
    "Start", "Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche "
             "(X11 oder Wayland).");

// Started without XDG_RUNTIME_DIR (root outside a desktop session), Qt warns
// and falls back to a shared path in /tmp. The program makes a directory of its
// own instead: new, 0700, and removed at exit unless something still uses it
// (a program it started may have left files there). Empty: none of ours.
char runtimeDirectory[PATH_MAX];

void RemoveRuntimeDirectory() {
    if (runtimeDirectory[0] != '\0') {
        rmdir(runtimeDirectory); // fails, and keeps it, while it is not empty
    }
}

extern "C" void RemoveRuntimeDirectoryAndEnd(int signal) {
    RemoveRuntimeDirectory(); // rmdir is async-signal-safe
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void ProvideRuntimeDirectory() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) {
        return;
    }
    const char* temp = std::getenv("TMPDIR");
    const std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/quorimo-XXXXXX";
    if (pattern.size() >= sizeof runtimeDirectory) {
        return;
    }
    std::memcpy(runtimeDirectory, pattern.c_str(), pattern.size() + 1);
    if (!mkdtemp(runtimeDirectory)) { // 0700, and never one that existed
        runtimeDirectory[0] = '\0';
        return;
    }
    setenv("XDG_RUNTIME_DIR", runtimeDirectory, 1);
    std::atexit(RemoveRuntimeDirectory);
    // Ended by the desktop or Ctrl+C: still tidy up, unless such signals are ignored.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            std::signal(signal, RemoveRuntimeDirectoryAndEnd);
        }
    }
}

// While the toolkit starts, Qt's messages about reaching the display and
// loading the platform plugin are held back: if the start then fails, they
// tell what failed; if a plugin further down the list started, they are
// passed on as they were. Everything else is passed on at once.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Startup {
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
    bool noDisplay = false;        // a plugin could not open its display
    bool displayFailedNow = false; // and that is why Qt's next plugin failure failed
    QString failedPlugin;          // the first plugin that failed for another reason
    bool pluginFound = false;      // ... though it was there to be loaded
};

Startup startup;

void PassOn(const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    startup.passOn(message.type, context, message.text);
}

void SayNoDesktop() {
    std::fprintf(stderr, "%s\n", Translated("Start", noDesktop).toUtf8().constData());
}

QString FailureLine() {
    if (startup.failedPlugin.isEmpty()) {
        return Translated("Start", "Quorimo: Qt ließ sich nicht starten.");
    }
    if (startup.pluginFound) {
        return Translated("Start",
                          "Quorimo: Das Qt-Plattform-Modul „%1“ ließ sich nicht laden (fehlt "
                          "eine Bibliothek? QT_DEBUG_PLUGINS=1 nennt den Grund).")
            .arg(startup.failedPlugin);
    }
    return Translated("Start", "Quorimo: Das Qt-Plattform-Modul „%1“ wurde nicht gefunden.")
        .arg(startup.failedPlugin);
}

[[noreturn]] void EndFailedStart(const QMessageLogContext& context, const QString& message) {
    if (startup.noDisplay && startup.failedPlugin.isEmpty()) {
        SayNoDesktop(); // all that failed was the display: Qt's lines say no more
    } else {
        std::fprintf(stderr, "%s\n", FailureLine().toUtf8().constData());
        for (const HeldMessage& held : startup.held) {
            PassOn(held);
        }
        // as an error, not as fatal: the handler passed on to must not end the program
        startup.passOn(QtCriticalMsg, context, message);
    }
    RemoveRuntimeDirectory();
    std::_Exit(EXIT_FAILURE);
}

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        EndFailedStart(context, message);
    }
    // xcb and Wayland say so when the display cannot be opened
    const bool displayFailed = message.contains(QLatin1String("could not connect to display")) ||
                               message.contains(QLatin1String("Failed to create wl_display"));
    // both as long, the plugin's name follows in quotes
    const QLatin1String notFound("Could not find the Qt platform plugin \"");
    const QLatin1String notLoaded("Could not load the Qt platform plugin \"");
    const bool pluginFailed = message.startsWith(notFound) || message.startsWith(notLoaded);
    if (!displayFailed && !pluginFailed) {
        startup.passOn(type, context, message);
        return;
    }
    startup.held.push_back({type, QByteArray(context.category), message});
    if (displayFailed) {
        startup.noDisplay = startup.displayFailedNow = true;
        return;
    }
    if (!startup.displayFailedNow && startup.failedPlugin.isEmpty()) {
        const qsizetype from = notFound.size();
        startup.failedPlugin = message.mid(from, message.indexOf(u'"', from) - from);
        startup.pluginFound = message.startsWith(notLoaded);
    }
    startup.displayFailedNow = false;
}

// What Qt takes the platform or the display from: the environment, -platform
// NAME or -display :N.
bool DisplayConfigured(int argc, char** argv) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    for (int i = 1; i + 1 < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

void ProvideWindowIcon() {
    // Asked of the application, not of a flag of our own: whoever takes its icon
    // away (a test, another QApplication in the same process) gets it back with
    // the next drawing instead of never.
    static bool pending = false;
    if (pending || !QGuiApplication::windowIcon().isNull()) {
        return;
    }
    pending = true;
    // once the drawing under way has reached the screen
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        QApplication::setWindowIcon(ProgramIcon());
    });
}

void PrepareToolkit() {
    // One look on every desktop, one that honours per-control colours, and a
    // focus frame that can be seen.
    QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // Every control has a palette of its own, so the style's cached pixmaps never
    // repeat, and the cache keeps the key of each one it drops: over a lesson it
    // grows without bound. Drawing without it costs nothing noticeable.
    QPixmapCache::setCacheLimit(0);
    QApplication::setApplicationName(QStringLiteral("Quorimo"));
    QApplication::setApplicationVersion(QString::fromUtf8(
        quorimo::version.data(), static_cast<qsizetype>(quorimo::version.size())));
    // Matches the installed desktop entry, so that desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quorimo"));
    // The dialogs' face for everything, message boxes and tooltips too. A line
    // edit lays its text out once in the application's font before it takes the
    // dialog's: with another face there, a font nobody sees was loaded at start.
    QApplication::setFont(platform::TemplateFont());
}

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
    if (!DisplayConfigured(toolkitArgc, line.toolkitArguments.data())) {
        SayNoDesktop();
        return EXIT_FAILURE;
    }
    ProvideRuntimeDirectory();
    // fontconfig's configuration (the largest step before the first window) is
    // not loaded on another thread meanwhile: fontconfig reads the locale and
    // the environment without a lock, and this constructor and the plugins it
    // loads change both (setlocale; xcb and GTK take DESKTOP_STARTUP_ID out,
    // GTK's theme sets XCURSOR_SIZE).
    startup.passOn = qInstallMessageHandler(StartupMessages);
    RequestZoom(line.zoom);
    QApplication application(toolkitArgc, line.toolkitArguments.data());
    ZoomTaken();
    qInstallMessageHandler(startup.passOn);
    for (const HeldMessage& held : std::exchange(startup.held, {})) {
        PassOn(held);
    }
    PrepareToolkit();
    // Out of the desktop's session restore: there is nothing to restore (name
    // and counters end with the run), and a restart would lose --zoom, which
    // Qt does not know, and greet whoever logs in next with a name prompt.
    QObject::connect(
        &application, &QGuiApplication::saveStateRequest, &application,
        [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    InstallTranslation();
    if (!InitInstance()) {
        return EXIT_SUCCESS;
    }
    return QApplication::exec();
}

} // namespace platform
