#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorimo::bild {

// The area model's wholes together at most this high.
constexpr int flaechenhoehe = 320;

namespace {

// How many whole squares the area model may have, and how small its cells may be.
struct Flaechengrenzen {
    int breit;
    int hoch;
    int feld; // pixels of a cell's narrower side
};
// A few whole squares, cells a finger can point at.
constexpr Flaechengrenzen grosseFlaeche{6, 4, 10};
// As many squares as the factors need, drawn smaller.
constexpr Flaechengrenzen kleineFlaeche{streifenlaenge, flaechenhoehe, 6};

// Jumps of a factor on the number line narrower than this run together.
constexpr int mindestensSprung = 10;

int Seite(Bruch quer, Bruch hoch) {
    return std::min(streifenlaenge / GanzeFuer(quer), flaechenhoehe / GanzeFuer(hoch));
}

// Whether the area model fits with the first factor across, the second down.
bool FlaecheGeht(Bruch erster, Bruch zweiter, const Flaechengrenzen& grenzen) {
    if (GanzeFuer(erster) > grenzen.breit || GanzeFuer(zweiter) > grenzen.hoch) {
        return false;
    }
    const int seite = Seite(erster, zweiter);
    return seite / erster.nenner >= grenzen.feld && seite / zweiter.nenner >= grenzen.feld;
}

// A whole factor taken as a count: `mal` jumps of the other, end to end.
struct Spruenge {
    int mal = 0;
    Faktor faktor; // the count, as the task writes it
    Faktor sprung;
    Bruch produkt;
    int bis = 1; // where the solution's line ends
};

// The jumps, when a factor is a whole number and they are wide enough to count.
std::optional<Spruenge> SpruengeFuer(const Faktor& erster, const Faktor& zweiter) {
    const Bruch g1 = Gekuerzt(erster.wert);
    const Bruch g2 = Gekuerzt(zweiter.wert);
    const bool ersterGanz = g1.nenner == 1;
    const bool zweiterGanz = g2.nenner == 1;
    if (!ersterGanz && !zweiterGanz) {
        return std::nullopt;
    }
    // a count counts; of two whole numbers, the smaller
    const bool zweiterZaehlt = !erster.anzahl && zweiterGanz &&
                               (zweiter.anzahl || !ersterGanz || g2.zaehler <= g1.zaehler);
    Spruenge s;
    s.mal = zweiterZaehlt ? g2.zaehler : g1.zaehler;
    s.faktor = zweiterZaehlt ? zweiter : erster;
    s.sprung = zweiterZaehlt ? erster : zweiter;
    s.produkt = Gekuerzt({s.sprung.wert.zaehler * s.mal, s.sprung.wert.nenner});
    // the count is said, not drawn: the line is as long as the jumps need
    s.bis = std::max(GanzeFuer(s.produkt), GanzeFuer(s.sprung.wert));
    const long long breite =
        static_cast<long long>(s.sprung.wert.zaehler) * GanzesFuer(s.bis) / s.sprung.wert.nenner;
    // a count is taken as jumps however many: they may be as close as the
    // number line's marks
    const int mindestens =
        erster.anzahl || zweiter.anzahl ? mindestensStrichabstand : mindestensSprung;
    if (s.mal < 1 || breite < mindestens) {
        return std::nullopt;
    }
    return s;
}

void FlaecheEinfuegen(Bild& bild, const Faktor& quer, const Faktor& hoch, Bruch ergebnis,
                      bool loesung) {
    Flaeche f;
    f.spaltenName = B(quer.wert);
    f.zeilenName = B(hoch.wert);
    f.spalten = quer.wert.nenner;
    f.gefaerbteSpalten = quer.wert.zaehler;
    f.zeilen = hoch.wert.nenner;
    f.gefaerbteZeilen = hoch.wert.zaehler;
    f.ganzeBreit = GanzeFuer(quer.wert);
    f.ganzeHoch = GanzeFuer(hoch.wert);
    f.ueberlappung = loesung;
    f.seite = Seite(quer.wert, hoch.wert);
    f.spaltenFarbe = quer.farbe;
    f.zeilenFarbe = hoch.farbe;
    const bool einGanzes = f.ganzeBreit == 1 && f.ganzeHoch == 1;
    TextEinfuegen(bild,
                  // 8/3 of a width would be more than the width: above one whole
                  // the factors are lengths, measured in the squares' sides
                  Satz(einGanzes ? Uebersetzt("Bilder", "%1 der Breite mal %2 der Höhe; "
                                                        "das große Quadrat ist ein Ganzes.")
                                 : Uebersetzt("Bilder", "%1 breit und %2 hoch (die Seite "
                                                        "eines dick umrandeten Quadrats "
                                                        "ist 1)."),
                       {B(quer.wert), B(hoch.wert)}));
    bild.elemente.push_back({f});
    if (loesung) {
        const Zeile felder =
            ergebnis.zaehler == 1
                ? W(Uebersetzt("Bilder", "1 Feld"))
                : Satz(UebersetztGezaehlt("Bilder", "%n Felder", nullptr, ergebnis.zaehler));
        const Zeile ganzes = ergebnis.nenner == 1
                                 ? W(Uebersetzt("Bilder", "1 Feld ist ein Ganzes"))
                                 : Satz(UebersetztGezaehlt("Bilder", "%n Felder sind ein Ganzes",
                                                           nullptr, ergebnis.nenner));
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Doppelt schraffiert (kariert): %1; "
                                                      "%2: %3."),
                                 {felder, ganzes, B(ergebnis)}));
    }
}

void SpruengeEinfuegen(Bild& bild, const Spruenge& s, bool loesung) {
    const int mal = s.mal;
    const Bruch sprung = s.sprung.wert;
    // a count the word problem's step has named needs no sentence; a whole
    // number written as a fraction is said as the number it is: "5/1 = 5"
    if (!s.faktor.anzahl) {
        const Zeile malZeile = Gleichung({B(s.faktor.wert), Zahl(mal)});
        TextEinfuegen(
            bild,
            mal == 1 ? Satz(loesung ? Uebersetzt("Bilder", "%1, also 1-mal %3: ein Sprung von %3.")
                                    : Uebersetzt("Bilder", "%1: Wie weit kommst du mit einem "
                                                           "Sprung von %3?"),
                            {malZeile, Zahl(mal), B(sprung)})
                     : Satz(loesung ? UebersetztGezaehlt("Bilder",
                                                         "%1, also %n-mal %2: %n Sprünge von je %2 "
                                                         "hintereinander.",
                                                         nullptr, mal)
                                    : UebersetztGezaehlt("Bilder",
                                                         "%1: Wie weit kommst du mit %n Sprüngen "
                                                         "von je %2?",
                                                         nullptr, mal),
                            {malZeile, B(sprung)}));
    }
    Zahlenstrahl z;
    // the task's line runs on past where the jumps end, so that its end is no answer
    z.bis = loesung ? s.bis : s.bis + 1;
    bild.ganzes = GanzesFuer(z.bis);
    z.beschriftet = StrahlSchritt(bild.ganzes);
    if (static_cast<long long>(sprung.nenner) * mindestensStrichabstand <= bild.ganzes &&
        sprung.nenner > 1) {
        z.teile = sprung.nenner;
    }
    z.strecken.push_back({B(sprung), sprung, s.sprung.farbe});
    if (loesung) {
        z.strecken.push_back({Satz(UebersetztGezaehlt("Bilder", "%n-mal", nullptr, mal)),
                              sprung,
                              Farbe::beide,
                              {0, 1},
                              mal});
    }
    bild.elemente.push_back({z});
    if (loesung) {
        // a mixed number said with the fraction it is, as the heading writes it
        const Zeile ende = s.produkt.nenner != 1 && s.produkt.zaehler > s.produkt.nenner
                               ? Gleichung({B(s.produkt), GemischtZeile(s.produkt)})
                               : GemischtZeile(s.produkt);
        TextEinfuegen(bild, Satz(mal == 1 ? Uebersetzt("Bilder", "Der Sprung endet bei %1.")
                                          : Uebersetzt("Bilder", "Die Sprünge enden bei %1."),
                                 {ende}));
    }
}

// Values no exercise gives: the factors and the product as bars, and the rule.
void RegelEinfuegen(Bild& bild, const Faktor& erster, const Faktor& zweiter, Bruch ergebnis,
                    bool loesung) {
    std::vector<Reihe> reihen{{B(erster.wert), erster.wert, erster.wert.nenner, erster.farbe},
                              {B(zweiter.wert), zweiter.wert, zweiter.wert.nenner, zweiter.farbe}};
    if (loesung) {
        reihen.push_back({B(ergebnis), ergebnis, ergebnis.nenner, Farbe::beide});
    }
    const Bruch g = Gekuerzt(ergebnis);
    ReihenEinfuegen(bild, reihen, 0, 0, !loesung && g.nenner == 1 ? g.zaehler : 0);
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir multiplizieren Zähler mit Zähler und Nenner "
                                                  "mit Nenner: %1 %2 %3 = %4."),
                             {B(erster.wert), W(Geschrieben(Rechenzeichen::mal)), B(zweiter.wert),
                              loesung ? B(ergebnis) : Gefragt("?", "?")}));
}

} // namespace

// Which model a product gets, the first that fits: a count as jumps; the area
// model of a few squares; a whole factor's jumps; the area model over as many
// squares as it needs, drawn smaller. Only values no exercise gives are left
// to the rule alone.
void MalBild(Bild& bild, const Faktor& erster, const Faktor& zweiter, Bruch ergebnis,
             bool loesung) {
    const std::optional<Spruenge> spruenge = SpruengeFuer(erster, zweiter);
    const bool anzahl = erster.anzahl || zweiter.anzahl;
    // the model is chosen with the factors in the task's order; the area
    // model is laid with the factor of more wholes across, as the picture is
    // wide, which leaves its squares no smaller
    const bool gedreht = GanzeFuer(zweiter.wert) > GanzeFuer(erster.wert);
    const Faktor& quer = gedreht ? zweiter : erster;
    const Faktor& hoch = gedreht ? erster : zweiter;
    if (spruenge && anzahl) {
        SpruengeEinfuegen(bild, *spruenge, loesung);
    } else if (FlaecheGeht(erster.wert, zweiter.wert, grosseFlaeche)) {
        FlaecheEinfuegen(bild, quer, hoch, ergebnis, loesung);
    } else if (spruenge) {
        SpruengeEinfuegen(bild, *spruenge, loesung);
    } else if (FlaecheGeht(erster.wert, zweiter.wert, kleineFlaeche)) {
        FlaecheEinfuegen(bild, quer, hoch, ergebnis, loesung);
    } else {
        RegelEinfuegen(bild, erster, zweiter, ergebnis, loesung);
    }
}

} // namespace quorimo::bild
