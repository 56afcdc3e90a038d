/*
 * Looks up, builds and blanks the field texts that pass from the exercises to their dialogs.
 */
#include "exercises/feldtexte.h"

#include <utility>

namespace quorimo {

const std::string* TextVon(const Feldtexte& texte, int feld) {
    for (const Feldtext& t : texte) {
        if (t.feld == feld) {
            return &t.text;
        }
    }
    return nullptr;
}

Feldtext Zeichenfeld(int feld, Rechenzeichen zeichen) {
    return {feld, Gezeigt(zeichen), zeichen};
}

} // namespace quorimo

namespace quorimo {

Pruefung Bewertet(bool richtig, Feldtexte loesung) {
    // Entries are blanked, not removed, so the list still names each field whose old text has to
    // go.
    if (richtig) {
        for (Feldtext& t : loesung) {
            t.text.clear();
            t.zeichen.reset();
        }
    }
    return {richtig, std::move(loesung)};
}

} // namespace quorimo
