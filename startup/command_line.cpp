/*
 * Turns the process's arguments into a CommandLine: zoom, worksheet order and the arguments Qt is
 * to see, or an exit code with the text to print. ReadCommandLine goes over the arguments twice,
 * first for the language alone, then from left to right for the rest. The small functions before
 * it split, check and quote single arguments. Nothing is printed here: the caller looks at the
 * exit code first and writes the texts out. The toolkit arguments are pointers taken from argv, so
 * argv has to outlive the result.
 */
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
                    "  --language CODE  in dieser Sprache: %2 (sonst die des Desktops)\n"
                    "  -display :N      auf dem X-Bildschirm :N starten (eine Option von Qt)\n"
                    "  -h, --help       diese Hilfe zeigen\n"
                    "  -v, --version    die Version zeigen\n"
                    "\n"
                    "Ein Arbeitsblatt als PDF schreiben, ohne Fenster:\n"
                    "  --worksheet ÜBUNG  die Übung: %1\n"
                    "  --tasks N          so viele Aufgaben, 1 bis 30 (sonst 12)\n"
                    "  --sheet NUMMER     die Nummer des Blatts, 1 bis 999999: dieselbe Nummer\n"
                    "                     gibt dasselbe Blatt (sonst eine zufällige)\n"
                    "  --no-key           ohne die Seite mit den Lösungen\n"
                    "  --output DATEI     die PDF-Datei\n");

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
// Names without their dashes. A new one needs its own branch in ReadCommandLine, where whatever is
// not no-key, worksheet, tasks or sheet is treated as output.
constexpr std::array<std::string_view, 5> worksheetOptions{"worksheet", "tasks", "sheet", "output",
                                                           "no-key"};
// Flags that stand alone: the argument after one is not taken along, and one written with "=value"
// is refused as unknown.
constexpr std::array<std::string_view, 5> toolkitOptions{"reverse", "widgetcount", "nograb",
                                                         "dograb", "testability"};

// An argument echoed in a message keeps the message on one line.
std::string Printable(std::string_view argument) {
    std::string shown(argument);
    // The cast matters where char is signed: the bytes of a UTF-8 "Ü" would be negative there,
    // count as below 0x20 and turn into question marks. Newlines, tabs and DEL are replaced one
    // for one.
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }, '?');
    return shown;
}

// Digits, and a percent sign if the user writes one; nullopt for anything else
// and for values out of range.
std::optional<int> Percent(std::string_view value) {
    // One sign only: "150%" becomes "150", while "150%%" keeps a sign and fails at the digit
    // check. A lone "%" becomes empty and is refused next.
    if (!value.empty() && value.back() == '%') {
        value.remove_suffix(1);
    }
    // At most four characters, so the number built below cannot pass 9999 and overflow. Leading
    // zeros are let through: "0150" gives 150.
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
    // Needs an argument that starts with a dash; both callers check that first. "--tasks=10" gives
    // "tasks" and true, "-display" gives "display" and false. The first '=' splits, so a value may
    // contain more of them.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto equals = argument.find('=');
    return {argument.substr(0, equals), equals != std::string_view::npos};
}

// Exact comparison: neither abbreviations nor other capitalisation match.
bool Among(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The short names of the worksheets, for the help and the messages.
std::string WorksheetNames() {
    std::string names;
    for (const auto& angabe : quorimo::arbeitsblatt::uebungen) {
        names += (names.empty() ? "" : ", ") + std::string(angabe.kurzname);
    }
    return names;
}

// Takes the line by value, so what was read so far travels on with the exit code. Setting that
// code is what makes the caller print both texts and stop.
CommandLine Ends(CommandLine line, int code, std::string output, std::string error) {
    line.exitCode = code;
    line.standardOutput = std::move(output);
    line.standardError = std::move(error);
    return line;
}

// The codes of the languages there are, for the help and the messages.
std::string LanguageCodes() {
    std::string codes;
    for (const translation::Language& language : translation::ChoosableLanguages()) {
        codes += (codes.empty() ? "" : ", ") + language.code.toStdString();
    }
    return codes;
}

// "--language uk" or "--language=uk" at `i`: its value, and where the next
// argument is; nullopt for any other argument. A missing value is empty.
std::optional<std::pair<std::string_view, int>> LanguageOption(int argc, char** argv, int i) {
    const std::string_view argument = argv[i];
    constexpr std::string_view option = "--language";
    // The number returned is the index after everything taken: for "--language uk" at 3 it is 5,
    // for "--language=uk" at 3 it is 4, and for a bare "--language" in last place it is argc.
    if (argument == option) {
        return i + 1 < argc ? std::pair{std::string_view(argv[i + 1]), i + 2}
                            : std::pair{std::string_view(), i + 1};
    }
    // The size is checked before the character behind the name is read. "--languages" has no '='
    // there and so is not this option.
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=') {
        return std::pair{argument.substr(option.size() + 1), i + 1};
    }
    return std::nullopt;
}

} // namespace

CommandLine ReadCommandLine(int argc, char** argv, std::string_view version) {
    CommandLine line;
    if (argc > 0) {
        // Qt expects the program's name in front, as in argv.
        line.toolkitArguments.push_back(argv[0]);
    }
    // The language first, wherever it stands: the help and every message
    // below come in it.
    std::optional<std::string> badLanguage;
    // No step in the loop head: LanguageOption says where to go on, so a language's value is not
    // looked at as an option itself.
    for (int i = 1; i < argc;) {
        const auto language = LanguageOption(argc, argv, i);
        if (!language) {
            ++i;
            continue;
        }
        const QString code = QString::fromUtf8(language->first.data(),
                                               static_cast<qsizetype>(language->first.size()));
        const QList<translation::Language> languages = translation::ChoosableLanguages();
        const bool known =
            std::any_of(languages.cbegin(), languages.cend(),
                        [&code](const translation::Language& l) { return l.code == code; });
        if (known) {
            translation::UseLanguage(code);
        } else {
            // Only remembered, so that the pass can finish and the message comes in a known
            // language given later. A later good one does not clear it, and of several bad ones
            // the last is named.
            badLanguage = Printable(language->first);
        }
        i = language->second;
    }
    // Moves the line out, so each call has to be returned at once. Exit code 2 marks a wrong call.
    const auto wrong = [&line](std::string message) {
        return Ends(
            std::move(line), 2, {},
            "Quorimo: " + message + ' ' +
                translation::Translated("Befehlszeile", "Siehe quorimo --help.").toStdString() +
                '\n');
    };
    // Comes before the second pass, so an unknown language wins even over --help.
    if (badLanguage) {
        return wrong(Ausgefuellt(
            translation::Translated("Befehlszeile",
                                    "--language braucht eine dieser Sprachen: %1; nicht „%2“.")
                .toStdString(),
            {LanguageCodes(), *badLanguage}));
    }
    // Collected apart from the line and handed over only at the end, because --tasks or --output
    // may stand before --worksheet.
    WorksheetOrder worksheet;
    bool worksheetAsked = false;
    std::string worksheetOptionSeen; // the last of the worksheet's options given
    const std::string smallest = std::to_string(smallestZoom);
    const std::string largest = std::to_string(largestZoom);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto language = LanguageOption(argc, argv, i)) {
            // One less than the next index, because the loop adds one: for "--language uk" at 1
            // the next index is 3, so i becomes 2 and then 3.
            i = language->second - 1; // taken above
            continue;
        }
        // Ends the run on the spot, so order counts: "--help --foo" gives the help and 0, "--foo
        // --help" the message and 2.
        if (argument == "-h" || argument == "--help") {
            return Ends(std::move(line), 0,
                        Ausgefuellt(translation::Translated("Befehlszeile", help).toStdString(),
                                    {WorksheetNames(), LanguageCodes()}),
                        {});
        }
        if (argument == "-v" || argument == "--version") {
            return Ends(std::move(line), 0, "Quorimo " + std::string(version) + "\n", {});
        }
        if (argument == "--zoom" || argument.starts_with("--zoom=")) {
            // Stays empty only if nothing follows "--zoom". "--zoom=" has a value, the empty one,
            // which Percent refuses with the second message.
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
        // The worksheet's options, each with its value after it or after '='.
        const auto [worksheetOption, hasValue] =
            argument.starts_with("--") ? OptionName(argument) : std::pair<std::string_view, bool>{};
        // Two dashes are required: for anything else the name is empty and matches nothing here,
        // so "-tasks" goes on to the toolkit's options and is refused there.
        if (Among(worksheetOption, worksheetOptions)) {
            if (worksheetOption == "no-key") {
                if (hasValue) {
                    return wrong(Ausgefuellt(
                        translation::Translated("Befehlszeile", "unbekannte Option „%1“.")
                            .toStdString(),
                        {Printable(argument)}));
                }
                worksheet.key = false;
                worksheetOptionSeen = "no-key";
                continue;
            }
            std::optional<std::string_view> value;
            if (hasValue) {
                value = argument.substr(argument.find('=') + 1);
            } else if (i + 1 < argc) {
                // The next argument counts as the value whatever it looks like, even with a dash
                // in front; the loop then skips it.
                value = argv[++i];
            }
            if (worksheetOption == "worksheet") {
                // A missing value and an unreadable one end in the same message, which shows the
                // missing one as empty quotes. The number options below work alike.
                const auto uebung =
                    value ? quorimo::arbeitsblatt::UebungZuKurzname(*value) : std::nullopt;
                if (!uebung) {
                    return wrong(Ausgefuellt(
                        translation::Translated("Befehlszeile",
                                                "--worksheet braucht eine dieser Übungen: %1; "
                                                "nicht „%2“.")
                            .toStdString(),
                        {WorksheetNames(), Printable(value.value_or(""))}));
                }
                worksheet.uebung = *uebung;
                worksheetAsked = true;
            } else if (worksheetOption == "tasks") {
                const auto tasks =
                    value ? quorimo::arbeitsblatt::AnzahlLesen(*value) : std::nullopt;
                if (!tasks) {
                    return wrong(Ausgefuellt(
                        translation::Translated(
                            "Befehlszeile",
                            "--tasks braucht eine ganze Zahl von %1 bis %2, nicht „%3“.")
                            .toStdString(),
                        {std::to_string(quorimo::arbeitsblatt::minAufgaben),
                         std::to_string(quorimo::arbeitsblatt::maxAufgaben),
                         Printable(value.value_or(""))}));
                }
                worksheet.tasks = *tasks;
            } else if (worksheetOption == "sheet") {
                const auto sheet =
                    value ? quorimo::arbeitsblatt::NummerLesen(*value) : std::nullopt;
                if (!sheet) {
                    return wrong(
                        Ausgefuellt(translation::Translated(
                                        "Befehlszeile",
                                        "--sheet braucht eine Nummer von %1 bis %2, nicht „%3“.")
                                        .toStdString(),
                                    {std::to_string(quorimo::arbeitsblatt::minNummer),
                                     std::to_string(quorimo::arbeitsblatt::maxNummer),
                                     Printable(value.value_or(""))}));
                }
                worksheet.sheet = *sheet;
            } else {
                // An empty name is refused here, so further down an empty output can only mean
                // that --output was not given.
                if (!value || value->empty()) {
                    return wrong(translation::Translated("Befehlszeile",
                                                         "--output braucht den Namen einer Datei.")
                                     .toStdString());
                }
                worksheet.output = std::string(*value);
            }
            worksheetOptionSeen = std::string(worksheetOption);
            continue;
        }
        // The size check covers the empty argument, whose first character must not be read, and
        // the lone "-". A bare "--" passes but has an empty name, so it ends as an unknown option.
        if (argument.size() < 2 || argument[0] != '-') {
            return wrong(
                Ausgefuellt(translation::Translated("Befehlszeile", "unerwartetes Argument „%1“.")
                                .toStdString(),
                            {Printable(argument)}));
        }
        const auto [name, withValue] = OptionName(argument);
        if (Among(name, toolkitOptionsWithValue)) {
            // Handed on as written, with its dashes: "-display :1" becomes two entries,
            // "-display=:1" one. If the value is missing at the end, the option goes to Qt alone.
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
    // Can be judged only after the last argument. "--tasks 10 --no-key" without a worksheet is
    // refused with a message that names no-key, the last one seen.
    if (!worksheetAsked && !worksheetOptionSeen.empty()) {
        return wrong(Ausgefuellt(
            translation::Translated("Befehlszeile", "--%1 gilt nur mit --worksheet.").toStdString(),
            {worksheetOptionSeen}));
    }
    if (worksheetAsked) {
        if (worksheet.output.empty()) {
            return wrong(
                translation::Translated("Befehlszeile", "--worksheet braucht --output DATEI.pdf.")
                    .toStdString());
        }
        // Having an order here is what makes the caller choose the offscreen platform and write
        // the sheet instead of opening a window.
        line.worksheet = worksheet;
    }
    // Without an exit code, so the caller goes on to start the program.
    return line;
}

} // namespace startup
