/*
 * Generates and solves equations whose two fractions share a denominator. Ergebnis gives the
 * result unreduced, and both the answer check and the model answer start from it. Judging and the
 * solution row are left to grundrechenarten.
 */
#include "exercises/grund1.h"
#include "engine/uebersetzung.h"

namespace quorimo::grund1 {

using namespace grundrechenarten;

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(
        Uebersetzt("Uebungen",
                   "%1, berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen."),
        {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    a.rechenart = Zufallszahl(generator, 4);
    const int bereich = (a.rechenart == mal || a.rechenart == geteilt) ? 10 : 30;
    // Redrawing until zaehler1 is at least zaehler2 keeps differences from going negative; the
    // condition applies to all four operations.
    do {
        a.zaehler1 = Zufallszahl(generator, bereich);
        a.zaehler2 = Zufallszahl(generator, bereich);
        a.nenner1 = Zufallszahl(generator, bereich);
    } while (a.zaehler1 < a.zaehler2);
    a.nenner2 = a.nenner1;
    return a;
}

Bruch Ergebnis(const Aufgabe& aufgabe) {
    const int a = aufgabe.zaehler1;
    const int b = aufgabe.zaehler2;
    // Reading nenner1 alone is enough, as NeueAufgabe sets both equal. 3/4 times 2/4 gives 6/16,
    // and 3/4 divided by 2/4 gives 12/8.
    const int d = aufgabe.nenner1;
    switch (aufgabe.rechenart) {
    case minus:
        return {a - b, d};
    case mal:
        return {a * b, d * d};
    case geteilt:
        // times the reciprocal, nothing cancelled
        return {a * d, b * d};
    default:
        return {a + b, d};
    }
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    return Pruefen(aufgabe, Ergebnis(aufgabe), eingabeZaehler, eingabeNenner);
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    return grundrechenarten::Musterantwort(Ergebnis(aufgabe));
}

} // namespace quorimo::grund1
