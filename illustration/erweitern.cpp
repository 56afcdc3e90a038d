#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/erweitern.h"

namespace quorimo::bild {

Bild BildZu(const erweitern::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    const Bruch erweitert{aufgabe.ergebnisZaehler, aufgabe.ergebnisNenner};
    const int buendel = aufgabe.faktor > 1 ? aufgabe.faktor : 0;
    Bild bild;
    if (stand == Stand::aufgabe) {
        const bool nennerGegeben = aufgabe.modus == 1;
        const Zeile halb = nennerGegeben ? Gefragt("?", GanzzahlText(erweitert.nenner))
                                         : Gefragt(GanzzahlText(erweitert.zaehler), "?");
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), halb}));
        if (nennerGegeben) {
            // the same length cut into the given parts, nothing shaded yet
            Reihe unten{halb, {0, 1}, erweitert.nenner,  Farbe::zweite,
                        {},   false,  GanzeFuer(gegeben)};
            unten.buendel = buendel;
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten}, erweitert.nenner,
                            buendel);
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Unten ist jedes Ganze in %1 gleich "
                                                          "große Teile geteilt."),
                                     {Zahl(erweitert.nenner)}));
        } else {
            // the same length, its parts not yet drawn
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                                   {halb, gegeben, 0, Farbe::zweite, {}, true}});
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Unten sollen %1 gleich große Teile "
                                                          "zusammen so lang sein wie der "
                                                          "gefärbte Streifen oben."),
                                     {Zahl(erweitert.zaehler)}));
        }
        return Fertig(std::move(bild), stand);
    }
    LoesungSetzen(bild, Gleichung({B(gegeben), B(erweitert)}));
    Reihe unten{B(erweitert), erweitert, erweitert.nenner, Farbe::zweite, {}, true};
    unten.buendel = buendel;
    const Eingefuegt wo = ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten},
                                          erweitert.nenner, buendel);
    if (wo.streifen || wo.strahlTeile == erweitert.nenner) {
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen jeden Teil in %1 gleich große "
                                                      "Teile: gleich lang, gleich viel."),
                                 {Zahl(aufgabe.faktor)}));
    } else {
        // the new parts are too fine to draw: say which lines are there
        if (wo.strahlTeile == gegeben.nenner) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Die Striche teilen jedes Ganze in %1 "
                                                          "Teile."),
                                     {Zahl(gegeben.nenner)}));
        }
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen jeden Teil in %1 gleich große "
                                                      "Teile: %2 je Ganzes, zu fein zum Zeichnen."),
                                 {Zahl(aufgabe.faktor), Zahl(erweitert.nenner)}));
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir multiplizieren Zähler und Nenner mit %1, "
                                                  "das heißt: wir erweitern mit %1."),
                             {Zahl(aufgabe.faktor)}));
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
