#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/grundrechenarten.h"

#include <numeric>

namespace quorimo::bild {

// The solution of a sum or a difference: different denominators first in the
// least common one, the parts counted there, the second value joined on (or
// taken away); `loesung` is the result as the exercise writes it.
void PlusMinus(Bild& bild, Bruch erster, Bruch zweiter, bool minusAufgabe, Bruch loesung,
               Farbe farbe1, Farbe farbe2) {
    const int art = minusAufgabe ? grundrechenarten::minus : grundrechenarten::plus;
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);
    const Zeile aufgabenZeile = Verbunden(
        Verbunden(B(erster), W(" " + Geschrieben(grundrechenarten::ZeichenFuer(art)) + " ")),
        B(zweiter));
    const Bruch summe{minusAufgabe ? erster2.zaehler - zweiter2.zaehler
                                   : erster2.zaehler + zweiter2.zaehler,
                      hauptnenner};
    if (erster.nenner != zweiter.nenner) {
        HauptnennerSaetze(bild, erster, zweiter);
    }
    const int buendel1 = hauptnenner / erster.nenner;
    const int buendel2 = hauptnenner / zweiter.nenner;
    std::vector<Reihe> reihen;
    reihen.push_back({B(erster), erster, erster.nenner, farbe1});
    if (erster.nenner != hauptnenner) {
        Reihe r{B(erster2), erster2, hauptnenner, farbe1, {}, true};
        r.buendel = buendel1 > 1 ? buendel1 : 0;
        r.nurStreifen = true;
        reihen.push_back(r);
    }
    // on the number line the second one jumps from where the first ends
    Reihe zweite{B(zweiter), zweiter, zweiter.nenner, farbe2};
    zweite.von = erster;
    zweite.zurueck = minusAufgabe;
    zweite.strahlName =
        Verbunden(W(Geschrieben(grundrechenarten::ZeichenFuer(art)) + " "), B(zweiter));
    reihen.push_back(zweite);
    if (zweiter.nenner != hauptnenner) {
        Reihe r{B(zweiter2), zweiter2, hauptnenner, farbe2, {}, true};
        r.buendel = buendel2 > 1 ? buendel2 : 0;
        r.nurStreifen = true;
        reihen.push_back(r);
    }
    Reihe r{B(summe), summe, hauptnenner, farbe1};
    if (minusAufgabe) {
        // what is left shaded, what was taken away crossed out behind it
        if (summe.zaehler > 0) {
            r.abschnitte.push_back({{0, 1}, summe, farbe1});
        }
        r.abschnitte.push_back({summe, erster2, Farbe::weggenommen});
        r.ganze = GanzeFuer(erster);
    } else {
        r.abschnitte = {{{0, 1}, erster2, farbe1}, {erster2, summe, farbe2}};
    }
    reihen.push_back(r);
    ReihenEinfuegen(bild, reihen, hauptnenner);
    TextEinfuegen(bild,
                  Satz(minusAufgabe
                           ? Uebersetzt("Bilder", "Wir zählen %1: %2 − %3 = %4, also %5 = %6.")
                           : Uebersetzt("Bilder", "Wir zählen %1: %2 + %3 = %4, also %5 = %6."),
                       {Einheiten(hauptnenner), Zahl(erster2.zaehler), Zahl(zweiter2.zaehler),
                        Zahl(summe.zaehler), aufgabenZeile, B(summe)}));
    GleichWieLoesung(bild, erster.nenner, zweiter.nenner, summe, loesung);
}

} // namespace quorimo::bild
