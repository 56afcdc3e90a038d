// Four operations with equal denominators: task generation and answer check of
// CGrund1. Plain C++; the dialog shows what these functions return.
#pragma once

#include "exercises/grundrechenarten.h"

#include <string>
#include <string_view>

namespace quorimo::grund1 {

namespace felder = grundrechenarten::felder;
using grundrechenarten::Antwortfelder;
using grundrechenarten::Aufgabe;
using grundrechenarten::Aufgabentexte;
using grundrechenarten::Loesungsbruchstriche;

std::string Kopfzeile(std::string_view spielername);

// Common denominator; the first numerator never smaller than the second.
Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// The unreduced result of the equation.
Bruch Ergebnis(const Aufgabe& aufgabe);

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

// What a pupil who knows the answer types, by answer field.
Feldtexte Musterantwort(const Aufgabe& aufgabe);

} // namespace quorimo::grund1
