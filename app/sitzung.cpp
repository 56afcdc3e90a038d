#include "app/sitzung.h"

namespace quorimo {

void Sitzung::Beginnen(std::string_view name) {
    // Only an empty name is replaced; blanks are a name.
    *this = Sitzung{};
    Spielername = name.empty() ? "DefaultUser" : std::string(name);
}

void Sitzung::SummeBerechnen() {
    Summe = {};
    for (const Punktestand* art :
         {&Kuerzen, &Erweitern, &Kehrbruch, &Grund1, &Grund2, &Bruchteil, &Textaufgaben}) {
        Summe.richtig += art->richtig;
        Summe.falsch += art->falsch;
        Summe.gesamt += art->gesamt;
    }
}

} // namespace quorimo
