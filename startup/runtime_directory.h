// Started without XDG_RUNTIME_DIR (root outside a desktop session), Qt warns
// and falls back to a shared path in /tmp. The program makes a directory of its
// own instead: new, 0700, and removed at exit unless something still uses it
// (a program it started may have left files there).
#pragma once

namespace startup {

// Makes the directory and sets XDG_RUNTIME_DIR to it, when the session gives
// none; it is removed at exit, and on SIGTERM, SIGINT or SIGHUP unless those
// are ignored.
void ProvideRuntimeDirectory();

// Removes the directory now, if it is ours and empty. Async-signal-safe.
void RemoveRuntimeDirectory();

} // namespace startup
