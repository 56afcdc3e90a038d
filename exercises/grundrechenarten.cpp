#include "exercises/grundrechenarten.h"

#include "engine/bruch.h"
#include "engine/zahlen.h"

namespace quorimo::grundrechenarten {

Rechenzeichen ZeichenFuer(int rechenart) {
    switch (rechenart) {
    case minus:
        return Rechenzeichen::minus;
    case mal:
        return Rechenzeichen::mal;
    case geteilt:
        return Rechenzeichen::geteilt;
    default:
        return Rechenzeichen::plus;
    }
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {Zeichenfeld(1030, ZeichenFuer(aufgabe.rechenart)),
            {1009, GanzzahlText(aufgabe.zaehler1)},
            {1028, GanzzahlText(aufgabe.zaehler2)},
            {1010, GanzzahlText(aufgabe.nenner1)},
            {1029, GanzzahlText(aufgabe.nenner2)}};
}

Pruefung Pruefen(const Aufgabe& aufgabe, Bruch ergebnis, int eingabeZaehler, int eingabeNenner) {
    const int ez = ergebnis.zaehler;
    const int en = ergebnis.nenner;
    const Bruch g = Primkuerzung(ez, en).ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    const bool richtig = BruchStimmt(ez, en, eingabeZaehler, eingabeNenner) ||
                         GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig,
                    {{1019, GanzzahlText(aufgabe.zaehler1)},
                     {1020, GanzzahlText(aufgabe.nenner1)},
                     Zeichenfeld(1034, ZeichenFuer(aufgabe.rechenart)),
                     {1031, GanzzahlText(aufgabe.zaehler2)},
                     {1032, GanzzahlText(aufgabe.nenner2)},
                     {1021, gleich},
                     {1014, GanzzahlText(ez)},
                     {1015, GanzzahlText(en)},
                     {1037, gleich},
                     {1035, GanzzahlText(g.zaehler)},
                     {1036, GanzzahlText(g.nenner)},
                     {1039, g.nenner == 1 ? gleich + "   " + GanzzahlText(g.zaehler) : ""}});
}

Feldtexte Musterantwort(Bruch ergebnis) {
    return {{1016, GanzzahlText(ergebnis.zaehler)}, {1017, GanzzahlText(ergebnis.nenner)}};
}

} // namespace quorimo::grundrechenarten
