// Templates of the information screens, written as close to their tables as
// C++ allows: number, kind, text, x, y, width, height (dialog units), styles,
// picture, and a name for screen readers where the control has no text.
#pragma once

#include "platform/template.h"

#include <QtGlobal>

namespace quorimo::bildschirmvorlagen {

extern const platform::DialogTemplate info;         // 100
extern const platform::DialogTemplate regeln;       // 141
extern const platform::DialogTemplate regelnDetail; // 142
extern const platform::DialogTemplate auswertung;   // 149
extern const platform::DialogTemplate hinweis;      // 155
extern const platform::DialogTemplate arbeitsblatt; // 160

// A rule page's button 2 when F1 opened the page from an exercise.
inline constexpr const char* zurueckZurAufgabe =
    QT_TRANSLATE_NOOP("Vorlagen", "Zurück zur Aufgabe");

} // namespace quorimo::bildschirmvorlagen
