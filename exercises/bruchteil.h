// Fractions of quantities: task generation and answer check of CBruchteil.
// Plain C++; the dialog shows what these functions return.
#pragma once

#include "engine/zufall.h"
#include "exercises/feldtexte.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::bruchteil {

struct Aufgabe {
    int zaehler = 0; // always smaller than nenner
    int nenner = 0;
    int vielfaches = 0;
    double menge = 0; // vielfaches × nenner
};

inline constexpr std::array<int, 1> Antwortfelder{1063};
inline constexpr std::array<int, 1> Loesungsbruchstriche{1022};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: 1060 "Wie viel sind", 1009, 1010, 1061 "von …?".
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// `eingabeAnteil` is the answer field read as a decimal number; only the exact
// value is right. Solution: 1019, 1020, 1062.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, double eingabeAnteil);

// The expected answer: menge / nenner × zaehler, always a whole number.
double Anteil(const Aufgabe& aufgabe);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::bruchteil
