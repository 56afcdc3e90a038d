/*
 * Connects the reciprocal exercise to the CUebung frame, with the task, texts and verdict supplied
 * by namespace kehrbruch. NeueAufgabe fills aufgabe, from which the check, sample answer, rule
 * page and pictures are then derived.
 */
#include "dialogs/kehrbruch_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

using namespace kehrbruch::felder;

constexpr std::array aufgabenfont{
    zaehlerDerAufgabe, nennerDerAufgabe, ganzeZahlDerAufgabe, pfeil, zaehler, nenner};
constexpr std::array loesungsfont{uebung::ergebniszeile,       loesungUnechterZaehler,
                                  loesungNennerDerAufgabe,     loesungPfeil,
                                  loesungZaehlerDesKehrbruchs, loesungNennerDesKehrbruchs,
                                  loesungGekuerzterZaehler,    loesungGekuerzterNenner,
                                  loesungGleichheitszeichen,   loesungGanzeZahl};

} // namespace

// Designated initialisers have to keep the order in which the struct declares its members. The
// base is constructed before aufgabe exists, so the task cannot be used in this list.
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

// zaehler and nenner are the field ids from kehrbruch::felder, visible here through the
// using-directive in the unnamed namespace above. The numbers typed there are kept in members and
// then judged together against the task.
Pruefung CKehrbruch::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(zaehler);
    eingabeNenner = GanzzahlAus(nenner);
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
