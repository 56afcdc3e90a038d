#include "exercises/kuerzen.h"

#include "engine/bruch.h"
#include "engine/zahlen.h"

namespace quorimo::kuerzen {

std::string Kopfzeile(std::string_view spielername) {
    return std::string(spielername) + ", kürze die Brüche so weit wie möglich!";
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    do {
        const int f = Zufallszahl(generator, 20);
        const int b = Zufallszahl(generator, 5);
        a.nenner = f * b;
        const int c = Zufallszahl(generator, 5);
        a.zaehler = f * c;
    } while (a.zaehler == a.nenner);
    a.ergebnisZaehler = a.zaehler;
    a.ergebnisNenner = a.nenner;
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{1009, GanzzahlText(aufgabe.zaehler)}, {1010, GanzzahlText(aufgabe.nenner)}};
}

Pruefung AntwortPruefen(Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    // Reduce the task itself, so that a second check of the same task still
    // lists the cancelled primes.
    const Kuerzung kuerzung = Primkuerzung(aufgabe.zaehler, aufgabe.nenner);
    std::string faktoren = "Faktor(en):";
    for (const int p : kuerzung.primzahlen()) {
        faktoren += "  " + GanzzahlText(p);
    }
    const Bruch g = kuerzung.ergebnis();
    aufgabe.ergebnisZaehler = g.zaehler;
    aufgabe.ergebnisNenner = g.nenner;

    const bool richtig = (eingabeZaehler == g.zaehler && eingabeNenner == g.nenner) ||
                         GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig, {{1014, GanzzahlText(g.zaehler)},
                              {1015, GanzzahlText(g.nenner)},
                              {1019, GanzzahlText(aufgabe.zaehler)},
                              {1021, "="},
                              {1020, GanzzahlText(aufgabe.nenner)},
                              {1012, faktoren},
                              {1028, g.nenner == 1 ? "=   " + GanzzahlText(g.zaehler) : ""}});
}

} // namespace quorimo::kuerzen
