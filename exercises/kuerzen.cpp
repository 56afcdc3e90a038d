/*
 * Sets a fraction that can usually be reduced and accepts only its fully reduced form. NeueAufgabe
 * builds the task from a common factor, and Primkuerzung later finds the reduction from the two
 * numbers alone, since the factor is not stored. Ergebnis serves both the check and the model
 * answer, so the two agree on what is right. Loesung runs the reduction itself because it also
 * shows the primes used.
 */
#include "exercises/kuerzen.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"

namespace quorimo::kuerzen {

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, kürze die Brüche so weit wie möglich!"),
                       {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    // f is the factor put into both numbers: f = 6, b = 4, c = 3 gives 18/24. Numerator and
    // denominator are equal exactly when b and c are, as long as f is not 0, and then all three
    // are drawn again.
    do {
        const int f = Zufallszahl(generator, 20);
        const int b = Zufallszahl(generator, 5);
        a.nenner = f * b;
        const int c = Zufallszahl(generator, 5);
        // b and c may share a factor of their own, so f need not be all that cancels: f = 6, b =
        // 4, c = 2 gives 12/24, which reduces to 1/2.
        a.zaehler = f * c;
    } while (a.zaehler == a.nenner);
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{felder::zaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
            {felder::nennerDerAufgabe, GanzzahlText(aufgabe.nenner)}};
}

Bruch Ergebnis(const Aufgabe& aufgabe) {
    return Primkuerzung(aufgabe.zaehler, aufgabe.nenner).ergebnis();
}

Feldtexte Loesung(const Aufgabe& aufgabe) {
    // Kept as an object because both the list of primes and the reduced fraction are read from it.
    const Kuerzung kuerzung = Primkuerzung(aufgabe.zaehler, aufgabe.nenner);
    std::string faktoren = Uebersetzt("Uebungen", "Faktor(en):");
    // Each prime is appended after two spaces, in the order primzahlen() yields them; with none,
    // the label stands alone.
    for (const int p : kuerzung.primzahlen()) {
        faktoren += "  " + GanzzahlText(p);
    }
    const Bruch g = kuerzung.ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    return {
        {felder::loesungGekuerzterZaehler, GanzzahlText(g.zaehler)},
        {felder::loesungGekuerzterNenner, GanzzahlText(g.nenner)},
        {felder::loesungZaehlerDerAufgabe, GanzzahlText(aufgabe.zaehler)},
        {felder::loesungGleichheitszeichen, gleich},
        {felder::loesungNennerDerAufgabe, GanzzahlText(aufgabe.nenner)},
        {felder::loesungKuerzungsfaktoren, faktoren},
        {felder::loesungGanzeZahl, g.nenner == 1 ? gleich + "   " + GanzzahlText(g.zaehler) : ""}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const Bruch g = Ergebnis(aufgabe);
    // Both numbers must match the reduced fraction, so for 18/24 the pair 3 and 4 passes this
    // comparison and 9 and 12 does not. The second test covers the other ways of typing a whole
    // number.
    const bool richtig = (eingabeZaehler == g.zaehler && eingabeNenner == g.nenner) ||
                         GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig, Loesung(aufgabe));
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    const Bruch g = Ergebnis(aufgabe);
    // A whole number comes with its denominator of 1, which the direct comparison in
    // AntwortPruefen accepts.
    return {{felder::zaehler, GanzzahlText(g.zaehler)}, {felder::nenner, GanzzahlText(g.nenner)}};
}

} // namespace quorimo::kuerzen
