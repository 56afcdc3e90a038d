#include "dialogs/kehrbruch_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

constexpr std::array aufgabenfont{1009, 1010, 1029, 1011, 1016, 1017};
constexpr std::array loesungsfont{1013, 1019, 1020, 1021, 1014, 1015, 1035, 1036, 1037, 1028};

} // namespace

CKehrbruch::CKehrbruch(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::kehrbruch,
               .gesicht = {10, 200},
               .antwortfelder = kehrbruch::Antwortfelder,
               .loesungsbruchstriche = kehrbruch::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .zeichen = Rechenzeichen::pfeil},
              generator) {}

Feldtexte CKehrbruch::Musterantwort() const {
    return kehrbruch::Musterantwort(aufgabe);
}

std::string CKehrbruch::Kopfzeile() const {
    return kehrbruch::Kopfzeile(Spielername);
}

Feldtexte CKehrbruch::NeueAufgabe() {
    aufgabe = kehrbruch::NeueAufgabe(generator);
    return kehrbruch::Aufgabentexte(aufgabe);
}

Pruefung CKehrbruch::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(1016);
    eingabeNenner = GanzzahlAus(1017);
    return kehrbruch::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

Regelseite CKehrbruch::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

bild::Bild CKehrbruch::Aufgabenbild() const {
    return bild::BildZu(aufgabe, bild::Stand::aufgabe);
}

bild::Bild CKehrbruch::Loesungsbild() const {
    return bild::BildZu(aufgabe, bild::Stand::loesung);
}

} // namespace quorimo
