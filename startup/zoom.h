// The projector mode: every window of the program enlarged by one factor. The
// toolkit's own scaling does it, the one it uses on a high-DPI screen, so that
// everything grows alike: fonts, pictures (rendered at the factor, crisp),
// positions, frames, message boxes and menus; the screen, counted in the
// dialogs' pixels, shrinks by the factor, so a dialog too large for it scrolls.
#pragma once

#include <QByteArray>

namespace startup {

// The toolkit's scale factor for `percent` on top of `given`, the one the
// environment sets (may be empty or no number); empty where nothing changes.
QByteArray ScaleFactorFor(int percent, const QByteArray& given);

// Before the QApplication exists: every window `percent` percent of its size.
void RequestZoom(int percent);
// Once the QApplication exists: the environment as it was, so that programs
// started from here (a browser for a link) are not enlarged too.
void ZoomTaken();

} // namespace startup
