// Reduce fractions: task generation and answer check of CKuerzen. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/uebung.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::kuerzen {

struct Aufgabe {
    int zaehler = 0;
    int nenner = 0;
};

// The exercise's fields besides the frame's (uebung.h), by control number.
namespace felder {
inline constexpr int zaehlerDerAufgabe = 1009;
inline constexpr int nennerDerAufgabe = 1010;
inline constexpr int gleichheitszeichen = uebung::zeichenfeld;
inline constexpr int zaehler = 1016; // the answer
inline constexpr int nenner = 1017;
// The solution row: the task, reduced by these factors, and as a whole number.
inline constexpr int loesungZaehlerDerAufgabe = 1019;
inline constexpr int loesungNennerDerAufgabe = 1020;
inline constexpr int loesungsbruchstrichAufgabe = 1022;
inline constexpr int loesungGleichheitszeichen = 1021;
inline constexpr int loesungGekuerzterZaehler = 1014;
inline constexpr int loesungGekuerzterNenner = 1015;
inline constexpr int loesungsbruchstrichGekuerzt = 1023;
inline constexpr int loesungGanzeZahl = 1028;
inline constexpr int loesungKuerzungsfaktoren = 1012;
} // namespace felder

inline constexpr std::array<int, 2> Antwortfelder{felder::zaehler, felder::nenner};
inline constexpr std::array<int, 2> Loesungsbruchstriche{felder::loesungsbruchstrichAufgabe,
                                                         felder::loesungsbruchstrichGekuerzt};

std::string Kopfzeile(std::string_view spielername);

// f·c / f·b with b ≠ c, drawn again until numerator and denominator differ.
Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: its numerator and denominator.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// The task reduced as far as the primes 2 to 47 go.
Bruch Ergebnis(const Aufgabe& aufgabe);

// The solution row: the task, its reduction factors, the reduced fraction and,
// where it is one, the whole number.
Feldtexte Loesung(const Aufgabe& aufgabe);

// Only the fully reduced fraction is right; a whole number may be typed with the
// denominator empty or 1. Solution: the fields of the solution row.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::kuerzen
