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

// The exercise's fields besides the frame's (uebung.h), by control number.
namespace felder {
inline constexpr int frage = 1060; // "Wie viel sind"
inline constexpr int zaehlerDerAufgabe = 1009;
inline constexpr int nennerDerAufgabe = 1010;
inline constexpr int menge = 1061; // "von …?"
inline constexpr int antwort = 1063;
// The solution row: the fraction, then "von … sind …".
inline constexpr int loesungZaehlerDerAufgabe = 1019;
inline constexpr int loesungNennerDerAufgabe = 1020;
inline constexpr int loesungsbruchstrich = 1022;
inline constexpr int loesung = 1062;
} // namespace felder

inline constexpr std::array<int, 1> Antwortfelder{felder::antwort};
inline constexpr std::array<int, 1> Loesungsbruchstriche{felder::loesungsbruchstrich};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: the question, the fraction and the quantity.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// The solution row: the fraction, "von … sind …".
Feldtexte Loesung(const Aufgabe& aufgabe);

// `eingabeAnteil` is the answer field read as a decimal number; only the exact
// value is right. Solution: the fields of the solution row.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, double eingabeAnteil);

// The expected answer: menge / nenner × zaehler, always a whole number.
double Anteil(const Aufgabe& aufgabe);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::bruchteil
