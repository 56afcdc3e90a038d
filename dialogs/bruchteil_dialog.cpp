/*
 * Plugs the fraction-of-a-quantity exercise into the CUebung frame: the constructor hands over
 * layout and field lists, and the overrides pass on to the functions in namespace bruchteil.
 * NeueAufgabe replaces aufgabe, and the checking, sample answer, rule page and both pictures read
 * that same member, so a task has to be drawn before their results mean anything.
 */
#include "dialogs/bruchteil_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "engine/zahlen.h"
#include "illustration/bild_zu.h"

namespace quorimo {

namespace {

using namespace bruchteil::felder;

constexpr std::array aufgabenfont{frage, zaehlerDerAufgabe, nennerDerAufgabe, menge, antwort};
constexpr std::array loesungsfont{uebung::ergebniszeile, loesungZaehlerDerAufgabe,
                                  loesungNennerDerAufgabe, loesung};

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

// The verdict comes from the task and the typed number alone. anteil is not passed on; it only
// keeps the expected value for readers of the public member.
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
