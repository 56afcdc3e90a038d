/*
 * Draws a fraction of a quantity as counters: one group for each part of the denominator, with the
 * numerator's groups marked. Heading, counters and closing sentence all come from the same three
 * numbers of the task. The layout is worked out from the inside, first the counters in a group,
 * then the groups in a row. The result appears in the heading and the last sentence of a solution
 * only; the task has "?" and a question there.
 */
#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/bruchteil.h"

namespace quorimo::bild {

Bild BildZu(const bruchteil::Aufgabe& aufgabe, Stand stand) {
    // 3/4 with `vielfaches` 5 is 3/4 of 20: 4 groups of 5 counters, 3 of them marked, result 5 * 3
    // = 15.
    const int menge = aufgabe.vielfaches * aufgabe.nenner;
    const Bruch anteil{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    const Zeile was = Satz(Uebersetzt("Bilder", "%1 von %2"), {B(anteil), Zahl(menge)});
    bild.ueberschrift = stand == Stand::aufgabe
                            ? Aufgabe(Gleichung({was, W("?")}))
                            : Gleichung({was, Zahl(aufgabe.vielfaches * aufgabe.zaehler)});
    if (stand == Stand::loesung) {
        LoesungSetzen(bild, bild.ueberschrift);
    }
    Steine s;
    s.gruppen = aufgabe.nenner;
    s.jeGruppe = aufgabe.vielfaches;
    s.markiert = aufgabe.zaehler;
    s.ausgemalt = stand == Stand::loesung;
    // balanced rows: 6 counters as 3 and 3, not 5 and 1
    constexpr int hoechstensNebeneinander = 5;
    // Rows first, then columns rounded up over those rows: 7 counters need 2 rows and so 4
    // columns, laid as 4 and 3. `jeGruppe` must be at least 1, or the next line divides by 0.
    const int steinreihen = (s.jeGruppe + hoechstensNebeneinander - 1) / hoechstensNebeneinander;
    s.spaltenJeGruppe = (s.jeGruppe + steinreihen - 1) / steinreihen;
    const int gruppenbreite = s.spaltenJeGruppe * steinSchritt + 2 * gruppenRand;
    // n groups have only n - 1 gaps between them, so one gap is added to the room. Groups 112
    // wide: 708 / 124 gives 5 to a row. At least 1 keeps the next division valid.
    const int hoechstensGruppen =
        std::max(1, (bildbreite - 2 * bildrand + abstand) / (gruppenbreite + abstand));
    const int reihen = (s.gruppen + hoechstensGruppen - 1) / hoechstensGruppen;
    // Balanced like the counters: 6 groups with room for 5 become two rows of 3.
    s.gruppenJeReihe = (s.gruppen + reihen - 1) / reihen;
    // the counters' own sentence says it to a screen reader
    bild.elemente.push_back({Text{Angehaengt(SteineZeile(s, false), "."), false, {}}});
    bild.elemente.push_back({s});
    if (stand == Stand::aufgabe) {
        // the picture asks; counting is the pupil's
        TextEinfuegen(bild,
                      W(s.markiert == 1 ? Uebersetzt("Bilder", "Wie viele Plättchen sind in der "
                                                               "markierten Gruppe?")
                                        : Uebersetzt("Bilder", "Wie viele Plättchen sind in den "
                                                               "markierten Gruppen zusammen?")));
    }
    // `eine` carries no full stop, because it either ends the sentence or opens a longer one:
    // "Eine Gruppe hat 5 Plättchen, 3 Gruppen haben 15."
    if (stand == Stand::loesung) {
        // one marked group: its count is the answer, said once
        const Zeile eine = aufgabe.vielfaches == 1
                               ? W(Uebersetzt("Bilder", "Eine Gruppe hat 1 Plättchen"))
                               : Satz(UebersetztGezaehlt("Bilder", "Eine Gruppe hat %n Plättchen",
                                                         nullptr, aufgabe.vielfaches));
        //: %1 the sentence before ("One group has 5 counters"); %n the marked
        //: groups, %2 the counters in them.
        TextEinfuegen(bild, aufgabe.zaehler == 1
                                ? Verbunden(eine, W("."))
                                : Satz(UebersetztGezaehlt("Bilder", "%1, %n Gruppen haben %2.",
                                                          nullptr, aufgabe.zaehler),
                                       {eine, Zahl(aufgabe.vielfaches * aufgabe.zaehler)}));
    }
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
