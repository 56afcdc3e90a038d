// The fields that the exercise dialogs share, by control number: the frame
// around a task. Each exercise names its own fields in its header (felder).
// The numbers stay as they are: they are the controls' object names, by which
// tests from outside find them.
#pragma once

#include <array>

namespace quorimo::uebung {

inline constexpr int kopfzeile = 1024;     // "Aufgabenstellung", with the pupil's name
inline constexpr int ergebniszeile = 1013; // "Bewertung": the verdict
inline constexpr int berechnen = 1018;     // the button that judges the answer
// The sign between the task and the answer ("Gleichheitszeichen", the
// reciprocal's "Pfeil"), where an exercise has one there.
inline constexpr int zeichenfeld = 1011;
// The score panel: right, wrong, percentage. The word problems, whose task
// takes these numbers, number theirs anew.
inline constexpr std::array<int, 3> Punktefelder{1025, 1026, 1027};

} // namespace quorimo::uebung
