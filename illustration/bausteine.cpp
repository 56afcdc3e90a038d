#include "illustration/bausteine.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "exercises/grundrechenarten.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace quorimo::bild {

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

Zeile Angehaengt(Zeile zeile, const std::string& text) {
    if (zeile.empty() || zeile.back().bruch) {
        zeile.push_back(WortStueck(text));
    } else {
        zeile.back().text += text;
    }
    return zeile;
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

namespace {

Bruch RechtesEnde(const Reihe& r) {
    return Rechts(Strecke{{}, r.wert, r.farbe, r.von, r.anzahl, r.zurueck});
}

} // namespace

// The rows as strips when all fit (no more than four wholes, parts a class can
// count), otherwise on one number line, with the rows' sentences above it and
// the parts of `strahlTeile` marked on it where they fit (every `strahlBuendel`
// -th longer).
// A task's number line does not end on `nichtBis`, its answer.
Eingefuegt ReihenEinfuegen(Bild& bild, const std::vector<Reihe>& reihen, int strahlTeile,
                           int strahlBuendel, int nichtBis) {
    std::vector<Bruch> werte;
    std::vector<int> teile;
    std::vector<int> gezaehlt; // the parts a class counts
    int ganze = 1;
    for (const Reihe& r : reihen) {
        werte.push_back(r.wert);
        teile.push_back(std::max(r.teile, 1));
        gezaehlt.push_back(r.teileNurGezeigt ? 1 : teile.back());
        ganze = std::max(ganze, std::max(r.ganze, GanzeFuer(r.wert)));
    }
    bild.ganzes = GanzesFuer(ganze);
    const bool gezeigtePassen = std::all_of(reihen.begin(), reihen.end(), [&bild](const Reihe& r) {
        return !r.teileNurGezeigt ||
               (r.teile <= hoechstensTeile &&
                static_cast<long long>(r.teile) * mindestensStrichabstand <= bild.ganzes);
    });
    // a value that ends on the task's answer: its wholes are counted, not read off
    const bool nurAnfang =
        nichtBis > 0 && std::any_of(reihen.begin(), reihen.end(), [nichtBis](const Reihe& r) {
            return RechtesEnde(r) == Bruch{nichtBis, 1};
        });
    Eingefuegt wo;
    if (AlsStreifen(werte, gezaehlt) && gezeigtePassen) {
        std::size_t vorige = 0;
        for (const Reihe& r : reihen) {
            if (!r.satz.empty()) {
                bild.elemente.push_back({Text{r.satz, true, {}}});
            }
            Streifen s;
            s.name = r.name;
            s.ganze = r.ganze > 0 ? r.ganze : GanzeFuer(r.wert);
            s.teile = r.teile;
            s.buendel = r.buendel;
            s.teileNurGezeigt = r.teileNurGezeigt;
            s.abschnitte = r.abschnitte;
            // the wholes numbered under every strip that passes one, so that
            // 6/5 is not read as 6 of 10
            s.ganzeZahlen = s.ganze > 1;
            s.nurAnfang = nurAnfang;
            if (s.abschnitte.empty() && r.wert.zaehler > 0) {
                s.abschnitte.push_back({{0, 1}, r.wert, r.farbe});
            }
            if (r.gleichWieVorige && !wo.index.empty()) {
                bild.linien.push_back({r.wert, vorige, bild.elemente.size()});
            }
            vorige = bild.elemente.size();
            wo.index.push_back(vorige);
            bild.elemente.push_back({s});
        }
        return wo;
    }
    wo.streifen = false;
    Zahlenstrahl z;
    z.bis = ganze;
    // Past four wholes the values decide the line's length.
    for (const Reihe& r : reihen) {
        if (!r.nurStreifen) {
            z.bis = std::max(z.bis, GanzeFuer(RechtesEnde(r)));
        }
    }
    if (nichtBis > 0 && z.bis == nichtBis) {
        ++z.bis;
    }
    bild.ganzes = GanzesFuer(z.bis);
    if (strahlTeile == 0 &&
        std::all_of(teile.begin(), teile.end(), [&teile](int t) { return t == teile.front(); })) {
        strahlTeile = teile.front();
    }
    if (strahlTeile > 1 &&
        static_cast<long long>(strahlTeile) * mindestensStrichabstand <= bild.ganzes) {
        z.teile = strahlTeile;
        z.buendel = strahlBuendel;
    } else if (strahlBuendel > 1 && strahlTeile / strahlBuendel > 1 &&
               static_cast<long long>(strahlTeile / strahlBuendel) * mindestensStrichabstand <=
                   bild.ganzes) {
        // too fine to mark: the bundles, the coarser parts, are marked instead
        z.teile = strahlTeile / strahlBuendel;
    }
    wo.strahlTeile = z.teile;
    z.beschriftet = StrahlSchritt(bild.ganzes);
    z.nurAnfang = nurAnfang;
    for (const Reihe& r : reihen) {
        if (!r.satz.empty()) {
            bild.elemente.push_back({Text{r.satz, true, {}}});
        }
    }
    const std::size_t strahl = bild.elemente.size();
    for (const Reihe& r : reihen) {
        wo.index.push_back(strahl);
        if (r.nurStreifen) {
            continue;
        }
        Farbe farbe = r.farbe;
        // a sum's or a difference's stretches: the line shows its value alone
        if (!r.abschnitte.empty()) {
            farbe = Farbe::beide;
        }
        z.strecken.push_back({r.strahlName.empty() ? r.name : r.strahlName, r.wert, farbe, r.von,
                              r.anzahl, r.zurueck});
    }
    bild.elemente.push_back({z});
    return wo;
}

// The plural of the unit fraction 1/n, as a pupil counts them ("Siebtel").
Zeile Einheiten(int nenner) {
    static constexpr std::array<const char*, 21> namen{
        "",
        UEBERSETZBAR("Bilder", "Ganze"),
        UEBERSETZBAR("Bilder", "Halbe"),
        UEBERSETZBAR("Bilder", "Drittel"),
        UEBERSETZBAR("Bilder", "Viertel"),
        UEBERSETZBAR("Bilder", "Fünftel"),
        UEBERSETZBAR("Bilder", "Sechstel"),
        UEBERSETZBAR("Bilder", "Siebtel"),
        UEBERSETZBAR("Bilder", "Achtel"),
        UEBERSETZBAR("Bilder", "Neuntel"),
        UEBERSETZBAR("Bilder", "Zehntel"),
        UEBERSETZBAR("Bilder", "Elftel"),
        UEBERSETZBAR("Bilder", "Zwölftel"),
        UEBERSETZBAR("Bilder", "Dreizehntel"),
        UEBERSETZBAR("Bilder", "Vierzehntel"),
        UEBERSETZBAR("Bilder", "Fünfzehntel"),
        UEBERSETZBAR("Bilder", "Sechzehntel"),
        UEBERSETZBAR("Bilder", "Siebzehntel"),
        UEBERSETZBAR("Bilder", "Achtzehntel"),
        UEBERSETZBAR("Bilder", "Neunzehntel"),
        UEBERSETZBAR("Bilder", "Zwanzigstel"),
    };
    if (nenner >= 1 && nenner < static_cast<int>(namen.size())) {
        return {WortStueck(Uebersetzt("Bilder", namen[static_cast<std::size_t>(nenner)]))};
    }
    return Satz(Uebersetzt("Bilder", "Teile der Größe %1"), {{BruchStueck({1, nenner})}});
}

Zeile Einheiten(int nenner, int anzahl) {
    // the names above in the forms a count needs ("1 Drittel", "5 Drittel"),
    // told apart from them by this disambiguation
    static constexpr const char* nachEinerZahl = "after a number";
    static constexpr std::array<const char*, 21> namen{
        "",
        //: A part's name after a number (%1 %2 in the sentences): the form
        //: for that number.
        UEBERSETZBAR_ANZAHL("Bilder", "Ganze", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Halbe", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Drittel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Viertel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Fünftel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Sechstel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Siebtel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Achtel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Neuntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Zehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Elftel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Zwölftel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Dreizehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Vierzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Fünfzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Sechzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Siebzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Achtzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Neunzehntel", "after a number"),
        UEBERSETZBAR_ANZAHL("Bilder", "Zwanzigstel", "after a number"),
    };
    if (nenner >= 1 && nenner < static_cast<int>(namen.size())) {
        return Satz(UebersetztGezaehlt("Bilder", namen[static_cast<std::size_t>(nenner)],
                                       nachEinerZahl, anzahl));
    }
    return Satz(UebersetztGezaehlt("Bilder", "Teile der Größe %1", "after a number", anzahl),
                {{BruchStueck({1, nenner})}});
}

Zeile SteineZeile(const Steine& steine, bool mitGruppengroesse) {
    const int alle = steine.gruppen * steine.jeGruppe;
    //: %n all the counters; %1 the groups, %2 the counters in each.
    const Zeile gruppen =
        mitGruppengroesse ? Satz(UebersetztGezaehlt("Bilder", "%n Plättchen in %1 Gruppen zu je %2",
                                                    nullptr, alle),
                                 {Zahl(steine.gruppen), Zahl(steine.jeGruppe)})
                          //: %n all the counters; %1 the groups.
                          : Satz(UebersetztGezaehlt("Bilder", "%n Plättchen in %1 gleichen Gruppen",
                                                    nullptr, alle),
                                 {Zahl(steine.gruppen)});
    const Zeile markiert = steine.markiert == 1
                               //: %1 is 1.
                               ? Satz(Uebersetzt("Bilder", "%1 Gruppe ist markiert"), {Zahl(1)})
                               : Satz(UebersetztGezaehlt("Bilder", "%n Gruppen sind markiert",
                                                         nullptr, steine.markiert));
    return Verbunden(Angehaengt(gruppen, "; "), markiert);
}

void TextEinfuegen(Bild& bild, Zeile zeile) {
    bild.elemente.push_back({Text{std::move(zeile), true, {}}});
}

Zeile Aufgabe(const Zeile& was) {
    return Satz(Uebersetzt("Bilder", "Aufgabe: %1"), {was});
}

void LoesungSetzen(Bild& bild, const Zeile& was) {
    bild.geloest = was;
    bild.ueberschrift = Satz(Uebersetzt("Bilder", "Lösung: %1"), {was});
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

// `b` in parts of `nenner`, a multiple of its own denominator.
Bruch InTeilen(Bruch b, int nenner) {
    return {b.zaehler * (nenner / b.nenner), nenner};
}

// The result as the exercise's solution row writes it differs in form from
// the picture's: both are named, so that the picture agrees with the screen.
void GleichWieLoesung(Bild& bild, int nenner1, int nenner2, Bruch bildErgebnis, Bruch loesung) {
    if (bildErgebnis == loesung) {
        return;
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Mit dem Nenner %1 · %2 = %3 ist es dasselbe: "
                                                  "%4 = %5."),
                             {Zahl(nenner1), Zahl(nenner2), Zahl(loesung.nenner), B(bildErgebnis),
                              B(loesung)}));
}

// A long sentence in two lines, broken at the space nearest its middle.
void SatzEinfuegen(Bild& bild, const std::string& satz) {
    constexpr std::size_t hoechstens = 56;
    if (satz.size() <= hoechstens) {
        TextEinfuegen(bild, W(satz));
        return;
    }
    std::size_t beste = std::string::npos;
    for (std::size_t i = satz.find(' '); i != std::string::npos; i = satz.find(' ', i + 1)) {
        const auto abstand = [&satz](std::size_t j) {
            return j > satz.size() / 2 ? j - satz.size() / 2 : satz.size() / 2 - j;
        };
        if (beste == std::string::npos || abstand(i) < abstand(beste)) {
            beste = i;
        }
    }
    if (beste == std::string::npos) {
        TextEinfuegen(bild, W(satz));
        return;
    }
    // read out once, whole
    bild.elemente.push_back({Text{W(satz.substr(0, beste)), true, W(satz)}});
    bild.elemente.push_back({Text{W(satz.substr(beste + 1)), false, {}, true}});
}

// "Hauptnenner 12: …", and the fractions that change in it.
void HauptnennerSaetze(Bild& bild, Bruch erster, Bruch zweiter) {
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);
    TextEinfuegen(bild,
                  Satz(UebersetztGezaehlt("Bilder",
                                          "Hauptnenner %n: Wir teilen jedes Ganze in %n gleich "
                                          "große Teile.",
                                          nullptr, hauptnenner)));
    // only what changes: 3/4 stays 3/4 in quarters
    if (erster.nenner != hauptnenner && zweiter.nenner != hauptnenner) {
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 = %2 und %3 = %4."),
                                 {B(erster), B(erster2), B(zweiter), B(zweiter2)}));
    } else {
        const bool ersterNeu = erster.nenner != hauptnenner;
        TextEinfuegen(bild,
                      Satz(Uebersetzt("Bilder", "%1 = %2."),
                           {B(ersterNeu ? erster : zweiter), B(ersterNeu ? erster2 : zweiter2)}));
    }
}

} // namespace quorimo::bild
