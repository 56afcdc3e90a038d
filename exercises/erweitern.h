// Expand fractions: task generation and answer check of CErweitern. Plain C++;
// the dialog shows what these functions return.
#pragma once

#include "engine/zufall.h"
#include "exercises/feldtexte.h"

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

inline constexpr std::array<int, 2> Antwortfelder{1016, 1017};
inline constexpr std::array<int, 2> Loesungsbruchstriche{1022, 1023};

std::string Kopfzeile(std::string_view spielername);

Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// The field the pupil types into (editable, takes the focus): 1016 or 1017.
int Antwortfeld(const Aufgabe& aufgabe);
// The other one, which shows the given half and is read-only.
int GegebenesFeld(const Aufgabe& aufgabe);

// Texts of the task: 1009, 1010 and the given half in GegebenesFeld.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// `eingabe` is the value read from Antwortfeld. Solution: 1014, 1015, 1012,
// 1019, 1021, 1020.
Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabe);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::erweitern
