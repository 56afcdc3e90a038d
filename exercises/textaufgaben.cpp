#include "exercises/textaufgaben.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/zeichen.h"

namespace quorimo::textaufgaben {

namespace {

// Row s at index s - 1. "%1" marks where k goes.
constexpr std::array<const char*, anzahlSaetze> saetze{
    UEBERSETZBAR("Textaufgaben",
                 "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch."),
    UEBERSETZBAR("Textaufgaben",
                 "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR("Textaufgaben",
                 "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch."),
    UEBERSETZBAR("Textaufgaben",
                 "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche miteinander."),
    UEBERSETZBAR("Textaufgaben", "Bilde jeweils den Kehrbruch und multipliziere dann die beiden "
                                 "(neuen) Brüche miteinander."),
    UEBERSETZBAR("Textaufgaben",
                 "Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere den ersten Bruch mit %1 und addiere dann das Ergebnis zum zweiten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Multipliziere den zweiten Bruch mit %1 und addiere dann das Ergebnis zum ersten Bruch."),
    UEBERSETZBAR("Textaufgaben",
                 "Addiere zum ersten Bruch %1 und addiere dann das Ergebnis zum zweiten Bruch."),
    UEBERSETZBAR("Textaufgaben",
                 "Addiere zum zweiten Bruch %1 und addiere dann das Ergebnis zum ersten Bruch."),
    UEBERSETZBAR("Textaufgaben", "Multipliziere den ersten Bruch mit %1 und multipliziere dann das "
                                 "Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR("Textaufgaben", "Multipliziere den zweiten Bruch mit %1 und multipliziere dann "
                                 "das Ergebnis mit dem ersten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Addiere zum ersten Bruch %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch."),
    UEBERSETZBAR(
        "Textaufgaben",
        "Addiere zum zweiten Bruch %1 und multipliziere dann das Ergebnis mit dem ersten Bruch."),
};

// P/Q of row s: the plain working of its sentence, left unreduced.
Bruch ZeilenErgebnis(int zeile, int a, int b, int c, int d, int k) {
    switch (zeile) {
    case 2:
        return {(b + d) * c, d};
    case 3:
        return {(a + c) * a, b};
    case 4:
        return {(a + c) * c, d};
    case 5:
        return {(b * d) * a, b};
    case 6:
        return {(b * d) * c, d};
    case 7:
        return {(a * c) * a, b};
    case 8:
        return {(a * c) * c, d};
    case 9:
        return {a * d + c * b, a * c};
    case 10:
        return {b * d, a * c};
    case 11:
        return {b * c, a * d};
    case 12:
        return {k * a * d + c * b, b * d};
    case 13:
        return {k * c * b + a * d, b * d};
    case 14:
        return {(k * b + a) * d + c * b, b * d};
    case 15:
        return {(k * d + c) * b + a * d, b * d};
    case 16:
        return {k * a * c, b * d};
    case 17:
        return {k * c * a, b * d};
    case 18:
        return {(k * b + a) * c, b * d};
    case 19:
        return {(k * d + c) * a, b * d};
    default:
        return {(b + d) * a, b};
    }
}

} // namespace

std::string Kopfzeile(std::string_view spielername) {
    return Ausgefuellt(Uebersetzt("Uebungen", "%1, berechne das Ergebnis der Aufgaben!"),
                       {spielername});
}

int Zeile(int satzNummer) {
    return satzNummer >= 1 && satzNummer <= anzahlSaetze ? satzNummer : 1;
}

std::string Satz(int satzNummer, int zahl) {
    return Ausgefuellt(
        Uebersetzt("Textaufgaben", saetze[static_cast<std::size_t>(Zeile(satzNummer) - 1)]),
        {GanzzahlText(zahl)});
}

Aufgabe NeueAufgabe(Zufallsgenerator& generator) {
    Aufgabe a;
    a.zaehler1 = Zufallszahl(generator, 6);
    a.zaehler2 = Zufallszahl(generator, 6);
    a.nenner1 = Zufallszahl(generator, 6);
    a.nenner2 = Zufallszahl(generator, 6);
    a.satzNummer = Zufallszahl(generator, anzahlSaetze);
    a.zahl = Zufallszahl(generator, 5); // drawn for every sentence
    return a;
}

Feldtexte Aufgabentexte(const Aufgabe& aufgabe) {
    return {{1038, GanzzahlText(aufgabe.zaehler1)},
            {1019, GanzzahlText(aufgabe.zaehler2)},
            {1039, GanzzahlText(aufgabe.nenner1)},
            {1020, GanzzahlText(aufgabe.nenner2)},
            {1028, Satz(aufgabe.satzNummer, aufgabe.zahl)}};
}

Bruch Ergebnis(const Aufgabe& aufgabe) {
    return ZeilenErgebnis(Zeile(aufgabe.satzNummer), aufgabe.zaehler1, aufgabe.nenner1,
                          aufgabe.zaehler2, aufgabe.nenner2, aufgabe.zahl);
}

Pruefung AntwortPruefen(const Aufgabe& aufgabe, int eingabeZaehler, int eingabeNenner) {
    const Bruch pq = Ergebnis(aufgabe);
    const Bruch g = Primkuerzung(pq.zaehler, pq.nenner).ergebnis();
    const std::string gleich = zeichen::Gezeigt(zeichen::gleich);
    const bool richtig = BruchStimmt(pq.zaehler, pq.nenner, eingabeZaehler, eingabeNenner) ||
                         GanzeZahlStimmt(g.zaehler, g.nenner, eingabeZaehler, eingabeNenner);
    return Bewertet(richtig,
                    {{1014, GanzzahlText(pq.zaehler)},
                     {1015, GanzzahlText(pq.nenner)},
                     {1037, gleich},
                     {1035, GanzzahlText(g.zaehler)},
                     {1036, GanzzahlText(g.nenner)},
                     {1040, g.nenner == 1 ? gleich + "   " + GanzzahlText(g.zaehler) : ""}});
}

Feldtexte Musterantwort(const Aufgabe& aufgabe) {
    const Bruch pq = Ergebnis(aufgabe);
    return {{1016, GanzzahlText(pq.zaehler)}, {1017, GanzzahlText(pq.nenner)}};
}

} // namespace quorimo::textaufgaben
