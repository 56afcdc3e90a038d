#include "dialogs/bruchteil_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "engine/zahlen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

constexpr std::array aufgabenfont{1060, 1009, 1010, 1061, 1063};
constexpr std::array loesungsfont{1013, 1019, 1020, 1062};

} // namespace

CBruchteil::CBruchteil(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::bruchteil,
               .gesicht = {10, 200},
               .antwortfelder = bruchteil::Antwortfelder,
               .loesungsbruchstriche = bruchteil::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .zeichen = std::nullopt},
              generator) {}

Feldtexte CBruchteil::Musterantwort() const {
    return bruchteil::Musterantwort(aufgabe);
}

std::string CBruchteil::Kopfzeile() const {
    return bruchteil::Kopfzeile(Spielername);
}

Feldtexte CBruchteil::NeueAufgabe() {
    aufgabe = bruchteil::NeueAufgabe(generator);
    return bruchteil::Aufgabentexte(aufgabe);
}

Pruefung CBruchteil::AntwortPruefen() {
    eingabeAnteil = AntwortAlsDezimalzahl(Antworttext(Antwortfeld()));
    anteil = bruchteil::Anteil(aufgabe);
    return bruchteil::AntwortPruefen(aufgabe, eingabeAnteil);
}

Regelseite CBruchteil::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

bild::Bild CBruchteil::Aufgabenbild() const {
    return bild::BildZu(aufgabe, bild::Stand::aufgabe);
}

bild::Bild CBruchteil::Loesungsbild() const {
    return bild::BildZu(aufgabe, bild::Stand::loesung);
}

} // namespace quorimo
