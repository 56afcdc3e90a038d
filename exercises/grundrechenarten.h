// What the two four-operations exercises (CGrund1, CGrund2) share: the
// equation, its operator, the answer check and the solution row. Plain C++.
#pragma once

#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/rechenzeichen.h"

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

inline constexpr std::array<int, 2> Antwortfelder{1016, 1017};
inline constexpr std::array<int, 4> Loesungsbruchstriche{1022, 1023, 1033, 1038};

// The sign of the operation.
Rechenzeichen ZeichenFuer(int rechenart);

// Texts of the task: the operator 1030, 1009, 1028, 1010, 1029.
Feldtexte Aufgabentexte(const Aufgabe& aufgabe);

// Judges the answer against the unreduced `ergebnis` of the equation: any
// accepted form of it, or a whole-number result typed as a bare number.
// Solution: 1019, 1020, 1034, 1031, 1032, 1021, 1014, 1015, 1037, 1035, 1036, 1039.
// The unreduced result typed into the answer fields.
Feldtexte Musterantwort(Bruch ergebnis);

Pruefung Pruefen(const Aufgabe& aufgabe, Bruch ergebnis, int eingabeZaehler, int eingabeNenner);

} // namespace quorimo::grundrechenarten
