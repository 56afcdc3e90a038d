/*
 * Turns an equation and its unreduced result into field texts and judges the typed answer. The
 * callers compute the result; Pruefen tests the answer against it and passes the complete solution
 * row to Bewertet, which blanks it when the answer is right. Loesung reduces the result on its own
 * for display.
 */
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
    // Plus and unknown values end up here, matching the default branches of both Ergebnis
    // functions.
    default:
        return Rechenzeichen::plus;
    }
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {Zeichenfeld(felder::rechenzeichen, ZeichenFuer(aufgabe.rechenart)),
            {felder::ersterZaehler, GanzzahlText(aufgabe.zaehler1)},
            {felder::zweiterZaehler, GanzzahlText(aufgabe.zaehler2)},
            {felder::ersterNenner, GanzzahlText(aufgabe.nenner1)},
            {felder::zweiterNenner, GanzzahlText(aufgabe.nenner2)}};
}

Feldtexte Loesung(const Aufgabe& aufgabe, Bruch ergebnis) {
    const int ez = ergebnis.zaehler;
    const int en = ergebnis.nenner;
    // 12/8 reduces to 3/2 and leaves loesungGanzeZahl empty; 6/3 reduces to 2/1, so that field
    // shows the 2 after an equals sign. The entry exists in both cases, so an earlier whole number
    // gets overwritten.
    const Bruch g = Primkuerzung(ez, en).ergebnis();
    const std::string gleich = Gezeigt(Rechenzeichen::gleich);
    return {
        {felder::loesungErsterZaehler, GanzzahlText(aufgabe.zaehler1)},
        {felder::loesungErsterNenner, GanzzahlText(aufgabe.nenner1)},
        Zeichenfeld(felder::loesungRechenzeichen, ZeichenFuer(aufgabe.rechenart)),
        {felder::loesungZweiterZaehler, GanzzahlText(aufgabe.zaehler2)},
        {felder::loesungZweiterNenner, GanzzahlText(aufgabe.nenner2)},
        {felder::loesungGleichheitszeichen, gleich},
        {felder::loesungUngekuerzterZaehler, GanzzahlText(ez)},
        {felder::loesungUngekuerzterNenner, GanzzahlText(en)},
        {felder::loesungGleichheitszeichenGekuerzt, gleich},
        {felder::loesungGekuerzterZaehler, GanzzahlText(g.zaehler)},
        {felder::loesungGekuerzterNenner, GanzzahlText(g.nenner)},
        {felder::loesungGanzeZahl, g.nenner == 1 ? gleich + "   " + GanzzahlText(g.zaehler) : ""}};
}

Pruefung Pruefen(const Aufgabe& aufgabe, Bruch ergebnis, int eingabeZaehler, int eingabeNenner) {
    // The whole-number test gets the reduced form, since 6/3 has the denominator 1 only once it is
    // 2/1.
    const Bruch g = Primkuerzung(ergebnis.zaehler, ergebnis.nenner).ergebnis();
    const bool richtig =
        BruchStimmt(ergebnis.zaehler, ergebnis.nenner, eingabeZaehler, eingabeNenner) ||
        GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig, Loesung(aufgabe, ergebnis));
}

Feldtexte Musterantwort(Bruch ergebnis) {
    return {{felder::zaehler, GanzzahlText(ergebnis.zaehler)},
            {felder::nenner, GanzzahlText(ergebnis.nenner)}};
}

} // namespace quorimo::grundrechenarten
