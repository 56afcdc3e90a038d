#include "dialogs/kuerzen_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

constexpr std::array aufgabenfont{1009, 1010, 1011, 1016, 1017};
constexpr std::array loesungsfont{1019, 1020, 1021, 1014, 1015, 1013, 1012, 1028};

} // namespace

CKuerzen::CKuerzen(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::kuerzen,
               .gesicht = {10, 200},
               .antwortfelder = kuerzen::Antwortfelder,
               .loesungsbruchstriche = kuerzen::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .zeichen = Rechenzeichen::gleich},
              generator) {}

Feldtexte CKuerzen::Musterantwort() const {
    return kuerzen::Musterantwort(aufgabe);
}

std::string CKuerzen::Kopfzeile() const {
    return kuerzen::Kopfzeile(Spielername);
}

Feldtexte CKuerzen::NeueAufgabe() {
    aufgabe = kuerzen::NeueAufgabe(generator);
    ergebnis = {aufgabe.zaehler, aufgabe.nenner};
    return kuerzen::Aufgabentexte(aufgabe);
}

Pruefung CKuerzen::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(1016);
    eingabeNenner = GanzzahlAus(1017);
    ergebnis = kuerzen::Ergebnis(aufgabe);
    return kuerzen::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

Regelseite CKuerzen::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

bild::Bild CKuerzen::Aufgabenbild() const {
    return bild::BildZu(aufgabe, bild::Stand::aufgabe);
}

bild::Bild CKuerzen::Loesungsbild() const {
    return bild::BildZu(aufgabe, bild::Stand::loesung);
}

} // namespace quorimo
