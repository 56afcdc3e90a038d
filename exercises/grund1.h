// Four operations with equal denominators: task generation and answer check of
// CGrund1. Plain C++; the dialog shows what these functions return.
#pragma once

#include "exercises/grundrechenarten.h"

#include <string>
#include <string_view>

namespace quorimo::grund1 {

using grundrechenarten::Aufgabe;
using grundrechenarten::Aufgabentexte;
using grundrechenarten::Loesungsbilder;

std::string Kopfzeile(std::string_view spielername);

// Common denominator; the first numerator never smaller than the second.
Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Computes the unreduced result over the common denominator into `aufgabe`
// and judges the answer.
Pruefung AntwortPruefen(Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

} // namespace quorimo::grund1
