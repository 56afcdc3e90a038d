#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "exercises/textaufgaben.h"

namespace quorimo::bild {

namespace {

// The word problem's steps: a sentence and the value it gives.
struct Schritt {
    Zeile satz;
    Bruch wert;
    Zeile name;
    // a sum of these two, drawn as the basic operations draw it
    bool summe = false;
    Bruch summand1{0, 1};
    Bruch summand2{0, 1};
};

std::vector<Schritt> Schritte(const textaufgaben::Aufgabe& t) {
    const int a = t.zaehler1;
    const int b = t.nenner1;
    const int c = t.zaehler2;
    const int d = t.nenner2;
    const int k = t.zahl;
    const Bruch erster{a, b};
    const Bruch zweiter{c, d};
    const Bruch p = textaufgaben::Ergebnis(t);
    const Zeile malZeichen = W(" " + Uebersetzt("Bilder", "·") + " ");
    const Zeile geteiltZeichen = W(" " + Uebersetzt("Bilder", ":") + " ");
    const Zeile plusZeichen = W(" + ");
    const auto rechnung = [](const Zeile& x, const Zeile& zeichen, const Zeile& y, const Zeile& z) {
        return Verbunden(Verbunden(Verbunden(x, zeichen), y), Verbunden(W(" = "), z));
    };
    const int zeile = textaufgaben::Zeile(t.satzNummer);
    std::vector<Schritt> schritte;
    if (zeile <= 8) {
        // a sum or product of two numbers, then that many times one fraction
        const bool nenner = zeile <= 2 || zeile == 5 || zeile == 6;
        const bool addiert = zeile <= 4;
        const int x = nenner ? b : a;
        const int y = nenner ? d : c;
        const int s = addiert ? x + y : x * y;
        const Bruch bruch = zeile % 2 == 1 ? erster : zweiter;
        const char* format =
            nenner ? (addiert ? UEBERSETZBAR("Bilder", "1. Wir addieren die Nenner: %1.")
                              : UEBERSETZBAR("Bilder", "1. Wir multiplizieren die Nenner: %1."))
                   : (addiert ? UEBERSETZBAR("Bilder", "1. Wir addieren die Zähler: %1.")
                              : UEBERSETZBAR("Bilder", "1. Wir multiplizieren die Zähler: %1."));
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", format),
                  {rechnung(Zahl(x), addiert ? plusZeichen : malZeichen, Zahl(y), Zahl(s))}),
             bruch, B(bruch)});
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", "2. Wir nehmen %2-mal %1: %3."),
                  {B(bruch), Zahl(s), rechnung(Zahl(s), malZeichen, B(bruch), B(p))}),
             p, B(p)});
        return schritte;
    }
    if (zeile <= 11) {
        const Bruch k1{b, a};
        const Bruch k2{d, c};
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", "1. Wir bilden die Kehrbrüche: %1 und %2."), {B(k1), B(k2)}),
             k1, B(k1)});
        schritte.push_back({{}, k2, B(k2)});
        const char* format = zeile == 9 ? UEBERSETZBAR("Bilder", "2. Wir addieren sie: %1.")
                             : zeile == 10
                                 ? UEBERSETZBAR("Bilder", "2. Wir multiplizieren sie: %1.")
                                 : UEBERSETZBAR("Bilder", "2. Wir dividieren: %1.");
        const Zeile& zeichen = zeile == 9 ? plusZeichen : zeile == 10 ? malZeichen : geteiltZeichen;
        if (zeile == 9) {
            // its result is worked out below the sentence, in the common parts
            schritte.push_back({Satz(Uebersetzt("Bilder", format),
                                     {Verbunden(Verbunden(B(k1), plusZeichen), B(k2))}),
                                p, B(p), true, k1, k2});
            return schritte;
        }
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", format), {rechnung(B(k1), zeichen, B(k2), B(p))}), p, B(p)});
        return schritte;
    }
    // k with one fraction first, then the other fraction
    const bool ersterZuerst = zeile % 2 == 0;
    const Bruch zuerst = ersterZuerst ? erster : zweiter;
    const Bruch dann = ersterZuerst ? zweiter : erster;
    const bool malK = zeile == 12 || zeile == 13 || zeile == 16 || zeile == 17;
    const Bruch zwischen = malK ? Bruch{k * zuerst.zaehler, zuerst.nenner}
                                : Bruch{k * zuerst.nenner + zuerst.zaehler, zuerst.nenner};
    schritte.push_back({Satz(malK ? Uebersetzt("Bilder", "1. Wir multiplizieren %1 mit %2: %3.")
                                  : Uebersetzt("Bilder", "1. Wir addieren %2 zu %1: %3."),
                             {B(zuerst), Zahl(k),
                              malK ? rechnung(Zahl(k), malZeichen, B(zuerst), B(zwischen))
                                   : rechnung(B(zuerst), plusZeichen, Zahl(k), B(zwischen))}),
                        zwischen, B(zwischen)});
    const bool dannMal = zeile >= 16;
    if (!dannMal) {
        schritte.push_back(
            {Satz(Uebersetzt("Bilder", "2. Wir addieren %1: %2."),
                  {B(dann), Verbunden(Verbunden(B(zwischen), plusZeichen), B(dann))}),
             p, B(p), true, zwischen, dann});
        return schritte;
    }
    schritte.push_back(
        {Satz(dannMal ? Uebersetzt("Bilder", "2. Wir multiplizieren mit %1: %2.")
                      : Uebersetzt("Bilder", "2. Wir addieren %1: %2."),
              {B(dann), rechnung(B(zwischen), dannMal ? malZeichen : plusZeichen, B(dann), B(p))}),
         p, B(p)});
    return schritte;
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
    if (!schritte.empty() && schritte.back().summe) {
        // the steps before give the two addends, which the sum's picture draws
        for (const Schritt& s : schritte) {
            if (!s.satz.empty()) {
                TextEinfuegen(bild, s.satz);
            }
        }
        const Schritt& plus = schritte.back();
        PlusMinus(bild, plus.summand1, plus.summand2, false, p);
        return Fertig(std::move(bild), stand);
    }
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const Schritt& s = schritte[i];
        Reihe r{s.name, s.wert, s.wert.nenner,
                i + 1 == schritte.size() ? Farbe::beide
                : i == 0                 ? Farbe::erste
                                         : Farbe::zweite};
        r.satz = s.satz;
        reihen.push_back(r);
    }
    ReihenEinfuegen(bild, reihen);
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
