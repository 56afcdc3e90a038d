#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"

#include <algorithm>

namespace quorimo::bild {

// The area model's wholes together at most this high.
constexpr int flaechenhoehe = 320;

namespace {

// The area model fits: a few whole squares, cells a finger can point at.
bool FlaecheGeht(Bruch erster, Bruch zweiter) {
    constexpr int hoechstensBreit = 6;
    constexpr int hoechstensHoch = 4;
    constexpr int mindestensFeld = 10;
    const int breit = GanzeFuer(erster);
    const int hoch = GanzeFuer(zweiter);
    if (breit > hoechstensBreit || hoch > hoechstensHoch) {
        return false;
    }
    const int seite = std::min(streifenlaenge / breit, flaechenhoehe / hoch);
    return seite / erster.nenner >= mindestensFeld && seite / zweiter.nenner >= mindestensFeld;
}

} // namespace

// Jumps of a factor on the number line narrower than this run together.
constexpr int mindestensSprung = 10;

void MalBild(Bild& bild, Bruch erster, Bruch zweiter, Bruch ergebnis, bool loesung) {
    if (FlaecheGeht(erster, zweiter)) {
        Flaeche f;
        f.spaltenName = B(erster);
        f.zeilenName = B(zweiter);
        f.spalten = erster.nenner;
        f.gefaerbteSpalten = erster.zaehler;
        f.zeilen = zweiter.nenner;
        f.gefaerbteZeilen = zweiter.zaehler;
        f.ganzeBreit = GanzeFuer(erster);
        f.ganzeHoch = GanzeFuer(zweiter);
        f.ueberlappung = loesung;
        f.seite = std::min(streifenlaenge / f.ganzeBreit, flaechenhoehe / f.ganzeHoch);
        const bool einGanzes = f.ganzeBreit == 1 && f.ganzeHoch == 1;
        TextEinfuegen(bild,
                      // 8/3 of a width would be more than the width: above one whole
                      // the factors are lengths, measured in the squares' sides
                      Satz(einGanzes ? Uebersetzt("Bilder", "%1 der Breite mal %2 der Höhe; "
                                                            "das große Quadrat ist ein Ganzes.")
                                     : Uebersetzt("Bilder", "%1 breit und %2 hoch (die Seite "
                                                            "eines dick umrandeten Quadrats "
                                                            "ist 1)."),
                           {B(erster), B(zweiter)}));
        bild.elemente.push_back({f});
        if (loesung) {
            const Zeile felder = ergebnis.zaehler == 1 ? W(Uebersetzt("Bilder", "1 Feld"))
                                                       : Satz(Uebersetzt("Bilder", "%1 Felder"),
                                                              {Zahl(ergebnis.zaehler)});
            const Zeile ganzes = ergebnis.nenner == 1
                                     ? W(Uebersetzt("Bilder", "1 Feld ist ein Ganzes"))
                                     : Satz(Uebersetzt("Bilder", "%1 Felder sind ein Ganzes"),
                                            {Zahl(ergebnis.nenner)});
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Doppelt schraffiert (kariert): %1; "
                                                          "%2: %3."),
                                     {felder, ganzes, B(ergebnis)}));
        }
        return;
    }
    // a whole factor: that many jumps of the other, end to end
    const Bruch g1 = Gekuerzt(erster);
    const Bruch g2 = Gekuerzt(zweiter);
    const bool ersterGanz = g1.nenner == 1;
    const bool zweiterGanz = g2.nenner == 1;
    if (ersterGanz || zweiterGanz) {
        const bool zweiterZaehlt = zweiterGanz && (!ersterGanz || g2.zaehler <= g1.zaehler);
        const int mal = zweiterZaehlt ? g2.zaehler : g1.zaehler;
        const Bruch faktor = zweiterZaehlt ? zweiter : erster;
        const Bruch sprung = zweiterZaehlt ? erster : zweiter;
        const Bruch produkt = Gekuerzt({sprung.zaehler * mal, sprung.nenner});
        const int bis = std::max({GanzeFuer(produkt), GanzeFuer(erster), GanzeFuer(zweiter)});
        const long long breite =
            static_cast<long long>(sprung.zaehler) * GanzesFuer(bis) / sprung.nenner;
        if (mal >= 1 && mal <= 12 && breite >= mindestensSprung) {
            // as the task writes it, a fraction: "5/1 = 5"
            const Zeile malZeile = Gleichung({B(faktor), Zahl(mal)});
            std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                                      {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
            Reihe r{Satz(Uebersetzt("Bilder", "%1-mal"), {Zahl(mal)}), sprung, sprung.nenner,
                    Farbe::beide};
            r.anzahl = mal;
            if (loesung) {
                reihen.push_back(r);
            }
            // jumps are the number line's: no strips for them
            TextEinfuegen(
                bild, Satz(mal == 1  ? (loesung ? Uebersetzt("Bilder", "%1, also 1-mal %3: ein "
                                                                        "Sprung von %3.")
                                                : Uebersetzt("Bilder", "%1: Wie weit kommst du mit "
                                                                        "einem Sprung von %3?"))
                           : loesung ? Uebersetzt("Bilder", "%1, also %2-mal %3: %2 Sprünge "
                                                            "von je %3, einer an den anderen.")
                                     : Uebersetzt("Bilder", "%1: Wie weit kommst du mit %2 "
                                                            "Sprüngen von je %3?"),
                           {malZeile, Zahl(mal), B(sprung)}));
            Zahlenstrahl z;
            // the task's line runs on past where the jumps end, so that its end is no answer
            z.bis = loesung ? bis : bis + 1;
            bild.ganzes = GanzesFuer(z.bis);
            z.beschriftet = StrahlSchritt(bild.ganzes);
            if (static_cast<long long>(sprung.nenner) * mindestensStrichabstand <= bild.ganzes &&
                sprung.nenner > 1) {
                z.teile = sprung.nenner;
            }
            for (const Reihe& x : reihen) {
                z.strecken.push_back({x.name, x.wert, x.farbe, x.von, x.anzahl, x.zurueck});
            }
            bild.elemente.push_back({z});
            if (loesung) {
                // a mixed number said with the fraction it is, as the heading writes it
                const Bruch gekuerzt = Gekuerzt(produkt);
                const Zeile ende = gekuerzt.nenner != 1 && gekuerzt.zaehler > gekuerzt.nenner
                                       ? Gleichung({B(gekuerzt), GemischtZeile(gekuerzt)})
                                       : GemischtZeile(gekuerzt);
                TextEinfuegen(bild,
                              Satz(Uebersetzt("Bilder", "Die Sprünge enden bei %1."), {ende}));
            }
            return;
        }
    }
    std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                              {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
    if (loesung) {
        reihen.push_back({B(ergebnis), ergebnis, ergebnis.nenner, Farbe::beide});
    }
    const Bruch g = Gekuerzt(ergebnis);
    ReihenEinfuegen(bild, reihen, 0, 0, !loesung && g.nenner == 1 ? g.zaehler : 0);
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir multiplizieren Zähler mit Zähler und Nenner "
                                                  "mit Nenner: %1 %2 %3 = %4."),
                             {B(erster), W(Geschrieben(Rechenzeichen::mal)), B(zweiter),
                              loesung ? B(ergebnis) : Gefragt("?", "?")}));
}

} // namespace quorimo::bild
