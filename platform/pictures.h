// Numbered pictures, drawn as SVG and compiled into the program, rendered at
// their own pixel size times the device pixel ratio so they stay crisp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace platform {

inline constexpr int programIcon = 128;

// The picture's own size in 96-DPI pixels; empty when there is no such picture.
QSize PictureSize(int number);

// Rendered for the given device pixel ratio; a null pixmap when there is no
// such picture.
QPixmap PicturePixmap(int number, qreal devicePixelRatio);

// The program icon, for windows and the desktop.
QIcon ProgramIcon();

} // namespace platform
