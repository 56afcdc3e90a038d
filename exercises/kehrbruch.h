// Reciprocal: task generation and answer check of CKehrbruch. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/zufall.h"
#include "exercises/feldtexte.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::kehrbruch {

struct Aufgabe {
    int zaehler = 0;
    int nenner = 0;
    int ganzes = 0; // whole-number part; 0 for a plain fraction
};

inline constexpr std::array<int, 2> Antwortfelder{1016, 1017};
inline constexpr std::array<int, 3> Loesungsbruchstriche{1022, 1023, 1033};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: 1029 (empty without a whole-number part), 1009, 1010.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// Any accepted form of the reciprocal is right; a whole number needs its
// denominator. Solution: 1019, 1020, 1021, 1014, 1015, 1037, 1035, 1036, 1028.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::kehrbruch
