/*
 * Connects the four operations on fractions with a common denominator to the CUebung frame.
 * NeueAufgabe stores the task in aufgabe, and the sample answer, check, rule page and pictures are
 * all worked out from it by functions outside the class.
 */
#include "dialogs/grund1_dialog.h"

#include "dialogs/grundrechenarten_dialog.h"
#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

CGrund1::CGrund1(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::grund1,
               .gesicht = {10, 230},
               .antwortfelder = grund1::Antwortfelder,
               .loesungsbruchstriche = grund1::Loesungsbruchstriche,
               .aufgabenfont = grundrechenarten::Aufgabenfont,
               .loesungsfont = grundrechenarten::Loesungsfont,
               .zeichen = Rechenzeichen::gleich},
              generator) {}

Feldtexte CGrund1::Musterantwort() const {
    return grund1::Musterantwort(aufgabe);
}

std::string CGrund1::Kopfzeile() const {
    return grund1::Kopfzeile(Spielername);
}

Feldtexte CGrund1::NeueAufgabe() {
    aufgabe = grund1::NeueAufgabe(generator);
    return grund1::Aufgabentexte(aufgabe);
}

// Stores both typed numbers and the expected fraction in public members before judging. The
// judgement itself gets the task and the two numbers, not ergebnis.
Pruefung CGrund1::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(grund1::felder::zaehler);
    eingabeNenner = GanzzahlAus(grund1::felder::nenner);
    ergebnis = grund1::Ergebnis(aufgabe);
    return grund1::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

Regelseite CGrund1::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

// The flag is false here and true in CGrund2; Loesungsbild must pass the same value.
bild::Bild CGrund1::Aufgabenbild() const {
    return bild::BildZu(aufgabe, false, bild::Stand::aufgabe);
}

bild::Bild CGrund1::Loesungsbild() const {
    return bild::BildZu(aufgabe, false, bild::Stand::loesung);
}

} // namespace quorimo
