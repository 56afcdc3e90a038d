/*
 * Asks for a fraction of a quantity and checks the number typed in. NeueAufgabe draws the task,
 * and the other functions derive question, solution row and model answer from that Aufgabe without
 * changing it. Anteil is the one place that computes the result, so the check and the displayed
 * solution cannot disagree.
 */
#include "exercises/bruchteil.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"

namespace quorimo::bruchteil {

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, berechne folgende Bruchteile!"), {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    do {
        a.zaehler = Zufallszahl(generator, 10);
        a.nenner = Zufallszahl(generator, 10);
        a.vielfaches = Zufallszahl(generator, 10);
    } while (a.zaehler >= a.nenner);
    // Building the quantity from nenner keeps the result whole: 3/4 with vielfaches 5 gives 20,
    // and Anteil returns 20 / 4 * 3 = 15.
    a.menge = static_cast<double>(a.vielfaches) * a.nenner;
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{felder::frage, Uebersetzt("Uebungen", "Wie viel sind")},
            {felder::zaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::nennerDerAufgabe, GanzzahlText(aufgabe.nenner)},
            {felder::menge,
             Ausgefuellt(Uebersetzt("Uebungen", "von %1?"), {GerundetText(aufgabe.menge)})}};
}

double Anteil(const Aufgabe& aufgabe) {
    // menge is a multiple of nenner, so this is exact.
    return aufgabe.menge / aufgabe.nenner * aufgabe.zaehler;
}

Feldtexte Loesung(const Aufgabe& aufgabe) {
    return {{felder::loesungZaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::loesungNennerDerAufgabe, GanzzahlText(aufgabe.nenner)},
            {felder::loesung,
             Ausgefuellt(Uebersetzt("Uebungen", "von %1 sind %2."),
                         {GerundetText(aufgabe.menge), GerundetText(Anteil(aufgabe))})}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, double eingabeAnteil) {
    // Comparing doubles with == works here because Anteil yields a small whole number.
    return Bewertet(eingabeAnteil == Anteil(aufgabe), Loesung(aufgabe));
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    return {{felder::antwort, GerundetText(Anteil(aufgabe))}};
}

} // namespace quorimo::bruchteil
