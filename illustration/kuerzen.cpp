/*
 * Builds the picture of reducing a fraction, as the open task or with its solution. The task shows
 * the given fraction alone. The solution puts the reduced one under it and works out k, how many
 * small parts make one big part, which drives the bundles and the wording. The sentence is chosen
 * last, since what ReihenEinfuegen returns tells whether strips or a number line were drawn.
 */
#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/kuerzen.h"

namespace quorimo::bild {

Bild BildZu(const kuerzen::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), Gefragt("?", "?")}));
        // a whole-number result is not written where the strip ends
        const Bruch g = kuerzen::Ergebnis(aufgabe);
        // 6/3 reduces to 2/1 and passes 2, the number to keep out of the picture; 6/8 reduces to
        // 3/4 and passes 0.
        ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}}, 0, 0,
                        g.nenner == 1 ? g.zaehler : 0);
        // how, without how many
        TextEinfuegen(bild,
                      W(Uebersetzt("Bilder", "Kürzen: je gleich viele Teile zu einem größeren "
                                             "zusammenfassen. Die Länge bleibt gleich.")));
        return Fertig(std::move(bild), stand);
    }
    const Bruch g = kuerzen::Ergebnis(aufgabe);
    LoesungSetzen(bild, g.nenner == 1 ? Gleichung({B(gegeben), B(g), Zahl(g.zaehler)})
                                      : Gleichung({B(gegeben), B(g)}));
    // From 6/8 to 3/4, k is 8 / 4 = 2. A fraction already in lowest terms gives 1, as does a
    // result with denominator 0, which must not be divided by.
    const int k = g.nenner > 0 ? gegeben.nenner / g.nenner : 1;
    Reihe oben{B(gegeben), gegeben, gegeben.nenner};
    oben.buendel = k > 1 ? k : 0;
    const Eingefuegt wo = ReihenEinfuegen(
        bild, {oben, {B(g), g, g.nenner, Farbe::zweite, {}, true}}, gegeben.nenner, k > 1 ? k : 0);
    // With k above 1 the two denominators differ, so at most one of the strahlTeile tests below
    // holds; where neither does, the sentence mentions no strokes.
    if (k <= 1) {
        TextEinfuegen(bild, W(Uebersetzt("Bilder", "Dieser Bruch lässt sich nicht kürzen.")));
    } else {
        // the big part a whole, the small ones too fine to draw: they are named
        TextEinfuegen(
            bild,
            wo.streifen ? Satz(UebersetztGezaehlt("Bilder",
                                                  "Je %n Teile oben (dicke Linien) sind ein Teil "
                                                  "unten: gleich lang, gleich viel.",
                                                  nullptr, k))
            : wo.strahlTeile == gegeben.nenner
                ? Satz(UebersetztGezaehlt("Bilder",
                                          "Je %n kleine Teile sind ein großer Teil; die langen "
                                          "Striche zeigen die großen Teile.",
                                          nullptr, k))
            : wo.strahlTeile == g.nenner
                ? Satz(UebersetztGezaehlt("Bilder",
                                          "Je %n kleine Teile sind ein großer Teil; die Striche "
                                          "zeigen die großen Teile.",
                                          nullptr, k))
            : g.nenner == 1
                ? Satz(Uebersetzt("Bilder", "Je %1 %2 sind ein Ganzes."),
                       {Zahl(k), Einheiten(k, k)})
                : Satz(UebersetztGezaehlt("Bilder", "Je %n kleine Teile sind ein großer Teil.",
                                          nullptr, k)));
        // Both places of %1 take the same k: with 6/8 it is 2, and 6 and 8 become 3 and 4.
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen Zähler und Nenner durch %1, "
                                                      "das heißt: wir kürzen mit %1."),
                                 {Zahl(k)}));
    }
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
