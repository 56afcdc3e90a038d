/*
 * Connects the task logic in kuerzen to the check cycle of CUebung. The constructor hands over the
 * template, the field lists and the controls each font goes to; after that the base class calls
 * the overrides, which pass the current aufgabe on and return the texts, verdict or pictures it
 * then shows.
 */
#include "dialogs/kuerzen_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

using namespace kuerzen::felder;

// CUebung keeps a span over this array, not a copy of it, so it needs static storage; constexpr at
// namespace scope provides that.
constexpr std::array aufgabenfont{zaehlerDerAufgabe, nennerDerAufgabe, gleichheitszeichen, zaehler,
                                  nenner};
constexpr std::array loesungsfont{loesungZaehlerDerAufgabe,  loesungNennerDerAufgabe,
                                  loesungGleichheitszeichen, loesungGekuerzterZaehler,
                                  loesungGekuerzterNenner,   uebung::ergebniszeile,
                                  loesungKuerzungsfaktoren,  loesungGanzeZahl};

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
    eingabeZaehler = GanzzahlAus(zaehler);
    eingabeNenner = GanzzahlAus(nenner);
    // Lasts only until Berechnen draws the next task: a checked 6/8 leaves 3/4 here, and
    // NeueAufgabe then overwrites it.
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
