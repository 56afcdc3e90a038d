/*
 * Sets word problems on two fractions, with the sentences held as rows of a table, and works out
 * and judges their results. A task stores only its numbers and a sentence number; Beschreibung
 * turns that number into a row, from which both the shown text and the calculation are taken. Weg
 * carries out the row's two steps, and Ergebnis passes its unreduced result to the solution, the
 * check and the model answer. A new sentence that fits one of the four kinds of first step
 * therefore needs a row and a higher anzahlSaetze, but no new calculation.
 */
#include "exercises/textaufgaben.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"

namespace quorimo::textaufgaben {

namespace {

using Erster = Satzbeschreibung::Erster;

// Row s at index s - 1. "%1" marks where k goes.
constexpr std::array<Satzbeschreibung, anzahlSaetze> saetze{{
    {UEBERSETZBAR("Textaufgaben",
                  "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch."),
     Erster::nenner, Rechenzeichen::plus, 1, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch."),
     Erster::nenner, Rechenzeichen::plus, 2, Rechenzeichen::mal},
    {UEBERSETZBAR("Textaufgaben",
                  "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch."),
     Erster::zaehler, Rechenzeichen::plus, 1, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch."),
     Erster::zaehler, Rechenzeichen::plus, 2, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch."),
     Erster::nenner, Rechenzeichen::mal, 1, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch."),
     Erster::nenner, Rechenzeichen::mal, 2, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch."),
     Erster::zaehler, Rechenzeichen::mal, 1, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch."),
     Erster::zaehler, Rechenzeichen::mal, 2, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche miteinander."),
     Erster::kehrbrueche,
     {},
     0,
     Rechenzeichen::plus},
    {UEBERSETZBAR("Textaufgaben", "Bilde jeweils den Kehrbruch und multipliziere dann die beiden "
                                  "(neuen) Brüche miteinander."),
     Erster::kehrbrueche,
     {},
     0,
     Rechenzeichen::mal},
    {UEBERSETZBAR("Textaufgaben",
                  "Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche."),
     Erster::kehrbrueche,
     {},
     0,
     Rechenzeichen::geteilt},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere den ersten Bruch mit %1 und addiere dann das Ergebnis zum zweiten Bruch."),
     Erster::mitZahl, Rechenzeichen::mal, 1, Rechenzeichen::plus},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Multipliziere den zweiten Bruch mit %1 und addiere dann das Ergebnis zum ersten Bruch."),
     Erster::mitZahl, Rechenzeichen::mal, 2, Rechenzeichen::plus},
    {UEBERSETZBAR("Textaufgaben",
                  "Addiere zum ersten Bruch %1 und addiere dann das Ergebnis zum zweiten Bruch."),
     Erster::mitZahl, Rechenzeichen::plus, 1, Rechenzeichen::plus},
    {UEBERSETZBAR("Textaufgaben",
                  "Addiere zum zweiten Bruch %1 und addiere dann das Ergebnis zum ersten Bruch."),
     Erster::mitZahl, Rechenzeichen::plus, 2, Rechenzeichen::plus},
    {UEBERSETZBAR("Textaufgaben",
                  "Multipliziere den ersten Bruch mit %1 und multipliziere dann das "
                  "Ergebnis mit dem zweiten Bruch."),
     Erster::mitZahl, Rechenzeichen::mal, 1, Rechenzeichen::mal},
    {UEBERSETZBAR("Textaufgaben", "Multipliziere den zweiten Bruch mit %1 und multipliziere dann "
                                  "das Ergebnis mit dem ersten Bruch."),
     Erster::mitZahl, Rechenzeichen::mal, 2, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Addiere zum ersten Bruch %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch."),
     Erster::mitZahl, Rechenzeichen::plus, 1, Rechenzeichen::mal},
    {UEBERSETZBAR(
         "Textaufgaben",
         "Addiere zum zweiten Bruch %1 und multipliziere dann das Ergebnis mit dem ersten Bruch."),
     Erster::mitZahl, Rechenzeichen::plus, 2, Rechenzeichen::mal},
}};

} // namespace

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, berechne das Ergebnis der Aufgaben!"),
                       {spielername});
}

int Zeile(int satzNummer) {
    // Both ends of the range are valid: 1 and 19 stay as they are, while 0, the default of an
    // Aufgabe, and 20 become 1.
    return satzNummer >= 1 && satzNummer <= anzahlSaetze ? satzNummer : 1;
}

const Satzbeschreibung& Beschreibung(int satzNummer) {
    // Zeile runs before the subtraction, so the index stays within 0 to 18. The reference points
    // into the constant table and stays valid for the whole run.
    return saetze[static_cast<std::size_t>(Zeile(satzNummer) - 1)];
}

std::string Satz(int satzNummer, int zahl) {
    // The text is looked up with "%1" still in it, as it stands in the table; putting the number
    // in first would give a text that the table does not mark for translation. The number is
    // passed for every sentence, though only 12 to 19 have a place for it.
    return Ausgefuellt(Uebersetzt("Textaufgaben", Beschreibung(satzNummer).text),
                       {GanzzahlText(zahl)});
}

// For 1/2 and 3/4 this gives 3/8 for mal, 4/6 for geteilt and 10/8 for plus. Sums use the product
// of the denominators, not the smallest common one, and nothing is cancelled.
Bruch Verknuepft(Bruch x, Rechenzeichen art, Bruch y) {
    switch (art) {
    case Rechenzeichen::mal:
        return {x.zaehler * y.zaehler, x.nenner * y.nenner};
    case Rechenzeichen::geteilt:
        // The numerator of y moves into the denominator, so y must not be zero here.
        return {x.zaehler * y.nenner, x.nenner * y.zaehler};
    default:
        // Every sign other than mal and geteilt is worked as an addition, minus included.
        return {x.zaehler * y.nenner + y.zaehler * x.nenner, x.nenner * y.nenner};
    }
}

// Brings each kind of sentence to the form links art2 rechts, so that one call at the end gives
// the result. The cases differ only in how they fill the two operands.
Rechenweg Weg(const Aufgabe& aufgabe) {
    const Satzbeschreibung& s = Beschreibung(aufgabe.satzNummer);
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    // Rows with reciprocals carry 0 here and so select the first fraction, but their case below
    // uses neither reference.
    const Bruch& gewaehlt = s.bruch == 2 ? zweiter : erster;
    const Bruch& anderer = s.bruch == 2 ? erster : zweiter;
    Rechenweg weg;
    switch (s.erster) {
    case Erster::nenner:
    case Erster::zaehler: {
        const bool nenner = s.erster == Erster::nenner;
        // x and y are filled only for sentences that start from the two numerators or
        // denominators; in the other cases they stay 0.
        weg.x = nenner ? erster.nenner : erster.zaehler;
        weg.y = nenner ? zweiter.nenner : zweiter.zaehler;
        const int zahl = s.art1 == Rechenzeichen::mal ? weg.x * weg.y : weg.x + weg.y;
        // The whole number is put over 1 so that Verknuepft can treat it as a fraction. Sentence 1
        // with 1/2 and 3/4 adds 2 and 4, and 6/1 times 1/2 gives 6/2.
        weg.links = {zahl, 1};
        weg.rechts = gewaehlt;
        break;
    }
    case Erster::kehrbrueche:
        // Swapping the numbers makes the task's numerators into denominators, so they must not be
        // 0. Sentence 11 with 1/2 and 3/4 divides 2/1 by 4/3 and gets 6/4.
        weg.links = {erster.nenner, erster.zaehler};
        weg.rechts = {zweiter.nenner, zweiter.zaehler};
        break;
    case Erster::mitZahl:
        // k enters as k/1. Sentence 14 with 1/2, 3/4 and k = 3 gets 7/2 here, and adding 3/4 below
        // gives 34/8.
        weg.links = Verknuepft(gewaehlt, s.art1, {aufgabe.zahl, 1});
        weg.rechts = anderer;
        break;
    }
    // The order of the operands matters for division: swapping links and rechts would give the
    // reciprocal of the result.
    weg.ergebnis = Verknuepft(weg.links, s.art2, weg.rechts);
    return weg;
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    // Unlike in the other two exercises with a draw here, nothing is rejected, so a fraction may
    // equal 1 and the two fractions may be the same. The order of the draws decides which number
    // lands in which field, so moving a line changes the tasks that a given generator state
    // yields.
    Aufgabe a;
    a.zaehler1 = Zufallszahl(generator, 6);
    a.zaehler2 = Zufallszahl(generator, 6);
    a.nenner1 = Zufallszahl(generator, 6);
    a.nenner2 = Zufallszahl(generator, 6);
    // The bound is the size of the table, so it follows when anzahlSaetze changes.
    a.satzNummer = Zufallszahl(generator, anzahlSaetze);
    a.zahl = Zufallszahl(generator, 5); // drawn for every sentence
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{felder::ersterZaehler, GanzzahlText(aufgabe.zaehler1)},
            {felder::zweiterZaehler, GanzzahlText(aufgabe.zaehler2)},
            {felder::ersterNenner, GanzzahlText(aufgabe.nenner1)},
            {felder::zweiterNenner, GanzzahlText(aufgabe.nenner2)},
            {felder::anweisung, Satz(aufgabe.satzNummer, aufgabe.zahl)}};
}

Bruch Ergebnis(const Aufgabe& aufgabe) {
    return Weg(aufgabe).ergebnis;
}

Feldtexte Loesung(const Aufgabe& aufgabe) {
    const Bruch pq = Ergebnis(aufgabe);
    // The unreduced result is kept beside the reduced one because the row shows both: 34/8 and
    // 17/4. For 6/2 the reduced form is 3/1, and the denominator of 1 adds "=   3" as the whole
    // number.
    const Bruch g = Primkuerzung(pq.zaehler, pq.nenner).ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    return {
        {felder::loesungUngekuerzterZaehler, GanzzahlText(pq.zaehler)},
        {felder::loesungUngekuerzterNenner, GanzzahlText(pq.nenner)},
        {felder::loesungGleichheitszeichen, gleich},
        {felder::loesungGekuerzterZaehler, GanzzahlText(g.zaehler)},
        {felder::loesungGekuerzterNenner, GanzzahlText(g.nenner)},
        {felder::loesungGanzeZahl, g.nenner == 1 ? gleich + "   " + GanzzahlText(g.zaehler) : ""}};
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const Bruch pq = Ergebnis(aufgabe);
    const Bruch g = Primkuerzung(pq.zaehler, pq.nenner).ergebnis();
    // The fraction test gets the unreduced result, the whole-number test the reduced one: that 6/2
    // is the whole number 3 shows in its denominator only once it has become 3/1.
    const bool richtig = BruchStimmt(pq.zaehler, pq.nenner, eingabeZaehler, eingabeNenner) ||
                         GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    // The solution row is built for right and wrong answers alike.
    return Bewertet(richtig, Loesung(aufgabe));
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    const Bruch pq = Ergebnis(aufgabe);
    // Left unreduced, as the sentence's plain working gives it: 34 and 8 in the example of
    // sentence 14.
    return {{felder::zaehler, GanzzahlText(pq.zaehler)}, {felder::nenner, GanzzahlText(pq.nenner)}};
}

} // namespace quorimo::textaufgaben
