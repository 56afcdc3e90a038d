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

} // namespace quorimo

namespace quorimo {

Pruefung Bewertet(bool richtig, Feldtexte loesung) {
    if (richtig) {
        for (Feldtext& t : loesung) {
            t.text.clear();
        }
    }
    return {richtig, std::move(loesung)};
}

} // namespace quorimo
