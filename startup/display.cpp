/*
 * Decides from the arguments and the environment, without opening a display, whether a graphical
 * start can be tried, and writes the translated refusal to standard error.
 */
#include "startup/display.h"

#include "translation/translation.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace startup {

namespace {

constexpr const char* noDesktop = QT_TRANSLATE_NOOP(
    "Start", "Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche "
             "(X11 oder Wayland).");

} // namespace

bool DisplayConfigured(int argc, char** argv) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value && *value;
    };
    // Stops before the last argument: an option needs a value after it.
    for (int i = 1; i + 1 < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void SayNoDesktop() {
    std::fprintf(stderr, "%s\n", translation::Translated("Start", noDesktop).toUtf8().constData());
}

} // namespace startup
