// What the two four-operations exercises (CGrund1, CGrund2) share: the
// equation, its operator, the answer check and the solution row. Plain C++.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/rechenzeichen.h"
#include "exercises/uebung.h"

#include <array>
#include <string>

namespace quorimo::grundrechenarten {

// 1 "+", 2 "-", 3 "*", 4 "/"; any other value is treated as "+".
enum Rechenart { plus = 1, minus = 2, mal = 3, geteilt = 4 };

struct Aufgabe {
    int rechenart = 0;
    int zaehler1 = 0;
    int nenner1 = 0;
    int zaehler2 = 0;
    int nenner2 = 0;
};

// The fields of both dialogs besides the frame's (uebung.h), by control number.
namespace felder {
inline constexpr int ersterZaehler = 1009;
inline constexpr int ersterNenner = 1010;
inline constexpr int rechenzeichen = 1030;
inline constexpr int zweiterZaehler = 1028;
inline constexpr int zweiterNenner = 1029;
inline constexpr int gleichheitszeichen = uebung::zeichenfeld;
inline constexpr int zaehler = 1016; // the answer
inline constexpr int nenner = 1017;
// The solution row: the equation, its unreduced result, that reduced, and as
// a whole number.
inline constexpr int loesungErsterZaehler = 1019;
inline constexpr int loesungErsterNenner = 1020;
inline constexpr int loesungsbruchstrichErster = 1022;
inline constexpr int loesungRechenzeichen = 1034;
inline constexpr int loesungZweiterZaehler = 1031;
inline constexpr int loesungZweiterNenner = 1032;
inline constexpr int loesungsbruchstrichZweiter = 1033;
inline constexpr int loesungGleichheitszeichen = 1021;
inline constexpr int loesungUngekuerzterZaehler = 1014;
inline constexpr int loesungUngekuerzterNenner = 1015;
inline constexpr int loesungsbruchstrichUngekuerzt = 1023;
inline constexpr int loesungGleichheitszeichenGekuerzt = 1037;
inline constexpr int loesungGekuerzterZaehler = 1035;
inline constexpr int loesungGekuerzterNenner = 1036;
inline constexpr int loesungsbruchstrichGekuerzt = 1038;
inline constexpr int loesungGanzeZahl = 1039;
} // namespace felder

inline constexpr std::array<int, 2> Antwortfelder{felder::zaehler, felder::nenner};
inline constexpr std::array<int, 4> Loesungsbruchstriche{
    felder::loesungsbruchstrichErster, felder::loesungsbruchstrichUngekuerzt,
    felder::loesungsbruchstrichZweiter, felder::loesungsbruchstrichGekuerzt};

// The sign of the operation.
Rechenzeichen ZeichenFuer(int rechenart);

// Texts of the task: the operator and the two fractions.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// Judges the answer against the unreduced `ergebnis` of the equation: any
// accepted form of it, or a whole-number result typed as a bare number.
// Solution: the fields of the solution row.
// The unreduced result typed into the answer fields.
Feldtexte Musterantwort(Bruch ergebnis);

// The solution row: the equation, its unreduced result `ergebnis`, that
// reduced and, where it is one, the whole number.
Feldtexte Loesung(const Aufgabe& aufgabe, Bruch ergebnis);

Pruefung Pruefen(const Aufgabe& aufgabe, Bruch ergebnis, int eingabeZaehler, int eingabeNenner);

} // namespace quorimo::grundrechenarten
