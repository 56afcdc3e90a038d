// Four operations with different denominators: task generation and answer
// check of CGrund2. Plain C++; the dialog shows what these functions return.
#pragma once

#include "exercises/grundrechenarten.h"

#include <string>
#include <string_view>

namespace quorimo::grund2 {

using grundrechenarten::Aufgabe;
using grundrechenarten::Aufgabentexte;
using grundrechenarten::Loesungsbilder;

std::string Kopfzeile(std::string_view spielername);

// Two denominators drawn independently; a subtraction never has equal
// denominators nor a negative result.
Aufgabe NeueAufgabe(Zufallsgenerator& generator);

// Computes the unreduced result over the product of the denominators into
// `aufgabe` and judges the answer.
Pruefung AntwortPruefen(Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner);

} // namespace quorimo::grund2
