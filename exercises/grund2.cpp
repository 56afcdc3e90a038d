#include "exercises/grund2.h"

namespace quorimo::grund2 {

using namespace grundrechenarten;

namespace {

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
    return std::string(spielername) + ", berechne das Ergebnis der Gleichungen!";
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    a.rechenart = Zufallszahl(generator, 4);
    do {
        a.zaehler1 = Zufallszahl(generator, 10);
        a.zaehler2 = Zufallszahl(generator, 10);
        a.nenner1 = Zufallszahl(generator, 10);
        a.nenner2 = Zufallszahl(generator, 10);
    } while (NochmalZiehen(a));
    return a;
}

Pruefung AntwortPruefen(Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const int a = aufgabe.zaehler1;
    const int c = aufgabe.nenner1;
    const int b = aufgabe.zaehler2;
    const int d = aufgabe.nenner2;
    switch (aufgabe.rechenart) {
    case minus:
        aufgabe.ergebnisZaehler = a * d - b * c;
        aufgabe.ergebnisNenner = c * d;
        break;
    case mal:
        aufgabe.ergebnisZaehler = a * b;
        aufgabe.ergebnisNenner = c * d;
        break;
    case geteilt:
        aufgabe.ergebnisZaehler = a * d;
        aufgabe.ergebnisNenner = b * c;
        break;
    default:
        aufgabe.ergebnisZaehler = a * d + b * c;
        aufgabe.ergebnisNenner = c * d;
        break;
    }
    return Pruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

} // namespace quorimo::grund2
