// While the toolkit starts, Qt's messages about reaching the display and
// loading the platform plugin are held back: if the start then fails, they
// tell what failed; if a plugin further down the list started, they are
// passed on as they were. Everything else is passed on at once.
#pragma once

namespace startup {

// Before the QApplication is made: from now on Qt's messages go through the
// filter, and a fatal one ends the process with 1 and one line on what failed
// (only that line when all that failed was the display).
void HoldStartMessages();

// Once the QApplication exists: the handler that was there before takes over
// again, and gets the messages held back.
void PassOnStartMessages();

} // namespace startup
