/*
 * Sets a fraction and its expanded form with one half left out, and checks the number typed for
 * that half. NeueAufgabe computes both expanded halves up front, and modus decides which is shown
 * and which is asked. The functions that test modus must agree on its meaning, so these tests have
 * to change together.
 */
#include "exercises/erweitern.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"

namespace quorimo::erweitern {

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, erweitere die Brüche passend!"), {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    // Rejects fractions equal to one and the factor 1, which would leave the fraction unchanged.
    // The numerator may exceed the denominator.
    do {
        a.zaehler = Zufallszahl(generator, 10);
        a.nenner = Zufallszahl(generator, 10);
        a.faktor = Zufallszahl(generator, 10);
    } while (a.zaehler == a.nenner || a.faktor == 1);
    a.modus = Zufallszahl(generator, 2);
    a.ergebnisZaehler = a.zaehler * a.faktor;
    a.ergebnisNenner = a.nenner * a.faktor;
    return a;
}

int Antwortfeld(const Aufgabe& aufgabe) {
    return aufgabe.modus == 1 ? felder::zaehler : felder::nenner;
}

// Must stay the opposite of Antwortfeld, or the given half would land in the field the pupil types
// into.
int GegebenesFeld(const Aufgabe& aufgabe) {
    return aufgabe.modus == 1 ? felder::nenner : felder::zaehler;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    // 2/3 with faktor 4 expands to 8/12: modus 1 shows 12 and expects 8, modus 2 shows 8 and
    // expects 12.
    const int gegeben = aufgabe.modus == 1 ? aufgabe.ergebnisNenner : aufgabe.ergebnisZaehler;
    return {{felder::zaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::nennerDerAufgabe, GanzzahlText(aufgabe.nenner)},
            {GegebenesFeld(aufgabe), GanzzahlText(gegeben)}};
}

Feldtexte Loesung(const Aufgabe& aufgabe) {
    return {{felder::loesungErweiterterZaehler, GanzzahlText(aufgabe.ergebnisZaehler)},
            {felder::loesungErweiterterNenner, GanzzahlText(aufgabe.ergebnisNenner)},
            {felder::loesungErweiterungsfaktor,
             Ausgefuellt(Uebersetzt("Uebungen", "Faktor: %1"), {GanzzahlText(aufgabe.faktor)})},
            {felder::loesungZaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::loesungGleichheitszeichen, Gezeigt(Rechenzeichen::gleich)},
            {felder::loesungNennerDerAufgabe, GanzzahlText(aufgabe.nenner)}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabe) {
    const int erwartet = aufgabe.modus == 1 ? aufgabe.ergebnisZaehler : aufgabe.ergebnisNenner;
    return Bewertet(eingabe == erwartet, Loesung(aufgabe));
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    const int erwartet = aufgabe.modus == 1 ? aufgabe.ergebnisZaehler : aufgabe.ergebnisNenner;
    return {{Antwortfeld(aufgabe), GanzzahlText(erwartet)}};
}

} // namespace quorimo::erweitern
