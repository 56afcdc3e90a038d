/*
 * Sets a fraction, sometimes with a whole part, and judges the reciprocal the pupil types.
 * NeueAufgabe draws an Aufgabe, and the other task functions work from that value alone, so no
 * state is kept between calls. The solution, the check and the model answer each fold the whole
 * part into the numerator first and then swap the two numbers: 2 3/4 becomes 11/4, and its
 * reciprocal is 4/11.
 */
#include "exercises/kehrbruch.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"

namespace quorimo::kehrbruch {

std::string Kopfzeile(std::string_view spielername) {
    // The name goes in after the lookup, so the text looked up is the same for every pupil.
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, bilde den Kehrbruch!"), {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    // Equal numbers are drawn again: a fraction such as 3/3 is 1 and its own reciprocal. A repeat
    // replaces all three values, the whole part included.
    do {
        a.zaehler = Zufallszahl(generator, 10);
        a.nenner = Zufallszahl(generator, 10);
        const int form = Zufallszahl(generator, 4);
        // The whole part costs a further draw only for these two forms, so the number of draws per
        // round varies. Otherwise it is set to 0, which also clears a value left by a rejected
        // round.
        a.ganzes = (form == 1 || form == 2) ? Zufallszahl(generator, 5) : 0;
    } while (a.zaehler == a.nenner);
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    // A whole part of 0 becomes an empty text, so that a plain fraction is not shown as "0 3/4".
    return {{felder::ganzeZahlDerAufgabe, aufgabe.ganzes == 0 ? "" : GanzzahlText(aufgabe.ganzes)},
            {felder::zaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::nennerDerAufgabe, GanzzahlText(aufgabe.nenner)}};
}

Feldtexte Loesung(const Aufgabe& aufgabe) {
    const int unechterZaehler = aufgabe.zaehler + aufgabe.ganzes * aufgabe.nenner;
    // Without a whole part the task's numerator alone becomes this denominator, so it must not be
    // 0.
    const Bruch kehrbruch{aufgabe.nenner, unechterZaehler};
    // Reducing can uncover a whole number: 2/6 turns into 6/2 and then 3/1, and only that
    // denominator of 1 fills loesungGanzeZahl below.
    const Bruch g = Primkuerzung(kehrbruch.zaehler, kehrbruch.nenner).ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    return {{felder::loesungUnechterZaehler, GanzzahlText(unechterZaehler)},
            {felder::loesungNennerDerAufgabe, GanzzahlText(aufgabe.nenner)},
            {felder::loesungPfeil, Gezeigt(Rechenzeichen::pfeil)},
            {felder::loesungZaehlerDesKehrbruchs, GanzzahlText(kehrbruch.zaehler)},
            {felder::loesungNennerDesKehrbruchs, GanzzahlText(kehrbruch.nenner)},
            {felder::loesungGleichheitszeichen, gleich},
            {felder::loesungGekuerzterZaehler, GanzzahlText(g.zaehler)},
            {felder::loesungGekuerzterNenner, GanzzahlText(g.nenner)},
            {felder::loesungGanzeZahl,
             g.nenner == 1 ? gleich + "     " + GanzzahlText(g.zaehler) : ""}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const int unechterZaehler = aufgabe.zaehler + aufgabe.ganzes * aufgabe.nenner;
    // The expected value is passed unreduced, as the swapped numbers stand.
    const bool richtig =
        BruchStimmt(aufgabe.nenner, unechterZaehler, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig, Loesung(aufgabe));
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    // Gives the same unreduced pair that AntwortPruefen compares with: 4 and 11 for 2 3/4.
    return {{felder::zaehler, GanzzahlText(aufgabe.nenner)},
            {felder::nenner, GanzzahlText(aufgabe.zaehler + aufgabe.ganzes * aufgabe.nenner)}};
}

} // namespace quorimo::kehrbruch
