#include "engine/sitzung.h"

namespace quorimo {

Punktestand Ergebnisse::Summe() const {
    Punktestand summe;
    for (const Punktestand& art : arten_) {
        summe.richtig += art.richtig;
        summe.falsch += art.falsch;
        summe.gesamt += art.gesamt;
    }
    return summe;
}

void Sitzung::Beginnen(std::string_view name) {
    // Only an empty name is replaced; blanks are a name.
    *this = Sitzung{};
    Spielername = name.empty() ? "DefaultUser" : std::string(name);
}

void Sitzung::Zuruecknehmen(Uebungsart art, const Punktestand& stand) {
    ergebnisse[art] = stand;
}

} // namespace quorimo
