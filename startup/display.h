// Whether there is a display to start on, and the line that says there is none.
#pragma once

namespace startup {

// What Qt takes the platform or the display from: the environment, -platform
// NAME or -display :N.
bool DisplayConfigured(int argc, char** argv);

// One line on standard error, in the user's language: no graphical desktop.
void SayNoDesktop();

} // namespace startup
