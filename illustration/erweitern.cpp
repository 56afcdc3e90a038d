/*
 * Shows expanding a fraction as two rows of equal length, the given fraction above and the
 * expanded one below in finer parts. A task draws only the half of the expanded fraction that is
 * given and returns early; a solution draws both rows in full and then explains the step. What the
 * solution says about the parts depends on what ReihenEinfuegen reports it could draw, so the rows
 * have to be placed before the sentences are chosen.
 */
#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/erweitern.h"

namespace quorimo::bild {

Bild BildZu(const erweitern::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    const Bruch erweitert{aufgabe.ergebnisZaehler, aufgabe.ergebnisNenner};
    // 2/3 expanded by 4 is 8/12: every 4th line of the twelfths is thick and falls on a line of
    // the thirds. A factor of 1 has nothing to bundle.
    const int buendel = aufgabe.faktor > 1 ? aufgabe.faktor : 0;
    Bild bild;
    if (stand == Stand::aufgabe) {
        // Mode 1 gives the new denominator and asks for the numerator; any other mode is the
        // reverse.
        const bool nennerGegeben = aufgabe.modus == 1;
        const Zeile halb = nennerGegeben ? Gefragt("?", GanzzahlText(erweitert.nenner))
                                         : Gefragt(GanzzahlText(erweitert.zaehler), "?");
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), halb}));
        if (nennerGegeben) {
            // the same length cut into the given parts, nothing shaded yet
            Reihe unten{halb, {0, 1}, erweitert.nenner,  Farbe::zweite,
                        {},   false,  GanzeFuer(gegeben)};
            // The row's value is 0, which alone would take one whole, so the wholes are passed
            // from the given fraction: under 5/4 the lower strip has 2 as well.
            unten.buendel = buendel;
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten}, erweitert.nenner,
                            buendel);
            TextEinfuegen(bild, Satz(UebersetztGezaehlt("Bilder",
                                                        "Unten ist jedes Ganze in %n gleich große "
                                                        "Teile geteilt.",
                                                        nullptr, erweitert.nenner)));
        } else {
            // the same length, its parts not yet drawn
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                                   {halb, gegeben, 0, Farbe::zweite, {}, true}});
            // Names only the given numerator. For 2/3 = 8/? it speaks of 8 parts, while the lower
            // row above has 0 parts, so that the denominator asked for cannot be counted off.
            TextEinfuegen(bild,
                          Satz(UebersetztGezaehlt("Bilder",
                                                  "Unten sollen %n gleich große Teile zusammen "
                                                  "so lang sein wie der gefärbte Streifen oben.",
                                                  nullptr, erweitert.zaehler)));
        }
        // The task stops here, as the sentences below name the factor and the full result.
        return Fertig(std::move(bild), stand);
    }
    LoesungSetzen(bild, Gleichung({B(gegeben), B(erweitert)}));
    Reihe unten{B(erweitert), erweitert, erweitert.nenner, Farbe::zweite, {}, true};
    unten.buendel = buendel;
    const Eingefuegt wo = ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten},
                                          erweitert.nenner, buendel);
    // True when the new parts can be seen, either on strips or as number line marks at the new
    // denominator. Only then may the sentence stand without a word on what is missing.
    if (wo.streifen || wo.strahlTeile == erweitert.nenner) {
        TextEinfuegen(bild,
                      Satz(UebersetztGezaehlt("Bilder",
                                              "Wir teilen jeden Teil in %n gleich große Teile: "
                                              "gleich lang, gleich viel.",
                                              nullptr, aufgabe.faktor)));
    } else {
        // the new parts are too fine to draw: say which lines are there
        if (wo.strahlTeile == gegeben.nenner) {
            TextEinfuegen(bild, Satz(UebersetztGezaehlt(
                                    "Bilder", "Die Striche teilen jedes Ganze in %n Teile.",
                                    nullptr, gegeben.nenner)));
        }
        //: %n the parts each part is cut into; %1 how many parts a whole then has.
        TextEinfuegen(bild,
                      Satz(UebersetztGezaehlt("Bilder",
                                              "Wir teilen jeden Teil in %n gleich große Teile: "
                                              "%1 je Ganzes, zu fein zum Zeichnen.",
                                              nullptr, aufgabe.faktor),
                           {Zahl(erweitert.nenner)}));
    }
    // One value serves both places, since %1 stands twice in the format.
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir multiplizieren Zähler und Nenner mit %1, "
                                                  "das heißt: wir erweitern mit %1."),
                             {Zahl(aufgabe.faktor)}));
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
