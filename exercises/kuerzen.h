// Reduce fractions: task generation and answer check of CKuerzen. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::kuerzen {

struct Aufgabe {
    int zaehler = 0;
    int nenner = 0;
};

inline constexpr std::array<int, 2> Antwortfelder{1016, 1017};
inline constexpr std::array<int, 2> Loesungsbruchstriche{1022, 1023};

std::string Kopfzeile(std::string_view spielername);

// f·c / f·b with b ≠ c, drawn again until numerator and denominator differ.
Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: 1009 and 1010.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// The task reduced as far as the primes 2 to 47 go.
Bruch Ergebnis(const Aufgabe& aufgabe);

// Only the fully reduced fraction is right; a whole number may be typed with the
// denominator empty or 1. Solution: 1014, 1015, 1019, 1020, 1021, 1012, 1028.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::kuerzen
