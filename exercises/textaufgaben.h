// Word problems: task generation and answer check of CTextaufgaben. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/rechenzeichen.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo::textaufgaben {

struct Aufgabe {
    int zaehler1 = 0; // a
    int nenner1 = 0;  // b
    int zaehler2 = 0; // c
    int nenner2 = 0;  // d
    int zahl = 0;     // k, used by sentences 12 to 19
    int satzNummer = 0;
};

inline constexpr int anzahlSaetze = 19;

// A sentence as data: its text and its two steps. The instruction shown, the
// result, the picture's steps and the rule page are all read from here.
struct Satzbeschreibung {
    // What the first step works on.
    enum class Erster {
        nenner,      // the two denominators, added or multiplied: a whole number
        zaehler,     // the two numerators, likewise
        kehrbrueche, // each fraction's reciprocal
        mitZahl,     // one fraction and k, added or multiplied
    };
    const char* text; // marked for translation; %1 is k
    Erster erster;
    Rechenzeichen art1; // the first step's operation (not for kehrbrueche)
    // The fraction the whole number multiplies (nenner, zaehler) or that is
    // changed first (mitZahl): 1 or 2.
    int bruch;
    // The second step: what the first step gave, by this operation, with the
    // chosen fraction (nenner, zaehler), the second reciprocal, or the other
    // fraction (mitZahl).
    Rechenzeichen art2;
};

// The sentence of `satzNummer`: numbers outside 1 to 19 select row 1.
const Satzbeschreibung& Beschreibung(int satzNummer);

// The task's working, as its sentence says it: the first step's numbers (x
// and y, for nenner and zaehler), then the second step, links art2 rechts =
// ergebnis, each left unreduced.
struct Rechenweg {
    int x = 0;
    int y = 0;
    Bruch links;
    Bruch rechts;
    Bruch ergebnis;
};
Rechenweg Weg(const Aufgabe& aufgabe);

// x op y, worked plainly and left unreduced: a/b + c/d = (ad + cb)/(bd),
// a/b · c/d = ac/bd, a/b : c/d = ad/bc.
Bruch Verknuepft(Bruch x, Rechenzeichen art, Bruch y);

// The exercise's fields besides the frame's (uebung.h), by control number. Its
// task takes the numbers of the other exercises' score panel, so its own panel
// has numbers of its own; its equals sign is not the frame's sign field.
namespace felder {
inline constexpr int einleitung = 1025; // "Gegeben sind die beiden folgenden Brüche:"
inline constexpr int ersterZaehler = 1038;
inline constexpr int ersterNenner = 1039;
inline constexpr int und = 1026;
inline constexpr int zweiterZaehler = 1019;
inline constexpr int zweiterNenner = 1020;
inline constexpr int punkt = 1027;
inline constexpr int anweisung = 1028; // the sentence
inline constexpr int gleichheitszeichen = 1029;
inline constexpr int zaehler = 1016; // the answer
inline constexpr int nenner = 1017;
inline constexpr int naechsteAufgabe = 1041; // the button shown with a solution
// The solution row: the unreduced result, that reduced, and as a whole number.
inline constexpr int loesungUngekuerzterZaehler = 1014;
inline constexpr int loesungUngekuerzterNenner = 1015;
inline constexpr int loesungsbruchstrichUngekuerzt = 1022;
inline constexpr int loesungGleichheitszeichen = 1037;
inline constexpr int loesungGekuerzterZaehler = 1035;
inline constexpr int loesungGekuerzterNenner = 1036;
inline constexpr int loesungsbruchstrichGekuerzt = 1023;
inline constexpr int loesungGanzeZahl = 1040;
// Right, wrong, percentage.
inline constexpr std::array<int, 3> Punktefelder{1030, 1031, 1032};
} // namespace felder

inline constexpr std::array<int, 2> Antwortfelder{felder::zaehler, felder::nenner};
inline constexpr std::array<int, 2> Loesungsbruchstriche{felder::loesungsbruchstrichUngekuerzt,
                                                         felder::loesungsbruchstrichGekuerzt};

std::string Kopfzeile(std::string_view spielername);

// Row of the instruction table that a sentence number selects: numbers outside
// 1 to 19 select row 1.
int Zeile(int satzNummer);

// The instruction sentence, with k inserted where the sentence has one.
std::string Satz(int satzNummer, int zahl);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: the two fractions and the sentence.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// P/Q: the plain working of the task's sentence, left unreduced.
Bruch Ergebnis(const Aufgabe& aufgabe);

// The solution row: the unreduced result, that reduced and, where it is one,
// the whole number.
Feldtexte Loesung(const Aufgabe& aufgabe);

// Solution: the fields of the solution row.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::textaufgaben
