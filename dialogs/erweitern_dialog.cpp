/*
 * Connects the expanding exercise to the CUebung frame, with the rules themselves left to
 * namespace erweitern. The task drawn by NeueAufgabe also decides which field takes the answer, so
 * Antwortfeld, the read-only states and the check all depend on the current aufgabe.
 */
#include "dialogs/erweitern_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

using namespace erweitern::felder;

constexpr std::array aufgabenfont{zaehlerDerAufgabe, nennerDerAufgabe, gleichheitszeichen, zaehler,
                                  nenner};
constexpr std::array loesungsfont{loesungZaehlerDerAufgabe,  loesungNennerDerAufgabe,
                                  loesungGleichheitszeichen, loesungErweiterterZaehler,
                                  loesungErweiterterNenner,  uebung::ergebniszeile,
                                  loesungErweiterungsfaktor};

} // namespace

CErweitern::CErweitern(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::erweitern,
               .gesicht = {10, 200},
               .antwortfelder = erweitern::Antwortfelder,
               .loesungsbruchstriche = erweitern::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .zeichen = Rechenzeichen::gleich},
              generator) {}

Feldtexte CErweitern::Musterantwort() const {
    return erweitern::Musterantwort(aufgabe);
}

std::string CErweitern::Kopfzeile() const {
    return erweitern::Kopfzeile(Spielername);
}

// The task is drawn first because both field ids are derived from it. Both states are set each
// time, since the field locked for the previous task may be the one to fill in now.
Feldtexte CErweitern::NeueAufgabe() {
    aufgabe = erweitern::NeueAufgabe(generator);
    SetReadOnly(erweitern::GegebenesFeld(aufgabe), true);
    SetReadOnly(erweitern::Antwortfeld(aufgabe), false);
    return erweitern::Aufgabentexte(aufgabe);
}

// Antwortfeld() here is the member below, so the number is read from whichever half the current
// task leaves open.
Pruefung CErweitern::AntwortPruefen() {
    eingabe = GanzzahlAus(Antwortfeld());
    return erweitern::AntwortPruefen(aufgabe, eingabe);
}

// The namespace must be spelled out: unqualified, the name would find this member.
int CErweitern::Antwortfeld() const {
    return erweitern::Antwortfeld(aufgabe);
}

Regelseite CErweitern::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

bild::Bild CErweitern::Aufgabenbild() const {
    return bild::BildZu(aufgabe, bild::Stand::aufgabe);
}

bild::Bild CErweitern::Loesungsbild() const {
    return bild::BildZu(aufgabe, bild::Stand::loesung);
}

} // namespace quorimo
