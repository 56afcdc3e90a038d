#include "startup/runtime_directory.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <string>
#include <unistd.h>

namespace startup {

namespace {

// Empty: none of ours.
char runtimeDirectory[PATH_MAX];

extern "C" void RemoveRuntimeDirectoryAndEnd(int signal) {
    RemoveRuntimeDirectory(); // rmdir is async-signal-safe
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void RemoveRuntimeDirectory() {
    if (runtimeDirectory[0] != '\0') {
        rmdir(runtimeDirectory); // fails, and keeps it, while it is not empty
    }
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

} // namespace startup
