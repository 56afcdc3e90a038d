// Templates of the seven exercise dialogs, written as close to their tables as
// C++ allows: number, kind, text, x, y, width, height (dialog units), styles,
// picture, and a name for screen readers where the control has no text. The
// score panel, alike in all seven but for its place, numbers and row order, is
// written once.
#pragma once

#include "platform/template.h"

namespace quorimo::uebungsvorlagen {

extern const platform::DialogTemplate kuerzen;      // 129
extern const platform::DialogTemplate erweitern;    // 150
extern const platform::DialogTemplate kehrbruch;    // 130
extern const platform::DialogTemplate grund1;       // 131
extern const platform::DialogTemplate grund2;       // 132
extern const platform::DialogTemplate bruchteil;    // 151
extern const platform::DialogTemplate textaufgaben; // 148

} // namespace quorimo::uebungsvorlagen
