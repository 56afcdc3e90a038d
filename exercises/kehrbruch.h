// Reciprocal: task generation and answer check of CKehrbruch. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/uebung.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::kehrbruch {

struct Aufgabe {
    int zaehler = 0;
    int nenner = 0;
    int ganzes = 0; // whole-number part; 0 for a plain fraction
};

// The exercise's fields besides the frame's (uebung.h), by control number.
namespace felder {
inline constexpr int ganzeZahlDerAufgabe = 1029;
inline constexpr int zaehlerDerAufgabe = 1009;
inline constexpr int nennerDerAufgabe = 1010;
inline constexpr int pfeil = uebung::zeichenfeld;
inline constexpr int zaehler = 1016; // the answer
inline constexpr int nenner = 1017;
// The solution row: the task as an improper fraction, its reciprocal, that
// reduced, and as a whole number.
inline constexpr int loesungUnechterZaehler = 1019;
inline constexpr int loesungNennerDerAufgabe = 1020;
inline constexpr int loesungsbruchstrichUnecht = 1022;
inline constexpr int loesungPfeil = 1021;
inline constexpr int loesungZaehlerDesKehrbruchs = 1014;
inline constexpr int loesungNennerDesKehrbruchs = 1015;
inline constexpr int loesungsbruchstrichKehrbruch = 1023;
inline constexpr int loesungGleichheitszeichen = 1037;
inline constexpr int loesungGekuerzterZaehler = 1035;
inline constexpr int loesungGekuerzterNenner = 1036;
inline constexpr int loesungsbruchstrichGekuerzt = 1033;
inline constexpr int loesungGanzeZahl = 1028;
} // namespace felder

inline constexpr std::array<int, 2> Antwortfelder{felder::zaehler, felder::nenner};
inline constexpr std::array<int, 3> Loesungsbruchstriche{felder::loesungsbruchstrichUnecht,
                                                         felder::loesungsbruchstrichKehrbruch,
                                                         felder::loesungsbruchstrichGekuerzt};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: the whole number (empty without one) and the fraction.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// The solution row: the task as an improper fraction, its reciprocal, that
// reduced and, where it is one, the whole number.
Feldtexte Loesung(const Aufgabe& aufgabe);

// Any accepted form of the reciprocal is right; a whole number needs its
// denominator. Solution: the fields of the solution row.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::kehrbruch
