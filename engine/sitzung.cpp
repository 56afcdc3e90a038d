#include "engine/sitzung.h"

namespace quorimo {

void Ergebnisse::SummeBerechnen() {
    Summe = {};
    for (const Punktestand& art : arten_) {
        Summe.richtig += art.richtig;
        Summe.falsch += art.falsch;
        Summe.gesamt += art.gesamt;
    }
}

void Sitzung::Beginnen(std::string_view name) {
    // Only an empty name is replaced; blanks are a name.
    *this = Sitzung{};
    Spielername = name.empty() ? "DefaultUser" : std::string(name);
}

void Sitzung::Zuruecknehmen(Uebungsart art, const Punktestand& stand) {
    ergebnisse[art] = stand;
    ergebnisse.SummeBerechnen();
}

} // namespace quorimo
