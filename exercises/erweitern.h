// Expand fractions: task generation and answer check of CErweitern. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/uebung.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::erweitern {

struct Aufgabe {
    int zaehler = 0;
    int nenner = 0;
    int faktor = 0;
    int ergebnisZaehler = 0;
    int ergebnisNenner = 0;
    // 1: the expanded denominator is given and the numerator typed; any other
    // value: the other way round.
    int modus = 0;
};

// The exercise's fields besides the frame's (uebung.h), by control number.
namespace felder {
inline constexpr int zaehlerDerAufgabe = 1009;
inline constexpr int nennerDerAufgabe = 1010;
inline constexpr int gleichheitszeichen = uebung::zeichenfeld;
// The answer: one of the two is typed, the other gives the expanded half.
inline constexpr int zaehler = 1016;
inline constexpr int nenner = 1017;
// The solution row: the task, expanded by the factor.
inline constexpr int loesungZaehlerDerAufgabe = 1019;
inline constexpr int loesungNennerDerAufgabe = 1020;
inline constexpr int loesungsbruchstrichAufgabe = 1022;
inline constexpr int loesungGleichheitszeichen = 1021;
inline constexpr int loesungErweiterterZaehler = 1014;
inline constexpr int loesungErweiterterNenner = 1015;
inline constexpr int loesungsbruchstrichErweitert = 1023;
inline constexpr int loesungErweiterungsfaktor = 1012;
} // namespace felder

inline constexpr std::array<int, 2> Antwortfelder{felder::zaehler, felder::nenner};
inline constexpr std::array<int, 2> Loesungsbruchstriche{felder::loesungsbruchstrichAufgabe,
                                                         felder::loesungsbruchstrichErweitert};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// The field the pupil types into (editable, takes the focus): felder::zaehler
// or felder::nenner.
int Antwortfeld(const Aufgabe& aufgabe);
// The other one, which shows the given half and is read-only.
int GegebenesFeld(const Aufgabe& aufgabe);

// Texts of the task: its fraction and the given half in GegebenesFeld.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// The solution row: the task, the factor and the expanded fraction.
Feldtexte Loesung(const Aufgabe& aufgabe);

// `eingabe` is the value read from Antwortfeld. Solution: the fields of the
// solution row.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabe);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::erweitern
