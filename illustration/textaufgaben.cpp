#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/rechenzeichen.h"
#include "exercises/textaufgaben.h"

#include <array>

namespace quorimo::bild {

namespace {

// The word problem's steps: a sentence and the value it gives.
struct Schritt {
    Zeile satz;
    Bruch wert;
    Zeile name;
    // the colour of the given fraction it comes from, as the task drew it
    Farbe farbe = Farbe::beide;
    // a sum of these two, drawn as the basic operations draw it
    bool summe = false;
    Bruch summand1{0, 1};
    Bruch summand2{0, 1};
};

std::vector<Schritt> Schritte(const textaufgaben::Aufgabe& t) {
    using Erster = textaufgaben::Satzbeschreibung::Erster;
    const textaufgaben::Satzbeschreibung& s = textaufgaben::Beschreibung(t.satzNummer);
    const textaufgaben::Rechenweg weg = textaufgaben::Weg(t);
    const Bruch p = weg.ergebnis;
    const auto zeichen = [](Rechenzeichen art) { return W(" " + Geschrieben(art) + " "); };
    const auto rechnung = [](const Zeile& x, const Zeile& zeichen, const Zeile& y, const Zeile& z) {
        return Verbunden(Verbunden(Verbunden(x, zeichen), y), Verbunden(W(" = "), z));
    };
    // the fraction worked on first keeps its colour from the task
    const Farbe gewaehlt = s.bruch == 2 ? Farbe::zweite : Farbe::erste;
    std::vector<Schritt> schritte;
    switch (s.erster) {
    case Erster::nenner:
    case Erster::zaehler: {
        // a sum or product of two numbers, then that many times one fraction
        const bool nenner = s.erster == Erster::nenner;
        const bool addiert = s.art1 == Rechenzeichen::plus;
        const char* format =
            nenner ? (addiert ? UEBERSETZBAR("Bilder", "1. Wir addieren die Nenner: %1.")
                              : UEBERSETZBAR("Bilder", "1. Wir multiplizieren die Nenner: %1."))
                   : (addiert ? UEBERSETZBAR("Bilder", "1. Wir addieren die Zähler: %1.")
                              : UEBERSETZBAR("Bilder", "1. Wir multiplizieren die Zähler: %1."));
        const Bruch bruch = weg.rechts;
        const int zahl = weg.links.zaehler;
        schritte.push_back({Satz(Uebersetzt("Bilder", format),
                                 {rechnung(Zahl(weg.x), zeichen(s.art1), Zahl(weg.y), Zahl(zahl))}),
                            bruch, B(bruch), gewaehlt});
        schritte.push_back(
            {Satz(UebersetztGezaehlt("Bilder", "2. Wir nehmen %n-mal %1: %2.", nullptr, zahl),
                  {B(bruch), rechnung(Zahl(zahl), zeichen(s.art2), B(bruch), B(p))}),
             p, B(p)});
        return schritte;
    }
    case Erster::kehrbrueche: {
        const Bruch k1 = weg.links;
        const Bruch k2 = weg.rechts;
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", "1. Wir bilden die Kehrbrüche: %1 und %2."), {B(k1), B(k2)}),
             k1, B(k1), Farbe::erste});
        schritte.push_back({{}, k2, B(k2), Farbe::zweite});
        if (s.art2 == Rechenzeichen::plus) {
            // its result is worked out below the sentence, in the common parts
            schritte.push_back({Satz(Uebersetzt("Bilder", "2. Wir addieren sie: %1."),
                                     {Verbunden(Verbunden(B(k1), zeichen(s.art2)), B(k2))}),
                                p, B(p), Farbe::beide, true, k1, k2});
            return schritte;
        }
        const char* format = s.art2 == Rechenzeichen::mal
                                 ? UEBERSETZBAR("Bilder", "2. Wir multiplizieren sie: %1.")
                                 : UEBERSETZBAR("Bilder", "2. Wir dividieren: %1.");
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", format), {rechnung(B(k1), zeichen(s.art2), B(k2), B(p))}), p,
             B(p)});
        return schritte;
    }
    case Erster::mitZahl:
        break;
    }
    // k with one fraction first, then the other fraction
    const Bruch zuerst = s.bruch == 2 ? Bruch{t.zaehler2, t.nenner2} : Bruch{t.zaehler1, t.nenner1};
    const Bruch dann = weg.rechts;
    const Bruch zwischen = weg.links;
    const int k = t.zahl;
    const bool malK = s.art1 == Rechenzeichen::mal;
    schritte.push_back({Satz(malK ? Uebersetzt("Bilder", "1. Wir multiplizieren %1 mit %2: %3.")
                                  : Uebersetzt("Bilder", "1. Wir addieren %2 zu %1: %3."),
                             {B(zuerst), Zahl(k),
                              malK ? rechnung(Zahl(k), zeichen(s.art1), B(zuerst), B(zwischen))
                                   : rechnung(B(zuerst), zeichen(s.art1), Zahl(k), B(zwischen))}),
                        zwischen, B(zwischen), gewaehlt});
    if (s.art2 == Rechenzeichen::plus) {
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", "2. Wir addieren %1: %2."),
                  {B(dann), Verbunden(Verbunden(B(zwischen), zeichen(s.art2)), B(dann))}),
             p, B(p), Farbe::beide, true, zwischen, dann});
        return schritte;
    }
    schritte.push_back({Satz(Uebersetzt("Bilder", "2. Wir multiplizieren mit %1: %2."),
                             {B(dann), rechnung(B(zwischen), zeichen(s.art2), B(dann), B(p))}),
                        p, B(p)});
    return schritte;
}

// The last step's factors: a given fraction in its fill from the task's
// picture, the other factor in the other; the numbers of two fractions added
// or multiplied are a count.
std::array<Faktor, 2> Faktoren(const textaufgaben::Aufgabe& t) {
    using Erster = textaufgaben::Satzbeschreibung::Erster;
    const textaufgaben::Satzbeschreibung& s = textaufgaben::Beschreibung(t.satzNummer);
    const textaufgaben::Rechenweg weg = textaufgaben::Weg(t);
    const bool zahl = s.erster == Erster::nenner || s.erster == Erster::zaehler;
    // which given fraction the right factor is: the chosen one, the other, or
    // the second's reciprocal
    const int rechts = zahl ? s.bruch : s.erster == Erster::mitZahl ? 3 - s.bruch : 2;
    const Farbe rechtsFarbe = rechts == 1 ? Farbe::erste : Farbe::zweite;
    const Farbe linksFarbe = rechts == 1 ? Farbe::zweite : Farbe::erste;
    return {Faktor{weg.links, linksFarbe, zahl}, Faktor{weg.rechts, rechtsFarbe}};
}

} // namespace

Bild BildZu(const textaufgaben::Aufgabe& aufgabe, Stand stand) {
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    Bild bild;
    const Zeile gegeben = Satz(Uebersetzt("Bilder", "%1 und %2"), {B(erster), B(zweiter)});
    // the task's own instruction, in the pupil's language
    const std::string anweisung = textaufgaben::Satz(aufgabe.satzNummer, aufgabe.zahl);
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Satz(Uebersetzt("Bilder", "Gegeben: %1"), {gegeben});
        SatzEinfuegen(bild, anweisung);
        ReihenEinfuegen(bild, {{B(erster), erster, erster.nenner},
                               {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}});
        return Fertig(std::move(bild), stand);
    }
    const Bruch p = textaufgaben::Ergebnis(aufgabe);
    const Bruch g = Primkuerzung(p.zaehler, p.nenner).ergebnis();
    std::vector<Zeile> teile{B(p)};
    if (g.nenner == 1) {
        teile.push_back(Zahl(g.zaehler));
    } else if (g != p) {
        teile.push_back(B(g));
    }
    bild.ueberschrift =
        Satz(Uebersetzt("Bilder", "Gegeben: %1; Lösung: %2"), {gegeben, Gleichung(teile)});
    bild.geloest = Satz(Uebersetzt("Bilder", "%1 ergibt %2"), {gegeben, Gleichung(teile)});
    SatzEinfuegen(bild, anweisung);
    std::vector<Reihe> reihen;
    const std::vector<Schritt> schritte = Schritte(aufgabe);
    const textaufgaben::Satzbeschreibung& satz = textaufgaben::Beschreibung(aufgabe.satzNummer);
    const bool produkt = satz.art2 == Rechenzeichen::mal;
    if (!schritte.empty() && (schritte.back().summe || produkt)) {
        // the steps before give the two addends or factors, which the sum's
        // or the product's picture draws
        for (const Schritt& s : schritte) {
            if (!s.satz.empty()) {
                TextEinfuegen(bild, s.satz);
            }
        }
        const Schritt& letzter = schritte.back();
        if (letzter.summe) {
            const Farbe farbe1 = schritte.front().farbe;
            PlusMinus(bild, letzter.summand1, letzter.summand2, false, p, farbe1,
                      farbe1 == Farbe::erste ? Farbe::zweite : Farbe::erste);
        } else {
            const std::array<Faktor, 2> faktoren = Faktoren(aufgabe);
            MalBild(bild, faktoren[0], faktoren[1], p, true);
        }
        return Fertig(std::move(bild), stand);
    }
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const Schritt& s = schritte[i];
        Reihe r{s.name, s.wert, s.wert.nenner, i + 1 == schritte.size() ? Farbe::beide : s.farbe};
        r.satz = s.satz;
        reihen.push_back(r);
    }
    ReihenEinfuegen(bild, reihen);
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
