// What an exercise's logic hands its dialog: texts by control number, so that
// the dialog only writes them into controls and computes nothing itself.
#pragma once

#include "exercises/rechenzeichen.h"

#include <optional>
#include <string>
#include <vector>

namespace quorimo {

struct Feldtext {
    int feld = 0;
    std::string text;
    // The sign the text shows, where it shows one: a screen reader says it as a word.
    std::optional<Rechenzeichen> zeichen = {};
    friend bool operator==(const Feldtext&, const Feldtext&) = default;
};

// Field `feld` showing `zeichen`.
Feldtext Zeichenfeld(int feld, Rechenzeichen zeichen);

using Feldtexte = std::vector<Feldtext>;

// Outcome of AntwortPruefen. `loesung` holds every solution control of the
// exercise: filled after a wrong answer, emptied after a right one.
struct Pruefung {
    bool richtig = false;
    Feldtexte loesung;
};

// The text of control `feld`, or nullptr when the list has none for it.
const std::string* TextVon(const Feldtexte& texte, int feld);

} // namespace quorimo

namespace quorimo {

// A Pruefung whose solution texts are kept only for a wrong answer.
Pruefung Bewertet(bool richtig, Feldtexte loesung);

} // namespace quorimo
