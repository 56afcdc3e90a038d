// Word problems: task generation and answer check of CTextaufgaben. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"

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
inline constexpr std::array<int, 2> Antwortfelder{1016, 1017};
inline constexpr std::array<int, 2> Loesungsbruchstriche{1022, 1023};

std::string Kopfzeile(std::string_view spielername);

// Row of the instruction table that a sentence number selects: numbers outside
// 1 to 19 select row 1.
int Zeile(int satzNummer);

// The instruction sentence, with k inserted where the sentence has one.
std::string Satz(int satzNummer, int zahl);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Texts of the task: 1038, 1019, 1039, 1020 and the sentence 1028.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// P/Q: the plain working of the task's sentence, left unreduced.
Bruch Ergebnis(const Aufgabe& aufgabe);

// Solution: 1014, 1015, 1037, 1035, 1036, 1040.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::textaufgaben
