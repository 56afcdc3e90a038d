/*
 * Connects the four operations on fractions with different denominators to the CUebung frame, in
 * the same shape as CGrund1 but with the task, texts and check of namespace grund2. The task
 * stored by NeueAufgabe is the state from which the other overrides work.
 */
#include "dialogs/grund2_dialog.h"

#include "dialogs/grundrechenarten_dialog.h"
#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

CGrund2::CGrund2(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::grund2,
               .gesicht = {10, 230},
               .antwortfelder = grund2::Antwortfelder,
               .loesungsbruchstriche = grund2::Loesungsbruchstriche,
               .aufgabenfont = grundrechenarten::Aufgabenfont,
               .loesungsfont = grundrechenarten::Loesungsfont,
               .zeichen = Rechenzeichen::gleich},
              generator) {}

Feldtexte CGrund2::Musterantwort() const {
    return grund2::Musterantwort(aufgabe);
}

std::string CGrund2::Kopfzeile() const {
    return grund2::Kopfzeile(Spielername);
}

Feldtexte CGrund2::NeueAufgabe() {
    aufgabe = grund2::NeueAufgabe(generator);
    return grund2::Aufgabentexte(aufgabe);
}

// ergebnis is refreshed on each check and so belongs to the task last checked; after NeueAufgabe
// it still holds the earlier one's value until the next check.
Pruefung CGrund2::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(grund2::felder::zaehler);
    eingabeNenner = GanzzahlAus(grund2::felder::nenner);
    ergebnis = grund2::Ergebnis(aufgabe);
    return grund2::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

Regelseite CGrund2::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

// The flag is true for both pictures of this dialog, where CGrund1 passes false.
bild::Bild CGrund2::Aufgabenbild() const {
    return bild::BildZu(aufgabe, true, bild::Stand::aufgabe);
}

bild::Bild CGrund2::Loesungsbild() const {
    return bild::BildZu(aufgabe, true, bild::Stand::loesung);
}

} // namespace quorimo
