#include "startup/command_line.h"

#include "engine/uebersetzung.h"
#include "translation/translation.h"

#include <algorithm>
#include <array>

namespace startup {

using quorimo::Ausgefuellt;

namespace {

// Texts in the user's language, chosen before the command line is read.
constexpr const char* help = QT_TRANSLATE_NOOP(
    "Befehlszeile", "Aufruf: quorimo [OPTIONEN]\n"
                    "Bruchrechentrainer für Schülerinnen und Schüler.\n"
                    "\n"
                    "  --zoom PROZENT   alle Fenster vergrößert zeigen, auf 100 bis 300 Prozent\n"
                    "                   (für einen Beamer etwa 150)\n"
                    "  -display :N      auf dem X-Bildschirm :N starten (eine Option von Qt)\n"
                    "  -h, --help       diese Hilfe zeigen\n"
                    "  -v, --version    die Version zeigen\n");

// The toolkit's own options (Qt's, and the X11 ones): a desktop session that
// restores the program passes -session, a user may choose -platform or -style.
constexpr std::array<std::string_view, 17> toolkitOptionsWithValue{
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "geometry",      "icon",
    "title",         "session",
    "display",       "name",
    "visual",        "style",
    "stylesheet"};
constexpr std::array<std::string_view, 5> toolkitOptions{"reverse", "widgetcount", "nograb",
                                                         "dograb", "testability"};

// An argument echoed in a message keeps the message on one line.
std::string Printable(std::string_view argument) {
    std::string shown(argument);
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }, '?');
    return shown;
}

// Digits, and a percent sign if the user writes one; nullopt for anything else
// and for values out of range.
std::optional<int> Percent(std::string_view value) {
    if (!value.empty() && value.back() == '%') {
        value.remove_suffix(1);
    }
    if (value.empty() || value.size() > 4) {
        return std::nullopt;
    }
    int percent = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        percent = percent * 10 + (c - '0');
    }
    if (percent < smallestZoom || percent > largestZoom) {
        return std::nullopt;
    }
    return percent;
}

// "-name", "--name" or either with "=value": the name, and whether a value follows.
std::pair<std::string_view, bool> OptionName(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto equals = argument.find('=');
    return {argument.substr(0, equals), equals != std::string_view::npos};
}

bool Among(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine Ends(CommandLine line, int code, std::string output, std::string error) {
    line.exitCode = code;
    line.standardOutput = std::move(output);
    line.standardError = std::move(error);
    return line;
}

} // namespace

CommandLine ReadCommandLine(int argc, char** argv, std::string_view version) {
    CommandLine line;
    if (argc > 0) {
        line.toolkitArguments.push_back(argv[0]);
    }
    const auto wrong = [&line](std::string message) {
        return Ends(
            std::move(line), 2, {},
            "Quorimo: " + message + ' ' +
                translation::Translated("Befehlszeile", "Siehe quorimo --help.").toStdString() +
                '\n');
    };
    const std::string smallest = std::to_string(smallestZoom);
    const std::string largest = std::to_string(largestZoom);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            return Ends(std::move(line), 0,
                        translation::Translated("Befehlszeile", help).toStdString(), {});
        }
        if (argument == "-v" || argument == "--version") {
            return Ends(std::move(line), 0, "Quorimo " + std::string(version) + "\n", {});
        }
        if (argument == "--zoom" || argument.starts_with("--zoom=")) {
            std::optional<std::string_view> value;
            if (argument != "--zoom") {
                value = argument.substr(std::string_view("--zoom=").size());
            } else if (i + 1 < argc) {
                value = argv[++i];
            }
            if (!value) {
                return wrong(Ausgefuellt(
                    translation::Translated(
                        "Befehlszeile", "--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent).")
                        .toStdString(),
                    {smallest, largest}));
            }
            const std::optional<int> percent = Percent(*value);
            if (!percent) {
                return wrong(Ausgefuellt(
                    translation::Translated(
                        "Befehlszeile",
                        "--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent), nicht „%3“.")
                        .toStdString(),
                    {smallest, largest, Printable(*value)}));
            }
            line.zoom = *percent;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            return wrong(
                Ausgefuellt(translation::Translated("Befehlszeile", "unerwartetes Argument „%1“.")
                                .toStdString(),
                            {Printable(argument)}));
        }
        const auto [name, withValue] = OptionName(argument);
        if (Among(name, toolkitOptionsWithValue)) {
            line.toolkitArguments.push_back(argv[i]);
            if (!withValue && i + 1 < argc) {
                line.toolkitArguments.push_back(argv[++i]);
            }
            continue;
        }
        if (Among(name, toolkitOptions) && !withValue) {
            line.toolkitArguments.push_back(argv[i]);
            continue;
        }
        return wrong(Ausgefuellt(
            translation::Translated("Befehlszeile", "unbekannte Option „%1“.").toStdString(),
            {Printable(argument)}));
    }
    return line;
}

} // namespace startup
