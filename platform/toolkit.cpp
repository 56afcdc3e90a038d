#include "platform/toolkit.h"

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/style.h"
#include "version.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTimer>

namespace platform {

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

} // namespace platform
