// Templates of the shell's dialogs, written as close to their tables as C++
// allows: number, kind, text, x, y, width, height (dialog units), styles,
// picture.
#pragma once

#include "platform/template.h"

#include <QtGlobal>

namespace quorimo::menuevorlagen {

extern const platform::DialogTemplate hauptmenue; // 102
extern const platform::DialogTemplate start;      // 152

} // namespace quorimo::menuevorlagen

namespace quorimo {

// String 101: the system-menu entry of the main menu.
inline constexpr const char* infoMenueText =
    QT_TRANSLATE_NOOP("Hauptmenue", "&Info über Quorimo...");

} // namespace quorimo
