// What a screen reader says of an exercise: the task on screen and the verdict
// on an answer, built from the fields' texts. Plain C++; the dialog hands in
// where its fields stand and what they are called, and only writes the
// sentences into its answer fields' descriptions.
#pragma once

#include "exercises/feldtexte.h"

#include <span>
#include <string>
#include <vector>

namespace quorimo {

// A field as a reader finds it: its top-left corner in dialog units and its name.
struct Feldlage {
    int feld = 0;
    int x = 0;
    int y = 0;
    std::string name;
};

using Feldlagen = std::vector<Feldlage>;

// The fields' texts in reading order, joined by commas: a sign said as a word,
// a bare number with its field's name. Empty texts and fields without a
// Feldlage are left out. UTF-8.
std::string Vorgelesen(const Feldtexte& texte, std::span<const Feldlage> lagen);

// "Aufgabe: …", ending in a punctuation mark.
std::string AufgabeVorgelesen(const Feldtexte& aufgabe, std::span<const Feldlage> lagen);

// "Richtig!", or "Falsch. Richtig wäre: …." with the answer that is right.
std::string UrteilVorgelesen(bool richtig, const Feldtexte& musterantwort,
                             std::span<const Feldlage> lagen);

} // namespace quorimo
