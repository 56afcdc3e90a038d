#include "exercises/bruchteil.h"

#include "engine/zahlen.h"

namespace quorimo::bruchteil {

std::string Kopfzeile(std::string_view spielername) {
    return std::string(spielername) + ", berechne folgende Bruchteile!";
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    do {
        a.zaehler = Zufallszahl(generator, 10);
        a.nenner = Zufallszahl(generator, 10);
        a.vielfaches = Zufallszahl(generator, 10);
    } while (a.zaehler >= a.nenner);
    a.menge = static_cast<double>(a.vielfaches) * a.nenner;
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{1060, "Wieviel sind"},
            {1009, GanzzahlText(aufgabe.zaehler)},
            {1010, GanzzahlText(aufgabe.nenner)},
            {1061, "von " + GerundetText(aufgabe.menge) + "?"}};
}

Pruefung AntwortPruefen(Aufgabe& aufgabe, double eingabeAnteil) {
    // menge is a multiple of nenner, so this is exact.
    aufgabe.anteil = aufgabe.menge / aufgabe.nenner * aufgabe.zaehler;
    return Bewertet(eingabeAnteil == aufgabe.anteil,
                    {{1019, GanzzahlText(aufgabe.zaehler)},
                     {1020, GanzzahlText(aufgabe.nenner)},
                     {1062, "von " + GerundetText(aufgabe.menge) + " sind " +
                                GerundetText(aufgabe.anteil) + "."}});
}

} // namespace quorimo::bruchteil
