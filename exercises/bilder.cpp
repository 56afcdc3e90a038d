#include "exercises/bilder.h"

#include "engine/bruch.h"
#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace quorimo::bild {

namespace {

Zeile B(Bruch bruch) {
    return {BruchStueck(bruch)};
}

Zeile W(std::string text) {
    return {WortStueck(std::move(text))};
}

Zeile Zahl(int zahl) {
    return W(GanzzahlText(zahl));
}

// A fraction with one half asked for.
Zeile Gefragt(const std::string& oben, const std::string& unten) {
    return {Stueck{{}, true, oben, unten}};
}

Zeile Verbunden(Zeile a, const Zeile& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bruch Gekuerzt(Bruch b) {
    const int teiler = std::gcd(b.zaehler, b.nenner);
    return teiler == 0 ? b : Bruch{b.zaehler / teiler, b.nenner / teiler};
}

// "7/4", or "1 3/4" above one whole; a whole number alone.
Zeile GemischtZeile(Bruch b) {
    b = Gekuerzt(b);
    if (b.nenner == 1) {
        return Zahl(b.zaehler);
    }
    if (b.zaehler < b.nenner) {
        return B(b);
    }
    return {WortStueck(GanzzahlText(b.zaehler / b.nenner) + " "),
            BruchStueck({b.zaehler % b.nenner, b.nenner})};
}

// One row of a picture of strips: a value, the parts it is cut into, and its
// stretches (by default one, from 0 to the value).
struct Reihe {
    Zeile name;
    Bruch wert;
    int teile = 1;
    Farbe farbe = Farbe::erste;
    std::vector<Abschnitt> abschnitte = {};
    bool gleichWieVorige = false; // ends where the row before it ends
    int ganze = 0;                // 0: as many as the value takes
};

int StrahlSchritt(int ganzes) {
    // Labels at least this far apart, so that they do not run together.
    constexpr int mindestens = 40;
    for (const int schritt : {1, 2, 5, 10, 20, 25, 50, 100}) {
        if (schritt * ganzes >= mindestens) {
            return schritt;
        }
    }
    return 100;
}

// The rows as strips when all fit (no more than four wholes, parts no
// narrower than 4 px), otherwise every one of them on one number line.
void ReihenEinfuegen(Bild& bild, const std::vector<Reihe>& reihen) {
    std::vector<Bruch> werte;
    std::vector<int> teile;
    int ganze = 1;
    for (const Reihe& r : reihen) {
        werte.push_back(r.wert);
        teile.push_back(std::max(r.teile, 1));
        ganze = std::max(ganze, std::max(r.ganze, GanzeFuer(r.wert)));
    }
    bild.ganzes = GanzesFuer(ganze);
    if (AlsStreifen(werte, teile)) {
        for (const Reihe& r : reihen) {
            Streifen s;
            s.name = r.name;
            s.ganze = r.ganze > 0 ? r.ganze : GanzeFuer(r.wert);
            s.teile = r.teile;
            s.abschnitte = r.abschnitte;
            if (s.abschnitte.empty() && r.wert.zaehler > 0) {
                s.abschnitte.push_back({{0, 1}, r.wert, r.farbe});
            }
            if (r.gleichWieVorige && !bild.elemente.empty()) {
                bild.linien.push_back({r.wert, bild.elemente.size() - 1, bild.elemente.size()});
            }
            bild.elemente.push_back({s});
        }
        return;
    }
    Zahlenstrahl z;
    z.bis = ganze;
    // Past four wholes the values decide the line's length.
    for (const Bruch w : werte) {
        z.bis = std::max(z.bis, GanzeFuer(w));
    }
    bild.ganzes = GanzesFuer(z.bis);
    const bool gleicheTeile =
        std::all_of(teile.begin(), teile.end(), [&teile](int t) { return t == teile.front(); });
    if (gleicheTeile &&
        static_cast<long long>(teile.front()) * mindestensTeilbreite <= bild.ganzes &&
        teile.front() > 1) {
        z.teile = teile.front();
    }
    z.beschriftet = StrahlSchritt(bild.ganzes);
    for (const Reihe& r : reihen) {
        Farbe farbe = r.farbe;
        // a sum's or a difference's stretches: the line shows its value alone
        if (!r.abschnitte.empty()) {
            farbe = Farbe::beide;
        }
        z.strecken.push_back({r.name, r.wert, farbe});
    }
    bild.elemente.push_back({z});
}

void TextEinfuegen(Bild& bild, Zeile zeile) {
    bild.elemente.push_back({Text{std::move(zeile)}});
}

Zeile Aufgabe(const Zeile& was) {
    return Satz(Uebersetzt("Bilder", "Aufgabe: %1"), {was});
}

Zeile Loesung(const Zeile& was) {
    return Satz(Uebersetzt("Bilder", "Lösung: %1"), {was});
}

Bild Fertig(Bild bild, Stand stand) {
    bild.loesung = stand == Stand::loesung;
    Anordnen(bild);
    return bild;
}

Zeile Gleichung(const std::vector<Zeile>& teile) {
    Zeile zeile;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            zeile.push_back(WortStueck(" = "));
        }
        zeile.insert(zeile.end(), teile[i].begin(), teile[i].end());
    }
    return zeile;
}

// School notation: a raised dot and a colon (English: × and ÷).
std::string Zeichen(int rechenart) {
    switch (rechenart) {
    case grundrechenarten::minus:
        return Uebersetzt("Bilder", "−");
    case grundrechenarten::mal:
        return Uebersetzt("Bilder", "·");
    case grundrechenarten::geteilt:
        return Uebersetzt("Bilder", ":");
    default:
        return "+";
    }
}

// The divisor laid along the dividend: how often it fits whole, and the share
// of one more that fits in the rest.
Boegen Abgetragen(Bruch dividend, Bruch divisor) {
    const long long oben = static_cast<long long>(dividend.zaehler) * divisor.nenner;
    const long long unten = static_cast<long long>(divisor.zaehler) * dividend.nenner;
    Boegen b;
    b.laenge = divisor;
    b.anzahl = static_cast<int>(oben / unten);
    b.rest = Gekuerzt({static_cast<int>(oben % unten), static_cast<int>(unten)});
    if (b.rest.zaehler == 0) {
        b.rest = {0, 1};
    }
    return b;
}

// Arcs narrower than this would run together.
constexpr int mindestensBogen = 12;

} // namespace

Bild BildZu(const kuerzen::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), Gefragt("?", "?")}));
        ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}});
        // how, without how many
        TextEinfuegen(bild,
                      W(Uebersetzt("Bilder", "Kürzen: je gleich viele Teile zu einem größeren "
                                             "zusammenfassen. Die Länge bleibt gleich.")));
        return Fertig(std::move(bild), stand);
    }
    const Bruch g = kuerzen::Ergebnis(aufgabe);
    bild.ueberschrift = Loesung(g.nenner == 1 ? Gleichung({B(gegeben), B(g), Zahl(g.zaehler)})
                                              : Gleichung({B(gegeben), B(g)}));
    ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                           {B(g), g, g.nenner, Farbe::zweite, {}, true}});
    if (g.nenner == gegeben.nenner) {
        TextEinfuegen(bild, W(Uebersetzt("Bilder", "Dieser Bruch lässt sich nicht kürzen.")));
    } else {
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Je %1 Teile oben sind ein Teil unten: "
                                                      "gleich lang, gleich viel."),
                                 {Zahl(gegeben.nenner / g.nenner)}));
    }
    return Fertig(std::move(bild), stand);
}

Bild BildZu(const erweitern::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    const Bruch erweitert{aufgabe.ergebnisZaehler, aufgabe.ergebnisNenner};
    Bild bild;
    if (stand == Stand::aufgabe) {
        const bool nennerGegeben = aufgabe.modus == 1;
        const Zeile halb = nennerGegeben ? Gefragt("?", GanzzahlText(erweitert.nenner))
                                         : Gefragt(GanzzahlText(erweitert.zaehler), "?");
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), halb}));
        if (nennerGegeben) {
            // the same length cut into the given parts, nothing shaded yet
            ReihenEinfuegen(
                bild,
                {{B(gegeben), gegeben, gegeben.nenner},
                 {halb, {0, 1}, erweitert.nenner, Farbe::zweite, {}, false, GanzeFuer(gegeben)}});
            TextEinfuegen(bild,
                          Satz(Uebersetzt("Bilder", "Unten ist jedes Ganze in %1 Teile geteilt."),
                               {Zahl(erweitert.nenner)}));
        } else {
            // the same length, its parts not yet drawn
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                                   {halb, gegeben, 0, Farbe::zweite, {}, true}});
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Unten sollen %1 Teile so lang sein "
                                                          "wie oben gefärbt ist."),
                                     {Zahl(erweitert.zaehler)}));
        }
        return Fertig(std::move(bild), stand);
    }
    bild.ueberschrift = Loesung(Gleichung({B(gegeben), B(erweitert)}));
    ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                           {B(erweitert), erweitert, erweitert.nenner, Farbe::zweite, {}, true}});
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Jeder Teil ist in %1 Teile geschnitten: "
                                                  "Faktor %1, gleich lang, gleich viel."),
                             {Zahl(aufgabe.faktor)}));
    return Fertig(std::move(bild), stand);
}

// Each whole of a mixed number's strip named: the full ones "1 Ganzes", the
// last one the part of it that is shaded.
void GanzeBenennen(Bild& bild, Bruch wert) {
    for (Element& e : bild.elemente) {
        auto* s = std::get_if<Streifen>(&e.inhalt);
        if (!s || s->ganze < 2) {
            continue;
        }
        for (int w = 0; w < s->ganze; ++w) {
            const int rest = wert.zaehler - w * wert.nenner;
            s->ganzeNamen.push_back(rest >= wert.nenner ? W(Uebersetzt("Bilder", "1 Ganzes"))
                                                        : B({rest, wert.nenner}));
        }
    }
}

Bild BildZu(const kehrbruch::Aufgabe& aufgabe, Stand stand) {
    const int n = aufgabe.nenner;
    const Bruch unecht{aufgabe.zaehler + aufgabe.ganzes * n, n};
    const Zeile gegeben = aufgabe.ganzes > 0 ? Verbunden(W(GanzzahlText(aufgabe.ganzes) + " "),
                                                         B({aufgabe.zaehler, n}))
                                             : B({aufgabe.zaehler, n});
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Satz(Uebersetzt("Bilder", "Aufgabe: der Kehrbruch von %1"), {gegeben});
        ReihenEinfuegen(bild, {{gegeben, unecht, n}});
        GanzeBenennen(bild, unecht);
        if (aufgabe.ganzes > 0) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Jedes Ganze hat %1 Teile."), {Zahl(n)}));
        }
        return Fertig(std::move(bild), stand);
    }
    const Bruch kehr{unecht.nenner, unecht.zaehler};
    bild.ueberschrift =
        Loesung(aufgabe.ganzes > 0 ? Satz(Uebersetzt("Bilder", "%1 = %2, der Kehrbruch ist %3"),
                                          {gegeben, B(unecht), B(kehr)})
                                   : Satz(Uebersetzt("Bilder", "der Kehrbruch von %1 ist %2"),
                                          {gegeben, B(kehr)}));
    ReihenEinfuegen(bild, {{gegeben, unecht, n}});
    GanzeBenennen(bild, unecht);
    if (aufgabe.ganzes > 0) {
        TextEinfuegen(bild,
                      Satz(Uebersetzt("Bilder", "%1 Ganze sind %2 Teile, dazu %3: zusammen %4."),
                           {Zahl(aufgabe.ganzes), Zahl(aufgabe.ganzes * n), Zahl(aufgabe.zaehler),
                            B(unecht)}));
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Der Kehrbruch vertauscht Zähler und Nenner: "
                                                  "aus %1 wird %2."),
                             {B(unecht), B(kehr)}));
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Zur Probe: %1 %2 %3 = 1"),
                             {B(unecht), W(Uebersetzt("Bilder", "·")), B(kehr)}));
    return Fertig(std::move(bild), stand);
}

Bild BildZu(const grundrechenarten::Aufgabe& aufgabe, bool verschieden, Stand stand) {
    using namespace grundrechenarten;
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    const int art =
        (aufgabe.rechenart >= plus && aufgabe.rechenart <= geteilt) ? aufgabe.rechenart : int{plus};
    const Bruch ergebnis = verschieden ? grund2::Ergebnis(aufgabe) : grund1::Ergebnis(aufgabe);
    const Zeile aufgabenZeile =
        Verbunden(Verbunden(B(erster), W(" " + Zeichen(art) + " ")), B(zweiter));
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({aufgabenZeile, Gefragt("?", "?")}));
    } else {
        const Bruch g = Primkuerzung(ergebnis.zaehler, ergebnis.nenner).ergebnis();
        std::vector<Zeile> teile{aufgabenZeile, B(ergebnis)};
        // reduced, and a whole number as the number, as the solution row shows it
        if (g.nenner == 1) {
            teile.push_back(Zahl(g.zaehler));
        } else if (g != ergebnis) {
            teile.push_back(B(g));
        }
        bild.ueberschrift = Loesung(Gleichung(teile));
    }
    const bool loesung = stand == Stand::loesung;

    if (art == mal) {
        const std::array werte{erster, zweiter, ergebnis};
        const bool passt = std::all_of(werte.begin(), werte.end(), [](Bruch w) {
            return static_cast<long long>(w.zaehler) <=
                   static_cast<long long>(hoechstensGanze) * w.nenner;
        });
        if (!passt) {
            std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                                      {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
            if (loesung) {
                reihen.push_back({B(ergebnis), ergebnis, ergebnis.nenner, Farbe::beide});
            }
            ReihenEinfuegen(bild, reihen);
            return Fertig(std::move(bild), stand);
        }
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
        constexpr int hoechstensHoch = 320;
        f.seite = std::min(streifenlaenge / f.ganzeBreit, hoechstensHoch / f.ganzeHoch);
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 der Breite mal %2 der Höhe; "
                                                      "ein Quadrat ist ein Ganzes."),
                                 {B(erster), B(zweiter)}));
        bild.elemente.push_back({f});
        if (loesung) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Doppelt gefärbt: %1 Felder, und %2 "
                                                          "Felder sind ein Ganzes: %3"),
                                     {Zahl(ergebnis.zaehler), Zahl(ergebnis.nenner), B(ergebnis)}));
        }
        return Fertig(std::move(bild), stand);
    }

    if (art == geteilt) {
        std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                                  {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
        if (!loesung) {
            ReihenEinfuegen(bild, reihen);
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wie oft passt %1 in %2?"),
                                     {B(zweiter), B(erster)}));
            return Fertig(std::move(bild), stand);
        }
        ReihenEinfuegen(bild, reihen);
        const Boegen boegen = Abgetragen(erster, zweiter);
        // under the dividend's strip, or under the number line
        const long long bogen =
            static_cast<long long>(zweiter.zaehler) * bild.ganzes / zweiter.nenner;
        if (bogen >= mindestensBogen) {
            bild.elemente.insert(bild.elemente.begin() + 1, {boegen});
        }
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "So oft passt %1 in %2: %3-mal"),
                                 {B(zweiter), B(erster), GemischtZeile(ergebnis)}));
        return Fertig(std::move(bild), stand);
    }

    // + and −
    const bool minusAufgabe = art == minus;
    const Farbe zweiteFarbe = Farbe::zweite;
    std::vector<Reihe> reihen;
    const int gemeinsam = ergebnis.nenner;
    if (verschieden && loesung) {
        // each fraction, and below it the same length in the common parts
        const Bruch ersterNeu{erster.zaehler * aufgabe.nenner2, gemeinsam};
        const Bruch zweiterNeu{zweiter.zaehler * aufgabe.nenner1, gemeinsam};
        reihen = {{B(erster), erster, erster.nenner},
                  {B(ersterNeu), ersterNeu, gemeinsam, Farbe::erste, {}, true},
                  {B(zweiter), zweiter, zweiter.nenner, zweiteFarbe},
                  {B(zweiterNeu), zweiterNeu, gemeinsam, zweiteFarbe, {}, true}};
    } else {
        reihen = {{B(erster), erster, erster.nenner},
                  {B(zweiter), zweiter, zweiter.nenner, zweiteFarbe}};
    }
    // the fractions' parts in the common denominator's
    const int teileErster = erster.zaehler * (verschieden ? aufgabe.nenner2 : 1);
    const int teileZweiter = zweiter.zaehler * (verschieden ? aufgabe.nenner1 : 1);
    if (loesung) {
        const Bruch ersterGemeinsam{teileErster, gemeinsam};
        Reihe r{B(ergebnis), ergebnis, gemeinsam, Farbe::erste};
        if (minusAufgabe) {
            // what is left shaded, what was taken away crossed out behind it
            if (ergebnis.zaehler > 0) {
                r.abschnitte.push_back({{0, 1}, ergebnis, Farbe::erste});
            }
            r.abschnitte.push_back({ergebnis, ersterGemeinsam, Farbe::weggenommen});
            r.ganze = GanzeFuer(ersterGemeinsam);
        } else {
            r.abschnitte = {{{0, 1}, ersterGemeinsam, Farbe::erste},
                            {ersterGemeinsam, ergebnis, Farbe::zweite}};
        }
        reihen.push_back(r);
    }
    ReihenEinfuegen(bild, reihen);
    if (loesung && verschieden) {
        bild.elemente.insert(
            bild.elemente.begin(),
            {Text{Satz(Uebersetzt("Bilder", "Jedes Ganze in %1 gleiche Teile geschnitten "
                                            "(%2 mal %3):"),
                       {Zahl(gemeinsam), Zahl(aufgabe.nenner1), Zahl(aufgabe.nenner2)})}});
        for (Gleichlinie& l : bild.linien) {
            ++l.von;
            ++l.bis;
        }
    }
    if (loesung) {
        TextEinfuegen(bild,
                      minusAufgabe
                          ? Satz(Uebersetzt("Bilder", "Von %1 Teilen %2 weggenommen: %3 bleiben."),
                                 {Zahl(teileErster), Zahl(teileZweiter), Zahl(ergebnis.zaehler)})
                          : Satz(Uebersetzt("Bilder", "%1 Teile und %2 Teile: zusammen %3."),
                                 {Zahl(teileErster), Zahl(teileZweiter), Zahl(ergebnis.zaehler)}));
    }
    return Fertig(std::move(bild), stand);
}

Bild BildZu(const bruchteil::Aufgabe& aufgabe, Stand stand) {
    const int menge = aufgabe.vielfaches * aufgabe.nenner;
    const Bruch anteil{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    const Zeile was = Satz(Uebersetzt("Bilder", "%1 von %2"), {B(anteil), Zahl(menge)});
    bild.ueberschrift = stand == Stand::aufgabe
                            ? Aufgabe(Gleichung({was, W("?")}))
                            : Loesung(Gleichung({was, Zahl(aufgabe.vielfaches * aufgabe.zaehler)}));
    Steine s;
    s.gruppen = aufgabe.nenner;
    s.jeGruppe = aufgabe.vielfaches;
    s.markiert = aufgabe.zaehler;
    // balanced rows: 6 counters as 3 and 3, not 5 and 1
    constexpr int hoechstensNebeneinander = 5;
    const int steinreihen = (s.jeGruppe + hoechstensNebeneinander - 1) / hoechstensNebeneinander;
    s.spaltenJeGruppe = (s.jeGruppe + steinreihen - 1) / steinreihen;
    const int gruppenbreite = s.spaltenJeGruppe * steinSchritt + 2 * gruppenRand;
    const int hoechstensGruppen =
        std::max(1, (bildbreite - 2 * bildrand + abstand) / (gruppenbreite + abstand));
    const int reihen = (s.gruppen + hoechstensGruppen - 1) / hoechstensGruppen;
    s.gruppenJeReihe = (s.gruppen + reihen - 1) / reihen;
    // the counters' own sentence says it to a screen reader
    bild.elemente.push_back({Text{
        Satz(s.markiert == 1
                 ? Uebersetzt("Bilder", "%1 Plättchen in %2 gleichen Gruppen; %3 Gruppe ist "
                                        "markiert.")
                 : Uebersetzt("Bilder", "%1 Plättchen in %2 gleichen Gruppen; %3 Gruppen sind "
                                        "markiert."),
             {Zahl(menge), Zahl(s.gruppen), Zahl(s.markiert)}),
        false}});
    bild.elemente.push_back({s});
    if (stand == Stand::loesung) {
        // one marked group: its count is the answer, said once
        TextEinfuegen(bild,
                      aufgabe.zaehler == 1
                          ? Satz(Uebersetzt("Bilder", "Eine Gruppe hat %1 Plättchen."),
                                 {Zahl(aufgabe.vielfaches)})
                          : Satz(Uebersetzt("Bilder", "Eine Gruppe hat %1 Plättchen, %2 Gruppen "
                                                      "haben %3."),
                                 {Zahl(aufgabe.vielfaches), Zahl(aufgabe.zaehler),
                                  Zahl(aufgabe.vielfaches * aufgabe.zaehler)}));
    }
    return Fertig(std::move(bild), stand);
}

Bild BildZu(const textaufgaben::Aufgabe& aufgabe, Stand stand) {
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    Bild bild;
    std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                              {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
    const Zeile gegeben = Satz(Uebersetzt("Bilder", "%1 und %2"), {B(erster), B(zweiter)});
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Satz(Uebersetzt("Bilder", "Gegeben: %1"), {gegeben});
    } else {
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
        reihen.push_back({B(p), p, p.nenner, Farbe::beide});
    }
    ReihenEinfuegen(bild, reihen);
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
