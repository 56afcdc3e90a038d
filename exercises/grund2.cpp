/*
 * Generates and solves equations whose denominators are drawn separately. NeueAufgabe redraws the
 * numbers until NochmalZiehen accepts them. Ergebnis works crosswise without reducing, and its
 * value feeds both the shared check and the model answer.
 */
#include "exercises/grund2.h"
#include "engine/uebersetzung.h"

namespace quorimo::grund2 {

using namespace grundrechenarten;

namespace {

// Subtraction needs different denominators and a difference of at least zero: 1/2 - 2/3 is
// redrawn, 1/3 - 2/6 is kept with result 0. Other operations may share a denominator if zaehler1
// is not the smaller numerator.
bool NochmalZiehen(const Aufgabe& a) {
    if (a.rechenart == minus) {
        const double differenz = static_cast<double>(a.zaehler1) / a.nenner1 -
                                 static_cast<double>(a.zaehler2) / a.nenner2;
        return a.nenner1 == a.nenner2 || differenz < 0;
    }
    return a.zaehler1 < a.zaehler2 && a.nenner1 == a.nenner2;
}

} // namespace

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, berechne das Ergebnis der Gleichungen!"),
                       {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    // Drawn outside the loop, because subtraction rejects more draws and would otherwise come up
    // less often.
    a.rechenart = Zufallszahl(generator, 4);
    do {
        a.zaehler1 = Zufallszahl(generator, 10);
        a.zaehler2 = Zufallszahl(generator, 10);
        a.nenner1 = Zufallszahl(generator, 10);
        a.nenner2 = Zufallszahl(generator, 10);
    } while (NochmalZiehen(a));
    return a;
}

Bruch Ergebnis(const Aufgabe& aufgabe) {
    // The fractions are a/c and b/d: 3/4 minus 1/6 gives (18 - 4)/24 = 14/24.
    const int a = aufgabe.zaehler1;
    const int c = aufgabe.nenner1;
    const int b = aufgabe.zaehler2;
    const int d = aufgabe.nenner2;
    switch (aufgabe.rechenart) {
    case minus:
        return {a * d - b * c, c * d};
    case mal:
        return {a * b, c * d};
    case geteilt:
        return {a * d, b * c};
    default:
        return {a * d + b * c, c * d};
    }
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    return Pruefen(aufgabe, Ergebnis(aufgabe), eingabeZaehler, eingabeNenner);
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    return grundrechenarten::Musterantwort(Ergebnis(aufgabe));
}

} // namespace quorimo::grund2
