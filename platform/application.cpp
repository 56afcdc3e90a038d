#include "platform/application.h"

#include "platform/pictures.h"
#include "version.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr const char* noDesktop =
    "Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche "
    "(X11 oder Wayland).\n";

// While the toolkit starts, a failure to reach the display ends the program with
// one line of our own instead of the toolkit's abort.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(noDesktop, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        return;
    }
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("platform plugin"))) {
        return; // the fatal message follows and says it once
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool DisplayConfigured() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

void PrepareToolkit() {
    // The templates' font: the system's plain sans face, metric-compatible with the
    // faces the layout was made for.
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans"));
    // One look on every desktop, and one that honours per-control colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Quorimo"));
    QApplication::setApplicationVersion(QString::fromUtf8(
        quorimo::version.data(), static_cast<qsizetype>(quorimo::version.size())));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorimo"));
    QApplication::setWindowIcon(ProgramIcon());
}

int Application::Run(int argc, char** argv) {
    if (!DisplayConfigured()) {
        std::fputs(noDesktop, stderr);
        return EXIT_FAILURE;
    }
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    PrepareToolkit();
    InitInstance();
    return EXIT_SUCCESS;
}

} // namespace platform
