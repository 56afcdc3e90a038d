/*
 * Builds the picture for adding, subtracting, multiplying or dividing two fractions, as the open
 * task or with its solution. The heading comes first: a question, or the equation with its result.
 * The operation then picks the model: MalBild and GeteiltBild serve both states, told apart by a
 * flag, while plus and minus show two rows and a hint for the task and leave the solution to
 * PlusMinus. Each path ends by handing the picture to Fertig.
 */
#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"

#include <numeric>

namespace quorimo::bild {

Bild BildZu(const grundrechenarten::Aufgabe& aufgabe, bool verschieden, Stand stand) {
    using namespace grundrechenarten;
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    // An operation number outside plus to geteilt is drawn as plus; the sign in the heading and
    // the model below both go by this value, so they agree.
    const int art =
        (aufgabe.rechenart >= plus && aufgabe.rechenart <= geteilt) ? aufgabe.rechenart : int{plus};
    const Bruch ergebnis = verschieden ? grund2::Ergebnis(aufgabe) : grund1::Ergebnis(aufgabe);
    const Zeile aufgabenZeile = Verbunden(
        Verbunden(B(erster), W(" " + Geschrieben(grundrechenarten::ZeichenFuer(art)) + " ")),
        B(zweiter));
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({aufgabenZeile, Gefragt("?", "?")}));
    } else {
        // + and −: the form the picture counts in first (the Hauptnenner's), the
        // exercise's product form after it in brackets
        const int hn = std::lcm(erster.nenner, zweiter.nenner);
        const Bruch e1 = InTeilen(erster, hn);
        const Bruch e2 = InTeilen(zweiter, hn);
        // 1/6 + 1/3: hn is 6, so 1/6 and 2/6 are counted to 3/6, and the heading goes on to 1/2.
        // Products and quotients take the exercise's result as it is, so no bracket follows for
        // them.
        const Bruch gezaehlt = art == plus    ? Bruch{e1.zaehler + e2.zaehler, hn}
                               : art == minus ? Bruch{e1.zaehler - e2.zaehler, hn}
                                              : ergebnis;
        const Bruch g = Primkuerzung(gezaehlt.zaehler, gezaehlt.nenner).ergebnis();
        std::vector<Zeile> teile{aufgabenZeile, B(gezaehlt)};
        // reduced, and a whole number as the number, as the solution row shows it
        if (g.nenner == 1) {
            teile.push_back(Zahl(g.zaehler));
        } else if (g != gezaehlt) {
            teile.push_back(B(g));
        }
        Zeile kopf = Gleichung(teile);
        // The written form counts here, not the value: beside 3/6, an exercise result of 9/18 is
        // added as "(= 9/18)".
        if (gezaehlt != ergebnis) {
            kopf = Verbunden(Verbunden(kopf, W(" (= ")), Verbunden(B(ergebnis), W(")")));
        }
        LoesungSetzen(bild, kopf);
    }
    const bool loesung = stand == Stand::loesung;
    // Goes by the denominators as written: 1/2 and 2/4 count as different.
    const bool gleicheNenner = erster.nenner == zweiter.nenner;

    if (art == mal) {
        MalBild(bild, {erster, Farbe::erste}, {zweiter, Farbe::zweite}, ergebnis, loesung);
        return Fertig(std::move(bild), stand);
    }

    if (art == geteilt) {
        GeteiltBild(bild, erster, zweiter, ergebnis, loesung);
        return Fertig(std::move(bild), stand);
    }

    // + and −
    const bool minusAufgabe = art == minus;
    if (!loesung) {
        ReihenEinfuegen(bild, {{B(erster), erster, erster.nenner},
                               {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}});
        TextEinfuegen(bild, gleicheNenner
                                ? (minusAufgabe
                                       ? W(Uebersetzt("Bilder", "Gleiche Nenner: Nimm die Teile "
                                                                "unten von den Teilen oben weg."))
                                       : W(Uebersetzt("Bilder", "Gleiche Nenner: Lege die Teile "
                                                                "zusammen.")))
                                : W(Uebersetzt("Bilder", "Die Nenner sind verschieden: Suche "
                                                         "zuerst den Hauptnenner.")));
        return Fertig(std::move(bild), stand);
    }
    // Only the solution gets here; the task has returned above.
    PlusMinus(bild, erster, zweiter, minusAufgabe, ergebnis);
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
