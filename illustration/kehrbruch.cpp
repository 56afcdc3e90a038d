#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/kehrbruch.h"

namespace quorimo::bild {

namespace {

// Each whole of a mixed number's strip named as the number is written: its
// wholes "1 Ganzes", then its fraction, which runs on over the next whole
// where it is a whole or more (2 6/5). An improper fraction's strip: its full
// wholes, and the part of the last one that is shaded.
void GanzeBenennen(Streifen& s, int ganzes, Bruch bruch) {
    if (s.ganze < 2) {
        return;
    }
    s.ganzeZahlen = false; // the names say it
    if (ganzes > 0) {
        for (int w = 0; w < s.ganze; ++w) {
            s.ganzeNamen.push_back(w < ganzes    ? W(Uebersetzt("Bilder", "1 Ganzes"))
                                   : w == ganzes ? B(bruch)
                                                 : Zeile{});
        }
        return;
    }
    for (int w = 0; w < s.ganze; ++w) {
        const int rest = bruch.zaehler - w * bruch.nenner;
        s.ganzeNamen.push_back(rest >= bruch.nenner ? W(Uebersetzt("Bilder", "1 Ganzes"))
                                                    : B({rest, bruch.nenner}));
    }
}

} // namespace

Bild BildZu(const kehrbruch::Aufgabe& aufgabe, Stand stand) {
    const int n = aufgabe.nenner;
    const Bruch unecht{aufgabe.zaehler + aufgabe.ganzes * n, n};
    const Zeile gegeben = aufgabe.ganzes > 0 ? Verbunden(W(GanzzahlText(aufgabe.ganzes) + " "),
                                                         B({aufgabe.zaehler, n}))
                                             : B({aufgabe.zaehler, n});
    const int ganze = n > 0 ? unecht.zaehler / n : 0;
    const int rest = n > 0 ? unecht.zaehler % n : 0;
    const bool bruchUeberEins = aufgabe.ganzes > 0 && aufgabe.zaehler >= n;
    Bild bild;
    // The mixed number's strip, named by its wholes; the reciprocal below it
    // with the solution. Returns where the mixed number is.
    const auto zeichnen = [&](std::vector<Reihe> reihen, int nichtBis) {
        // on the number line the mixed number's parts are the ones marked
        const Eingefuegt wo = ReihenEinfuegen(bild, reihen, n, 0, nichtBis);
        auto* s = std::get_if<Streifen>(&bild.elemente[wo.index.front()].inhalt);
        if (s) {
            GanzeBenennen(*s, aufgabe.ganzes,
                          aufgabe.ganzes > 0 ? Bruch{aufgabe.zaehler, n} : unecht);
        }
        return wo;
    };
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Satz(Uebersetzt("Bilder", "Aufgabe: der Kehrbruch von %1"), {gegeben});
        // the improper fraction, and a whole number it may be, are the pupil's step
        zeichnen({{gegeben, unecht, n}}, rest == 0 ? ganze : 0);
        if (bruchUeberEins) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 ist ein Ganzes oder mehr."),
                                     {B({aufgabe.zaehler, n})}));
        }
        // a whole of one part is not cut: nothing to say
        if (aufgabe.ganzes > 0 && n > 1) {
            TextEinfuegen(
                bild, Satz(UebersetztGezaehlt("Bilder", "Jedes Ganze hat %n Teile.", nullptr, n)));
        }
        if (aufgabe.ganzes > 0) {
            // the step, not its result
            TextEinfuegen(
                bild,
                {W(Uebersetzt("Bilder", "Schreibe die gemischte Zahl zuerst als einen Bruch."))});
        }
        return Fertig(std::move(bild), stand);
    }
    const Bruch kehr{unecht.nenner, unecht.zaehler};
    LoesungSetzen(
        bild, aufgabe.ganzes > 0
                  ? Satz(Uebersetzt("Bilder", "%1 = %2, der Kehrbruch ist %3"),
                         {gegeben, B(unecht), B(kehr)})
                  : Satz(Uebersetzt("Bilder", "der Kehrbruch von %1 ist %2"), {gegeben, B(kehr)}));
    // the reciprocal drawn too, a whole cut into as many parts as the
    // improper fraction has
    Reihe kehrReihe{B(kehr), kehr, unecht.zaehler, Farbe::zweite};
    kehrReihe.teileNurGezeigt = true;
    const Eingefuegt wo = zeichnen({{gegeben, unecht, n}, kehrReihe}, 0);
    // what the mixed number's strip shows, said under it
    std::vector<Zeile> saetze;
    if (bruchUeberEins) {
        // "2 6/5": its fraction is more than a whole; what is drawn is 3 1/5.
        // Both in the task's parts, unreduced: 9/6 = 1 3/6, not 1 1/2.
        const auto inTeilen = [n](int zaehler) {
            return zaehler % n == 0
                       ? Zahl(zaehler / n)
                       : Verbunden(W(GanzzahlText(zaehler / n) + " "), B({zaehler % n, n}));
        };
        saetze.push_back(Satz(Uebersetzt("Bilder", "%1 = %2, also %3 = %4."),
                              {B({aufgabe.zaehler, n}), inTeilen(aufgabe.zaehler), gegeben,
                               inTeilen(unecht.zaehler)}));
    }
    if (aufgabe.ganzes > 0) {
        if (n == 1) {
            // wholes counted in wholes: the sum is what is new
            saetze.push_back(Satz(UebersetztGezaehlt("Bilder", "%1 + %2 = %n Ganze, also %3.",
                                                     nullptr, unecht.zaehler),
                                  {Zahl(aufgabe.ganzes), Zahl(aufgabe.zaehler), B(unecht)}));
        } else {
            // the wholes' parts: "2 Ganze sind 10 Fünftel"; German says 1 whole
            // in a sentence of its own
            const Zeile teile = Zahl(ganze * n);
            const Zeile einheiten = Einheiten(n, ganze * n);
            if (rest == 0) {
                saetze.push_back(Satz(
                    ganze == 1
                        ? Gezaehlt{Uebersetzt("Bilder", "1 Ganzes ist %1 %2: %3."), 1}
                        : UebersetztGezaehlt("Bilder", "%n Ganze sind %1 %2: %3.", nullptr, ganze),
                    {teile, einheiten, B(unecht)}));
            } else {
                saetze.push_back(Satz(
                    ganze == 1
                        ? Gezaehlt{Uebersetzt("Bilder",
                                              "1 Ganzes ist %1 %2, dazu %3: zusammen %4."),
                                   1}
                        : UebersetztGezaehlt("Bilder", "%n Ganze sind %1 %2, dazu %3: zusammen %4.",
                                             nullptr, ganze),
                    {teile, einheiten, B({rest, n}), B(unecht)}));
            }
        }
    }
    saetze.push_back(Satz(Uebersetzt("Bilder", "Der Kehrbruch vertauscht Zähler und Nenner: "
                                               "aus %1 wird %2."),
                          {B(unecht), B(kehr)}));
    // as strips, the sentences stand between the two; on the number line under it
    const std::size_t hinter = wo.streifen ? wo.index.front() + 1 : bild.elemente.size();
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        bild.elemente.insert(bild.elemente.begin() + static_cast<std::ptrdiff_t>(hinter + i),
                             {Text{saetze[i], true, {}}});
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Zur Probe: %1 %2 %3 = 1"),
                             {B(unecht), W(Geschrieben(Rechenzeichen::mal)), B(kehr)}));
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
