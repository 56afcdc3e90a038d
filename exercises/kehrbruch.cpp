#include "exercises/kehrbruch.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"

namespace quorimo::kehrbruch {

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, bilde den Kehrbruch!"), {spielername});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    do {
        a.zaehler = Zufallszahl(generator, 10);
        a.nenner = Zufallszahl(generator, 10);
        const int form = Zufallszahl(generator, 4);
        a.ganzes = (form == 1 || form == 2) ? Zufallszahl(generator, 5) : 0;
    } while (a.zaehler == a.nenner);
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{1029, aufgabe.ganzes == 0 ? "" : GanzzahlText(aufgabe.ganzes)},
            {1009, GanzzahlText(aufgabe.zaehler)},
            {1010, GanzzahlText(aufgabe.nenner)}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const int unechterZaehler = aufgabe.zaehler + aufgabe.ganzes * aufgabe.nenner;
    const Bruch kehrbruch{aufgabe.nenner, unechterZaehler};
    const Bruch g = Primkuerzung(kehrbruch.zaehler, kehrbruch.nenner).ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    const bool richtig =
        BruchStimmt(kehrbruch.zaehler, kehrbruch.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig,
                    {{1019, GanzzahlText(unechterZaehler)},
                     {1020, GanzzahlText(aufgabe.nenner)},
                     {1021, Gezeigt(Rechenzeichen::pfeil)},
                     {1014, GanzzahlText(kehrbruch.zaehler)},
                     {1015, GanzzahlText(kehrbruch.nenner)},
                     {1037, gleich},
                     {1035, GanzzahlText(g.zaehler)},
                     {1036, GanzzahlText(g.nenner)},
                     {1028, g.nenner == 1 ? gleich + "     " + GanzzahlText(g.zaehler) : ""}});
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    return {{1016, GanzzahlText(aufgabe.nenner)},
            {1017, GanzzahlText(aufgabe.zaehler + aufgabe.ganzes * aufgabe.nenner)}};
}

} // namespace quorimo::kehrbruch
