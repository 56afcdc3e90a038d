// The program's command line, read before the toolkit starts: --help, --version
// and a wrong option are answered without a display, and the zoom has to be
// known before the toolkit is (see zoom.h). The toolkit's own options (-platform,
// -session, ...) are passed on to it.
#pragma once

#include "worksheet/arbeitsblatt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

inline constexpr int smallestZoom = 100; // percent
inline constexpr int largestZoom = 300;

// A worksheet written as PDF instead of starting the program (--worksheet).
struct WorksheetOrder {
    quorimo::arbeitsblatt::Uebung uebung = quorimo::arbeitsblatt::Uebung::kuerzen;
    int tasks = 12;
    std::optional<std::uint32_t> sheet; // none: a random number, printed
    std::string output;
    bool key = true;
};

struct CommandLine {
    int zoom = smallestZoom; // percent
    // The program's name and the toolkit's options, for the QApplication.
    std::vector<char*> toolkitArguments;
    std::optional<WorksheetOrder> worksheet;
    // Set when the program ends at once, with this exit code and text.
    std::optional<int> exitCode;
    std::string standardOutput;
    std::string standardError; // one line
};

// `version` is what --version prints.
CommandLine ReadCommandLine(int argc, char** argv, std::string_view version);

} // namespace startup
