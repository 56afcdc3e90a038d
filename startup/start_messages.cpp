#include "startup/start_messages.h"

#include "startup/display.h"
#include "startup/runtime_directory.h"
#include "translation/translation.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace startup {

namespace {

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

Startup state;

void PassOn(const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    state.passOn(message.type, context, message.text);
}

QString FailureLine() {
    if (state.failedPlugin.isEmpty()) {
        return translation::Translated("Start", "Quorimo: Qt ließ sich nicht starten.");
    }
    if (state.pluginFound) {
        return translation::Translated(
                   "Start", "Quorimo: Das Qt-Plattform-Modul „%1“ ließ sich nicht laden (fehlt "
                            "eine Bibliothek? QT_DEBUG_PLUGINS=1 nennt den Grund).")
            .arg(state.failedPlugin);
    }
    return translation::Translated("Start",
                                   "Quorimo: Das Qt-Plattform-Modul „%1“ wurde nicht gefunden.")
        .arg(state.failedPlugin);
}

[[noreturn]] void EndFailedStart(const QMessageLogContext& context, const QString& message) {
    if (state.noDisplay && state.failedPlugin.isEmpty()) {
        SayNoDesktop(); // all that failed was the display: Qt's lines say no more
    } else {
        std::fprintf(stderr, "%s\n", FailureLine().toUtf8().constData());
        for (const HeldMessage& held : state.held) {
            PassOn(held);
        }
        // as an error, not as fatal: the handler passed on to must not end the program
        state.passOn(QtCriticalMsg, context, message);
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
        state.passOn(type, context, message);
        return;
    }
    state.held.push_back({type, QByteArray(context.category), message});
    if (displayFailed) {
        state.noDisplay = state.displayFailedNow = true;
        return;
    }
    if (!state.displayFailedNow && state.failedPlugin.isEmpty()) {
        const qsizetype from = notFound.size();
        state.failedPlugin = message.mid(from, message.indexOf(u'"', from) - from);
        state.pluginFound = message.startsWith(notLoaded);
    }
    state.displayFailedNow = false;
}

} // namespace

void HoldStartMessages() {
    state.passOn = qInstallMessageHandler(StartupMessages);
}

void PassOnStartMessages() {
    qInstallMessageHandler(state.passOn);
    for (const HeldMessage& held : std::exchange(state.held, {})) {
        PassOn(held);
    }
}

} // namespace startup
