// What every run of the toolkit needs, the program's and the tests': style,
// fonts, names, and the program icon on every window.
#pragma once

namespace platform {

// The style and fonts, the application's name and version. Call after the
// QApplication exists.
void PrepareToolkit();

// Gives every window the program icon once the drawing under way is done,
// whenever the application has none; the dialogs call it when they are drawn.
// Rendering the sizes the window system takes would hold the first window
// back, and the icon shows only in the task bar and the window list.
void ProvideWindowIcon();

} // namespace platform
