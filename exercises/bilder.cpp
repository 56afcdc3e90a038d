/*
 * Builds the picture for an exercise's task or its solution. Each BildZu overload sets a heading,
 * appends sentences and drawings to bild.elemente from top to bottom, and leaves through Fertig,
 * which lays the finished list out. Rows of fractions mostly go through ReihenEinfuegen, which
 * chooses between strips and one number line; what it reports back decides which sentence fits the
 * drawing. Products may become an area or jumps instead, and a share of a quantity becomes groups
 * of counters. Positions in bild.elemente are kept as indices, so the order of the insertions
 * matters.
 */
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
    // The halves are texts, not numbers, so that one can be "?" while the other shows its value,
    // as in ?/12.
    return {Stueck{{}, true, oben, unten}};
}

// `a` is a copy that is extended and returned, so calls can be nested to join three or more
// pieces.
Zeile Verbunden(Zeile a, const Zeile& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Cancels by the greatest common divisor, so primes above 47 go too: 53/106 gives 1/2, while
// Primkuerzung leaves it as it is. The divisor is 0 only for 0/0, which is returned unchanged
// instead of being divided by zero.
Bruch Gekuerzt(Bruch b) {
    const int teiler = std::gcd(b.zaehler, b.nenner);
    return teiler == 0 ? b : Bruch{b.zaehler / teiler, b.nenner / teiler};
}

// "7/4", or "1 3/4" above one whole; a whole number alone.
Zeile GemischtZeile(Bruch b) {
    // Reducing first keeps the tests below simple: 14/8 becomes 7/4, then 7 / 4 = 1 and 7 % 4 = 3
    // give "1 3/4"; 8/4 becomes 2/1 and is written "2". The denominator must not be 0, because the
    // last step divides by it.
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
// stretches (by default one, from 0 to the value). On the number line the row
// is a stretch from `von`, `anzahl` jumps long, or a jump back.
struct Reihe {
    Zeile name;
    Bruch wert;
    // A caller passes 0 for a row whose parts are not to be shown yet; the choice between strips
    // and number line then counts it as 1.
    int teile = 1;
    Farbe farbe = Farbe::erste;
    // Stretches given here replace the default one. On the number line such a row is drawn as one
    // value in Farbe::beide, because the stretches themselves are the strips' alone.
    std::vector<Abschnitt> abschnitte = {};
    bool gleichWieVorige = false; // ends where the row before it ends
    int ganze = 0;                // 0: as many as the value takes
    int buendel = 0;              // every so many part lines thick
    Zeile satz = {};              // a sentence above the row
    bool nurStreifen = false;     // the same value again in finer parts: not on the number line
    // `von`, `anzahl` and `zurueck` go only into the number line's Strecke. A strip ignores them:
    // the second addend's strip starts at 0, while on the line its jump starts where the first
    // addend ends.
    Bruch von{0, 1};
    int anzahl = 1;
    bool zurueck = false;
    Zeile strahlName = {}; // its name on the number line, where it differs
};

// Returns the step between labelled wholes: the first one in the list that spans at least 40 units
// of the picture. With 12 units to a whole, 1 and 2 give 12 and 24, and 5 gives 60, so every fifth
// whole is labelled. The 100 after the loop is reached only when a whole has no positive length.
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

// Passes the start, the number of jumps and the direction to Rechts as well, because the row's
// value alone does not tell how far a row of jumps reaches.
Bruch RechtesEnde(const Reihe& r) {
    return Rechts(Strecke{{}, r.wert, r.farbe, r.von, r.anzahl, r.zurueck});
}

// Where the rows went: strips, or one number line.
struct Eingefuegt {
    bool streifen = true;
    // With strips the entries differ; on a number line all rows share the position of that one
    // element. Either way there is one entry per row, in row order.
    std::vector<std::size_t> index; // each row's element
    // Stays 0 for strips. On the number line it is what was really marked, which may be coarser
    // than what the caller asked for, so callers compare it with their denominators before they
    // describe the marks.
    int strahlTeile = 0;            // the parts marked on the number line
};

// The rows as strips when all fit (no more than four wholes, parts a class can
// count), otherwise on one number line, with the rows' sentences above it and
// the parts of `strahlTeile` marked on it where they fit (every `strahlBuendel`
// -th longer).
// A task's number line does not end on `nichtBis`, its answer.
Eingefuegt ReihenEinfuegen(Bild& bild, const std::vector<Reihe>& reihen, int strahlTeile = 0,
                           int strahlBuendel = 0, int nichtBis = 0) {
    // Needs at least one row. The rows are first only measured, because strips and number line
    // share the length of a whole, and that depends on the row with the most wholes. Then one of
    // two separate paths fills the picture.
    std::vector<Bruch> werte;
    std::vector<int> teile;
    int ganze = 1;
    for (const Reihe& r : reihen) {
        werte.push_back(r.wert);
        teile.push_back(std::max(r.teile, 1));
        // A row's own `ganze` can raise the common number of wholes, but never lower it below what
        // its value takes.
        ganze = std::max(ganze, std::max(r.ganze, GanzeFuer(r.wert)));
    }
    bild.ganzes = GanzesFuer(ganze);
    Eingefuegt wo;
    if (AlsStreifen(werte, teile)) {
        std::size_t vorige = 0;
        bool unecht = false;
        for (const Reihe& r : reihen) {
            if (!r.satz.empty()) {
                bild.elemente.push_back({Text{r.satz, true, {}}});
            }
            Streifen s;
            s.name = r.name;
            s.ganze = r.ganze > 0 ? r.ganze : GanzeFuer(r.wert);
            s.teile = r.teile;
            s.buendel = r.buendel;
            s.abschnitte = r.abschnitte;
            unecht = unecht || s.ganze > 1;
            // A row with the value 0 gets no stretch: its strip is divided but unshaded, as the
            // expanding task needs it.
            if (s.abschnitte.empty() && r.wert.zaehler > 0) {
                s.abschnitte.push_back({{0, 1}, r.wert, r.farbe});
            }
            // The strip is pushed just below, so the current size is the position it will get.
            // This holds only because the row's sentence has already gone in. `vorige` names the
            // last strip, not the last element, so a sentence between two strips does not disturb
            // the link.
            if (r.gleichWieVorige && !wo.index.empty()) {
                bild.linien.push_back({r.wert, vorige, bild.elemente.size()});
            }
            vorige = bild.elemente.size();
            wo.index.push_back(vorige);
            bild.elemente.push_back({s});
        }
        // wholes numbered under the last strip, so that 6/5 is not read as 6 of 10
        if (unecht) {
            // `vorige` is the position of the last strip pushed, and `unecht` can be true only
            // after one was pushed, so std::get meets a Streifen here.
            std::get<Streifen>(bild.elemente[vorige].inhalt).ganzeZahlen = true;
        }
        return wo;
    }
    wo.streifen = false;
    Zahlenstrahl z;
    // Starts from the wholes the values take. The loop then adds the right ends, because a jump
    // that starts at the first addend reaches further than its own value; rows meant for strips
    // alone are left out.
    z.bis = ganze;
    // Past four wholes the values decide the line's length.
    for (const Reihe& r : reihen) {
        if (!r.nurStreifen) {
            z.bis = std::max(z.bis, GanzeFuer(RechtesEnde(r)));
        }
    }
    // If the answer is 6 and the line would end at 6, its end would give the answer away; it then
    // runs to 7. A value of 0 switches this off.
    if (nichtBis > 0 && z.bis == nichtBis) {
        ++z.bis;
    }
    // Computed a second time because the line may now run further than the wholes counted for the
    // strips. The marks and labels below are measured with this length.
    bild.ganzes = GanzesFuer(z.bis);
    // Without a wish from the caller, marks are set only if all rows have the same number of
    // parts; with halves and thirds together no single division would fit both.
    if (strahlTeile == 0 &&
        std::all_of(teile.begin(), teile.end(), [&teile](int t) { return t == teile.front(); })) {
        strahlTeile = teile.front();
    }
    // The product is taken in 64 bits so that a large denominator cannot overflow it. With 60
    // parts in bundles of 5, the line marks 60 parts if they fit, otherwise 60 / 5 = 12. If those
    // are too close as well, z.teile keeps its default.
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
    // The sentences go in before the line because one line serves all rows; a sentence between two
    // rows has no place here. The line's position is therefore taken only after this loop.
    for (const Reihe& r : reihen) {
        if (!r.satz.empty()) {
            bild.elemente.push_back({Text{r.satz, true, {}}});
        }
    }
    const std::size_t strahl = bild.elemente.size();
    for (const Reihe& r : reihen) {
        // Entered before the row may be skipped, so that the index keeps one entry per row.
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
    // The denominator is the index, and the empty entry 0 is never read because the test below
    // starts at 1. The names are only marked here and translated when used, so the static table
    // does not fix the language of its first use.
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
    // Denominators from 21 on have no name in the table and are described by their unit fraction:
    // 24 gives "Teile der Größe 1/24".
    return Satz(Uebersetzt("Bilder", "Teile der Größe %1"), {{BruchStueck({1, nenner})}});
}

void TextEinfuegen(Bild& bild, Zeile zeile) {
    bild.elemente.push_back({Text{std::move(zeile), true, {}}});
}

Zeile Aufgabe(const Zeile& was) {
    return Satz(Uebersetzt("Bilder", "Aufgabe: %1"), {was});
}

// Keeps the result twice: bare in `geloest`, and behind the word for solution as the heading. An
// earlier heading is overwritten.
void LoesungSetzen(Bild& bild, const Zeile& was) {
    bild.geloest = was;
    bild.ueberschrift = Satz(Uebersetzt("Bilder", "Lösung: %1"), {was});
}

Bild Fertig(Bild bild, Stand stand) {
    bild.loesung = stand == Stand::loesung;
    Anordnen(bild);
    return bild;
}

// The sign goes in front of every part but the first, so a single part stands without one. This
// lets callers collect a varying number of forms and join them at the end.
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
    // Values other than these three give "+", in line with BildZu, which treats an unknown
    // operation as a sum.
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
    // Divides by multiplying crosswise. For 3/4 : 1/3 this gives 3 · 3 = 9 and 1 · 4 = 4; 9 / 4 =
    // 2 whole arcs, and 9 % 4 = 1 leaves 1/4 of a further one. The products are 64-bit because two
    // int factors may exceed an int. The divisor's numerator and the dividend's denominator must
    // not be 0.
    const long long oben = static_cast<long long>(dividend.zaehler) * divisor.nenner;
    const long long unten = static_cast<long long>(divisor.zaehler) * dividend.nenner;
    Boegen b;
    b.laenge = divisor;
    b.anzahl = static_cast<int>(oben / unten);
    b.rest = Gekuerzt({static_cast<int>(oben % unten), static_cast<int>(unten)});
    if (b.rest.zaehler == 0) {
        b.rest = {0, 1};
    }
    // There is one name per arc: "1-mal", "2-mal" and so on, then one more for the partial arc if
    // a rest remains. For 3/4 : 1/3 the list is 1-mal, 2-mal, 1/4-mal.
    for (int k = 1; k <= b.anzahl; ++k) {
        b.namen.push_back(Satz(Uebersetzt("Bilder", "%1-mal"), {Zahl(k)}));
    }
    if (b.rest.zaehler > 0) {
        b.namen.push_back(Satz(Uebersetzt("Bilder", "%1-mal"), {B(b.rest)}));
    }
    return b;
}

// Arcs narrower than this would run together.
constexpr int mindestensBogen = 12;

// The area model's wholes together at most this high.
constexpr int flaechenhoehe = 320;

// `b` in parts of `nenner`, a multiple of its own denominator.
Bruch InTeilen(Bruch b, int nenner) {
    // 3/4 in twelfths: 12 / 4 = 3, so 9/12. The division is an integer one, so a `nenner` that is
    // no multiple would quietly change the value; callers pass the least common multiple.
    return {b.zaehler * (nenner / b.nenner), nenner};
}

// The result as the exercise's solution row writes it differs in form from
// the picture's: both are named, so that the picture agrees with the screen.
void GleichWieLoesung(Bild& bild, int nenner1, int nenner2, Bruch bildErgebnis, Bruch loesung) {
    // Compares the written forms, not the values: 5/12 and 10/24 count as different and get the
    // sentence. The text states that nenner1 · nenner2 is the denominator of `loesung`, so the
    // caller must pass the denominators that result was formed from.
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
    // The size counts bytes, so an umlaut in UTF-8 counts twice. The cut is made only at a space
    // and therefore never inside a character.
    if (satz.size() <= hoechstens) {
        TextEinfuegen(bild, W(satz));
        return;
    }
    std::size_t beste = std::string::npos;
    for (std::size_t i = satz.find(' '); i != std::string::npos; i = satz.find(' ', i + 1)) {
        // The positions are unsigned, so the larger one has to come first in the subtraction;
        // otherwise the difference would wrap to a huge number. When two spaces are equally near,
        // the strict comparison below keeps the earlier one.
        const auto abstand = [&satz](std::size_t j) {
            return j > satz.size() / 2 ? j - satz.size() / 2 : satz.size() / 2 - j;
        };
        if (beste == std::string::npos || abstand(i) < abstand(beste)) {
            beste = i;
        }
    }
    // A text without a space cannot be broken and stays on one line, however long it is.
    if (beste == std::string::npos) {
        TextEinfuegen(bild, W(satz));
        return;
    }
    // read out once, whole
    bild.elemente.push_back({Text{W(satz.substr(0, beste)), true, W(satz)}});
    // Starts one past the space, so the second line has no blank in front.
    bild.elemente.push_back({Text{W(satz.substr(beste + 1)), false, {}}});
}

} // namespace

Bild BildZu(const kuerzen::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), Gefragt("?", "?")}));
        // Only the given fraction is drawn. A second row would already show the size of the larger
        // parts, which is the answer.
        ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}});
        // how, without how many
        TextEinfuegen(bild,
                      W(Uebersetzt("Bilder", "Kürzen: je gleich viele Teile zu einem größeren "
                                             "zusammenfassen. Die Länge bleibt gleich.")));
        return Fertig(std::move(bild), stand);
    }
    const Bruch g = kuerzen::Ergebnis(aufgabe);
    // A result that is a whole number gets one more step, for example 12/4 = 3/1 = 3.
    LoesungSetzen(bild, g.nenner == 1 ? Gleichung({B(gegeben), B(g), Zahl(g.zaehler)})
                                      : Gleichung({B(gegeben), B(g)}));
    // The number that was cancelled, read from the denominators: 12/18 reduced to 2/3 gives 18 / 3
    // = 6. A denominator of 0 in the result gives 1, which leads to the sentence for fractions
    // that cannot be reduced.
    const int k = g.nenner > 0 ? gegeben.nenner / g.nenner : 1;
    Reihe oben{B(gegeben), gegeben, gegeben.nenner};
    // Every k-th part line of the upper strip is thick, and those are the lines that meet the part
    // lines of the lower strip. With k = 1 each line would be thick, so bundling is off.
    oben.buendel = k > 1 ? k : 0;
    const Eingefuegt wo = ReihenEinfuegen(
        bild, {oben, {B(g), g, g.nenner, Farbe::zweite, {}, true}}, gegeben.nenner, k > 1 ? k : 0);
    if (k <= 1) {
        TextEinfuegen(bild, W(Uebersetzt("Bilder", "Dieser Bruch lässt sich nicht kürzen.")));
    } else {
        // The sentence must describe what was drawn. For 12/18 = 2/3 there are four cases: strips,
        // a line with all 18 parts marked, a line with only the 3 large parts marked, or a line
        // with neither, where the marks are not mentioned.
        TextEinfuegen(
            bild, wo.streifen
                      ? Satz(Uebersetzt("Bilder", "Je %1 Teile oben (dicke Linien) sind ein Teil "
                                                  "unten: gleich lang, gleich viel."),
                             {Zahl(k)})
                  : wo.strahlTeile == gegeben.nenner
                      ? Satz(Uebersetzt("Bilder", "Je %1 kleine Teile sind ein großer Teil; die "
                                                  "langen Striche zeigen die großen Teile."),
                             {Zahl(k)})
                  : wo.strahlTeile == g.nenner
                      ? Satz(Uebersetzt("Bilder", "Je %1 kleine Teile sind ein großer Teil; die "
                                                  "Striche zeigen die großen Teile."),
                             {Zahl(k)})
                      : Satz(Uebersetzt("Bilder", "Je %1 kleine Teile sind ein großer Teil."),
                             {Zahl(k)}));
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen Zähler und Nenner durch %1: "
                                                      "gekürzt mit %1."),
                                 {Zahl(k)}));
    }
    return Fertig(std::move(bild), stand);
}

Bild BildZu(const erweitern::Aufgabe& aufgabe, Stand stand) {
    const Bruch gegeben{aufgabe.zaehler, aufgabe.nenner};
    const Bruch erweitert{aufgabe.ergebnisZaehler, aufgabe.ergebnisNenner};
    // A factor of 1 makes no bundles, and 0 stands for none in the rows and on the number line.
    const int buendel = aufgabe.faktor > 1 ? aufgabe.faktor : 0;
    Bild bild;
    if (stand == Stand::aufgabe) {
        // Mode 1 gives the new denominator and asks for the numerator; any other mode gives the
        // numerator and asks for the denominator.
        const bool nennerGegeben = aufgabe.modus == 1;
        const Zeile halb = nennerGegeben ? Gefragt("?", GanzzahlText(erweitert.nenner))
                                         : Gefragt(GanzzahlText(erweitert.zaehler), "?");
        bild.ueberschrift = Aufgabe(Gleichung({B(gegeben), halb}));
        // In the first branch the lower row has the value 0, from which its wholes could not be
        // taken; they come from the given fraction instead, so that both strips have the same
        // length.
        if (nennerGegeben) {
            // the same length cut into the given parts, nothing shaded yet
            Reihe unten{halb, {0, 1}, erweitert.nenner,  Farbe::zweite,
                        {},   false,  GanzeFuer(gegeben)};
            unten.buendel = buendel;
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten}, erweitert.nenner,
                            buendel);
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Unten ist jedes Ganze in %1 gleich "
                                                          "große Teile geteilt."),
                                     {Zahl(erweitert.nenner)}));
        } else {
            // the same length, its parts not yet drawn
            ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner},
                                   {halb, gegeben, 0, Farbe::zweite, {}, true}});
            // The lower row went in with the given value but 0 parts: its length may be seen,
            // while its division would reveal the denominator asked for.
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Unten sollen %1 Teile so lang sein "
                                                          "wie oben gefärbt ist."),
                                     {Zahl(erweitert.zaehler)}));
        }
        return Fertig(std::move(bild), stand);
    }
    LoesungSetzen(bild, Gleichung({B(gegeben), B(erweitert)}));
    Reihe unten{B(erweitert), erweitert, erweitert.nenner, Farbe::zweite, {}, true};
    // The thick lines fall where the upper strip has its part lines: 3/4 expanded by 3 has 12
    // lower parts, and every third line matches a quarter.
    unten.buendel = buendel;
    const Eingefuegt wo = ReihenEinfuegen(bild, {{B(gegeben), gegeben, gegeben.nenner}, unten},
                                          erweitert.nenner, buendel);
    // Holds whenever the new parts can be seen: on strips, or on a line that marks them all.
    // Otherwise the sentences must not speak of parts the pupil cannot find.
    if (wo.streifen || wo.strahlTeile == erweitert.nenner) {
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen jeden Teil in %1 gleich große "
                                                      "Teile: gleich lang, gleich viel."),
                                 {Zahl(aufgabe.faktor)}));
    } else {
        // the new parts are too fine to draw: say which lines are there
        if (wo.strahlTeile == gegeben.nenner) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Die Striche teilen jedes Ganze in %1 "
                                                          "Teile."),
                                     {Zahl(gegeben.nenner)}));
        }
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir teilen jeden Teil in %1 gleich große "
                                                      "Teile: %2 je Ganzes, zu fein zum Zeichnen."),
                                 {Zahl(aufgabe.faktor), Zahl(erweitert.nenner)}));
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Zähler und Nenner mal %1: erweitert mit %1."),
                             {Zahl(aufgabe.faktor)}));
    return Fertig(std::move(bild), stand);
}

// Each whole of a mixed number's strip named: the full ones "1 Ganzes", the
// last one the part of it that is shaded.
void GanzeBenennen(Bild& bild, Bruch wert) {
    // Has to follow ReihenEinfuegen, whose strips it looks for. On a number line it finds none and
    // changes nothing. It applies `wert` to every strip of more than one whole, so it suits only
    // pictures whose strips all show that value.
    for (Element& e : bild.elemente) {
        auto* s = std::get_if<Streifen>(&e.inhalt);
        if (!s || s->ganze < 2) {
            continue;
        }
        s->ganzeZahlen = false; // the names say it
        for (int w = 0; w < s->ganze; ++w) {
            // What is left of the value at the start of this whole. For 11/4 on three wholes the
            // loop sees 11, 7 and 3: the first two are at least 4 and are named "1 Ganzes", the
            // last gets 3/4. An exactly full last whole counts as full.
            const int rest = wert.zaehler - w * wert.nenner;
            s->ganzeNamen.push_back(rest >= wert.nenner ? W(Uebersetzt("Bilder", "1 Ganzes"))
                                                        : B({rest, wert.nenner}));
        }
    }
}

Bild BildZu(const kehrbruch::Aufgabe& aufgabe, Stand stand) {
    const int n = aufgabe.nenner;
    // The mixed number as one fraction: 2 3/4 gives 3 + 2 · 4 = 11, so 11/4. Without a whole part
    // the given fraction remains as it is.
    const Bruch unecht{aufgabe.zaehler + aufgabe.ganzes * n, n};
    const Zeile gegeben = aufgabe.ganzes > 0 ? Verbunden(W(GanzzahlText(aufgabe.ganzes) + " "),
                                                         B({aufgabe.zaehler, n}))
                                             : B({aufgabe.zaehler, n});
    // Taken from the improper fraction, not from the task, because the task's own fraction may
    // exceed one whole: 2 6/5 is 16/5, which gives 3 wholes and rest 1. The tests keep a
    // denominator of 0 from being divided by.
    const int ganze = n > 0 ? unecht.zaehler / n : 0;
    const int rest = n > 0 ? unecht.zaehler % n : 0;
    Bild bild;
    // "2 6/5": its fraction is more than a whole; what is drawn is 3 1/5
    const auto ueberEins = [&] {
        // Speaks only when the two ways of writing differ. For 2 6/5 the sentence reads 6/5 = 1
        // 1/5, also 2 6/5 = 3 1/5; without a remainder the last value is a plain whole number.
        if (aufgabe.ganzes > 0 && aufgabe.zaehler >= n) {
            const Zeile als =
                rest == 0 ? Zahl(ganze) : Verbunden(W(GanzzahlText(ganze) + " "), B({rest, n}));
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 = %2, also %3 = %4."),
                                     {B({aufgabe.zaehler, n}), GemischtZeile({aufgabe.zaehler, n}),
                                      gegeben, als}));
        }
    };
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Satz(Uebersetzt("Bilder", "Aufgabe: der Kehrbruch von %1"), {gegeben});
        ReihenEinfuegen(bild, {{gegeben, unecht, n}});
        GanzeBenennen(bild, unecht);
        ueberEins();
        // a whole of one part is not cut: nothing to say
        if (aufgabe.ganzes > 0 && n > 1) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Jedes Ganze hat %1 Teile."), {Zahl(n)}));
        }
        return Fertig(std::move(bild), stand);
    }
    // The swap is made on the improper fraction: 2 3/4 becomes 11/4 and then 4/11. Swapping only
    // the fractional part would give 2 4/3, a different number.
    const Bruch kehr{unecht.nenner, unecht.zaehler};
    LoesungSetzen(
        bild, aufgabe.ganzes > 0
                  ? Satz(Uebersetzt("Bilder", "%1 = %2, der Kehrbruch ist %3"),
                         {gegeben, B(unecht), B(kehr)})
                  : Satz(Uebersetzt("Bilder", "der Kehrbruch von %1 ist %2"), {gegeben, B(kehr)}));
    ReihenEinfuegen(bild, {{gegeben, unecht, n}});
    GanzeBenennen(bild, unecht);
    ueberEins();
    if (aufgabe.ganzes > 0) {
        const Zeile einheiten = Einheiten(n);
        // Three explanations of the same conversion. 2 3/1 is counted in wholes, 2 + 3 = 5; 2 5/5
        // leaves no rest, so 3 wholes are 15 fifths; 2 3/4 has a rest, so 2 wholes are 8 quarters,
        // and 3/4 more make 11/4.
        if (n == 1) {
            // wholes counted in wholes: the sum is what is new
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 + %2 = %3 Ganze, also %4."),
                                     {Zahl(aufgabe.ganzes), Zahl(aufgabe.zaehler),
                                      Zahl(unecht.zaehler), B(unecht)}));
        } else if (rest == 0) {
            // `ganze` is passed last in both branches because only the plural text uses it; in the
            // singular the number stands in the sentence itself, and the unused value has no
            // marker to fill.
            TextEinfuegen(bild, Satz(ganze == 1 ? Uebersetzt("Bilder", "1 Ganzes ist %1 %2: %3.")
                                                : Uebersetzt("Bilder", "%4 Ganze sind %1 %2: %3."),
                                     {Zahl(ganze * n), einheiten, B(unecht), Zahl(ganze)}));
        } else {
            TextEinfuegen(
                bild, Satz(ganze == 1
                               ? Uebersetzt("Bilder", "1 Ganzes ist %1 %2, dazu %3: zusammen %4.")
                               : Uebersetzt("Bilder", "%5 Ganze sind %1 %2, dazu %3: zusammen %4."),
                           {Zahl(ganze * n), einheiten, B({rest, n}), B(unecht), Zahl(ganze)}));
        }
    }
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Der Kehrbruch vertauscht Zähler und Nenner: "
                                                  "aus %1 wird %2."),
                             {B(unecht), B(kehr)}));
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Zur Probe: %1 %2 %3 = 1"),
                             {B(unecht), W(Uebersetzt("Bilder", "·")), B(kehr)}));
    return Fertig(std::move(bild), stand);
}

namespace {

// "Hauptnenner 12: …", and the fractions that change in it.
void HauptnennerSaetze(Bild& bild, Bruch erster, Bruch zweiter) {
    // For two fractions with different denominators; with equal ones the last branch would state
    // that a fraction equals itself, so callers test for that first. For 1/4 and 1/6 the common
    // denominator is 12, and both are rewritten as 3/12 and 2/12.
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Hauptnenner %1: Wir teilen jedes Ganze in "
                                                  "%1 gleich große Teile."),
                             {Zahl(hauptnenner)}));
    // only what changes: 3/4 stays 3/4 in quarters
    if (erster.nenner != hauptnenner && zweiter.nenner != hauptnenner) {
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 = %2 und %3 = %4."),
                                 {B(erster), B(erster2), B(zweiter), B(zweiter2)}));
    } else {
        // Exactly one fraction already has the common denominator here. For 3/4 and 1/2 that is
        // 3/4, so only 1/2 = 2/4 is written.
        const bool ersterNeu = erster.nenner != hauptnenner;
        TextEinfuegen(bild,
                      Satz(Uebersetzt("Bilder", "%1 = %2."),
                           {B(ersterNeu ? erster : zweiter), B(ersterNeu ? erster2 : zweiter2)}));
    }
}

// The solution of a sum or a difference: different denominators first in the
// least common one, the parts counted there, the second value joined on (or
// taken away); `loesung` is the result as the exercise writes it.
void PlusMinus(Bild& bild, Bruch erster, Bruch zweiter, bool minusAufgabe, Bruch loesung) {
    // For 1/2 + 1/3 the common denominator is 6 and the sum 3/6 + 2/6 = 5/6. As strips that gives
    // five rows: 1/2, 3/6, 1/3, 2/6 and 5/6. A number line leaves out the two finer repetitions
    // and shows the second addend as a jump.
    const int art = minusAufgabe ? grundrechenarten::minus : grundrechenarten::plus;
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);
    const Zeile aufgabenZeile =
        Verbunden(Verbunden(B(erster), W(" " + Zeichen(art) + " ")), B(zweiter));
    const Bruch summe{minusAufgabe ? erster2.zaehler - zweiter2.zaehler
                                   : erster2.zaehler + zweiter2.zaehler,
                      hauptnenner};
    if (erster.nenner != zweiter.nenner) {
        HauptnennerSaetze(bild, erster, zweiter);
    }
    // The number of common parts that make up one original part: with sixths, 6 / 2 = 3 for a half
    // and 6 / 3 = 2 for a third. The thick lines in the finer strip then repeat the divisions of
    // the strip above it.
    const int buendel1 = hauptnenner / erster.nenner;
    const int buendel2 = hauptnenner / zweiter.nenner;
    std::vector<Reihe> reihen;
    reihen.push_back({B(erster), erster, erster.nenner});
    if (erster.nenner != hauptnenner) {
        Reihe r{B(erster2), erster2, hauptnenner, Farbe::erste, {}, true};
        r.buendel = buendel1 > 1 ? buendel1 : 0;
        r.nurStreifen = true;
        reihen.push_back(r);
    }
    // on the number line the second one jumps from where the first ends
    Reihe zweite{B(zweiter), zweiter, zweiter.nenner, Farbe::zweite};
    // The start and the direction count only on the number line: a sum jumps forward from the
    // first value, a difference back from it. The line's name carries the sign, so the jump reads
    // "+ 1/3" there and 1/3 beside a strip.
    zweite.von = erster;
    zweite.zurueck = minusAufgabe;
    zweite.strahlName = Verbunden(W(Zeichen(art) + " "), B(zweiter));
    reihen.push_back(zweite);
    if (zweiter.nenner != hauptnenner) {
        Reihe r{B(zweiter2), zweiter2, hauptnenner, Farbe::zweite, {}, true};
        r.buendel = buendel2 > 1 ? buendel2 : 0;
        r.nurStreifen = true;
        reihen.push_back(r);
    }
    Reihe r{B(summe), summe, hauptnenner, Farbe::erste};
    // The result row gets its stretches by hand, so that both numbers can still be seen in it. For
    // 3/4 − 1/2 the stretch up to 1/4 stays shaded and 1/4 to 3/4 is crossed out; for 1/2 + 1/3
    // the second colour runs from 3/6 to 5/6.
    if (minusAufgabe) {
        // what is left shaded, what was taken away crossed out behind it
        if (summe.zaehler > 0) {
            r.abschnitte.push_back({{0, 1}, summe, Farbe::erste});
        }
        r.abschnitte.push_back({summe, erster2, Farbe::weggenommen});
        // The crossed-out part reaches to the first value, so the strip needs that value's wholes;
        // the difference alone might take fewer.
        r.ganze = GanzeFuer(erster);
    } else {
        r.abschnitte = {{{0, 1}, erster2, Farbe::erste}, {erster2, summe, Farbe::zweite}};
    }
    reihen.push_back(r);
    // The common denominator is passed on because the rows differ in their parts, and the number
    // line would otherwise find no division to mark.
    ReihenEinfuegen(bild, reihen, hauptnenner);
    TextEinfuegen(bild,
                  Satz(minusAufgabe
                           ? Uebersetzt("Bilder", "Wir zählen %1: %2 − %3 = %4, also %5 = %6.")
                           : Uebersetzt("Bilder", "Wir zählen %1: %2 + %3 = %4, also %5 = %6."),
                       {Einheiten(hauptnenner), Zahl(erster2.zaehler), Zahl(zweiter2.zaehler),
                        Zahl(summe.zaehler), aufgabenZeile, B(summe)}));
    GleichWieLoesung(bild, erster.nenner, zweiter.nenner, summe, loesung);
}

// The area model fits: a few whole squares, cells a finger can point at.
bool FlaecheGeht(Bruch erster, Bruch zweiter) {
    // The cell test uses integer division. At one whole high a side is at most 320 units, so 32
    // rows still give 320 / 32 = 10, while 33 rows give 9 and rule the area out. Width and height
    // share one side length, so the squares stay square.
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

// Jumps of a factor on the number line narrower than this run together.
constexpr int mindestensSprung = 10;

// Tries three pictures in turn: the area if its cells are large enough, jumps on a number line if
// a factor is a whole number, and otherwise the plain rows with the calculation in words. The
// first two return as soon as they have drawn.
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
        // The doubly hatched cells are the answer, so the task shows the two factors without
        // marking where they overlap.
        f.ueberlappung = loesung;
        // The same formula as in FlaecheGeht. The two must stay alike, or the cells drawn would
        // not be those whose size was tested.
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
            // The cells can be counted only against the product as multiplied out: 2/3 · 3/4 has 6
            // doubly hatched cells, and 12 cells make a whole. A reduced 1/2 would match neither
            // number, so `ergebnis` must come in unreduced.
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
        // Chooses which factor counts the jumps. If both are whole, the smaller one does, and the
        // second on a tie: 5/1 · 3/1 becomes 3 jumps of 5/1, not 5 of 3/1.
        const bool zweiterZaehlt = zweiterGanz && (!ersterGanz || g2.zaehler <= g1.zaehler);
        const int mal = zweiterZaehlt ? g2.zaehler : g1.zaehler;
        const Bruch faktor = zweiterZaehlt ? zweiter : erster;
        const Bruch sprung = zweiterZaehlt ? erster : zweiter;
        const Bruch produkt = Gekuerzt({sprung.zaehler * mal, sprung.nenner});
        // The line must hold the product and both factors, because the factors are drawn as
        // stretches of their own. With a factor below 1 the product is shorter than the other
        // factor.
        const int bis = std::max({GanzeFuer(produkt), GanzeFuer(erster), GanzeFuer(zweiter)});
        // The length of one jump on the picture, multiplied in 64 bits before the division so that
        // nothing is lost to rounding early. It is measured on the line without the extra whole a
        // task gets.
        const long long breite =
            static_cast<long long>(sprung.zaehler) * GanzesFuer(bis) / sprung.nenner;
        // A factor of 0 has no jump to draw, and more than 12 jumps or very short ones cannot be
        // followed by eye. These cases fall through to the plain rows below.
        if (mal >= 1 && mal <= 12 && breite >= mindestensSprung) {
            // as the task writes it, a fraction: "5/1 = 5"
            const Zeile malZeile = Gleichung({B(faktor), Zahl(mal)});
            std::vector<Reihe> reihen{{B(erster), erster, erster.nenner},
                                      {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}};
            Reihe r{Satz(Uebersetzt("Bilder", "%1-mal"), {Zahl(mal)}), sprung, sprung.nenner,
                    Farbe::beide};
            r.anzahl = mal;
            // The task shows the two factors only. The row of jumps would end at the product and
            // is added for the solution alone.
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
            // Set here because this branch does not use ReihenEinfuegen. It must follow the choice
            // of z.bis and come before the label step and the test for the part marks, which both
            // measure with it.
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
                // 7/4 is given as 7/4 = 1 3/4, while 3/4 and a whole number such as 6 have just
                // one form and stand alone.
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
    // In the task a whole product is passed as the end to avoid, so that the number line does not
    // stop at the answer. In the solution, or with a fractional product, 0 is passed and the line
    // ends where the values require.
    ReihenEinfuegen(bild, reihen, 0, 0, !loesung && g.nenner == 1 ? g.zaehler : 0);
    TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wir multiplizieren Zähler mit Zähler und Nenner "
                                                  "mit Nenner: %1 %2 %3 = %4."),
                             {B(erster), W(Uebersetzt("Bilder", "·")), B(zweiter),
                              loesung ? B(ergebnis) : Gefragt("?", "?")}));
}

} // namespace

Bild BildZu(const grundrechenarten::Aufgabe& aufgabe, bool verschieden, Stand stand) {
    using namespace grundrechenarten;
    const Bruch erster{aufgabe.zaehler1, aufgabe.nenner1};
    const Bruch zweiter{aufgabe.zaehler2, aufgabe.nenner2};
    // An operation outside the known range is drawn as a sum. The heading, the hints and the
    // picture all read this one variable, so they cannot disagree.
    const int art =
        (aufgabe.rechenart >= plus && aufgabe.rechenart <= geteilt) ? aufgabe.rechenart : int{plus};
    const Bruch ergebnis = verschieden ? grund2::Ergebnis(aufgabe) : grund1::Ergebnis(aufgabe);
    const Zeile aufgabenZeile =
        Verbunden(Verbunden(B(erster), W(" " + Zeichen(art) + " ")), B(zweiter));
    Bild bild;
    if (stand == Stand::aufgabe) {
        bild.ueberschrift = Aufgabe(Gleichung({aufgabenZeile, Gefragt("?", "?")}));
    } else {
        // + and −: the form the picture counts in first (the Hauptnenner's), the
        // exercise's product form after it in brackets
        const int hn = std::lcm(erster.nenner, zweiter.nenner);
        const Bruch e1 = InTeilen(erster, hn);
        const Bruch e2 = InTeilen(zweiter, hn);
        // Only sums and differences are counted again in the common denominator; products and
        // quotients keep the exercise's form. For 1/4 + 1/6 this is 3/12 + 2/12 = 5/12. If the
        // exercise writes 10/24, the heading ends in "= 5/12 (= 10/24)".
        const Bruch gezaehlt = art == plus    ? Bruch{e1.zaehler + e2.zaehler, hn}
                               : art == minus ? Bruch{e1.zaehler - e2.zaehler, hn}
                                              : ergebnis;
        // Uses the same reduction by small primes as the judging of answers, not this picture's
        // own Gekuerzt, so the heading shows no form that the rules would not reach.
        const Bruch g = Primkuerzung(gezaehlt.zaehler, gezaehlt.nenner).ergebnis();
        std::vector<Zeile> teile{aufgabenZeile, B(gezaehlt)};
        // reduced, and a whole number as the number, as the solution row shows it
        if (g.nenner == 1) {
            teile.push_back(Zahl(g.zaehler));
        } else if (g != gezaehlt) {
            // A fraction that cannot be reduced further is not repeated: 5/12 stays a single step,
            // while 6/12 gets = 1/2 after it.
            teile.push_back(B(g));
        }
        Zeile kopf = Gleichung(teile);
        if (gezaehlt != ergebnis) {
            kopf = Verbunden(Verbunden(kopf, W(" (= ")), Verbunden(B(ergebnis), W(")")));
        }
        LoesungSetzen(bild, kopf);
    }
    const bool loesung = stand == Stand::loesung;
    // The picture works in the least common denominator, as classes do.
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const bool gleicheNenner = erster.nenner == zweiter.nenner;
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);

    if (art == mal) {
        MalBild(bild, erster, zweiter, ergebnis, loesung);
        return Fertig(std::move(bild), stand);
    }

    if (art == geteilt) {
        // The task draws both values with their own denominators and asks the question. Common
        // parts and arcs would already let the pupil count the answer.
        if (!loesung) {
            ReihenEinfuegen(bild, {{B(erster), erster, erster.nenner},
                                   {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}});
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "Wie oft passt %1 in %2?"),
                                     {B(zweiter), B(erster)}));
            return Fertig(std::move(bild), stand);
        }
        if (!gleicheNenner) {
            // Goes in before the rows. The positions reported by ReihenEinfuegen are used below to
            // place the arcs, and a sentence put in front later would shift them.
            HauptnennerSaetze(bild, erster, zweiter);
        }
        // both in the common parts, so that every arc ends on a part line
        const Eingefuegt wo = ReihenEinfuegen(
            bild,
            {{B(erster), erster, hauptnenner}, {B(zweiter), zweiter, hauptnenner, Farbe::zweite}},
            hauptnenner);
        Boegen boegen = Abgetragen(erster, zweiter);
        // under the dividend's strip, or under the number line
        const long long bogen =
            static_cast<long long>(zweiter.zaehler) * bild.ganzes / zweiter.nenner;
        if (bogen >= mindestensBogen) {
            // The position right behind the dividend's strip, so that the arcs lie between it and
            // the divisor's strip. On a number line the first index is the line itself, and the
            // arcs follow it.
            const auto stelle = static_cast<std::ptrdiff_t>(wo.index.front() + 1);
            bild.elemente.insert(bild.elemente.begin() + stelle, {boegen});
            // The links name elements by position, so those at or behind the inserted arcs move up
            // by one. wo.index is not moved along: for strips only its first entry is still right
            // after this.
            for (Gleichlinie& l : bild.linien) {
                l.von += l.von >= wo.index.front() + 1 ? 1 : 0;
                l.bis += l.bis >= wo.index.front() + 1 ? 1 : 0;
            }
        }
        // the rest as a share of the divisor, counted in the common parts
        const int restTeile = erster2.zaehler - boegen.anzahl * zweiter2.zaehler;
        // The divisor is the larger one here: for 1/4 : 1/2 no whole arc fits, the rest is 1/2 of
        // the divisor, and the parts are 1 of 2. A division without a rest gets neither sentence.
        if (boegen.anzahl == 0) {
            TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 passt nicht ganz hinein, nur %2 "
                                                          "davon (%3 von %4 Teilen)."),
                                     {B(zweiter), B(boegen.rest), Zahl(erster2.zaehler),
                                      Zahl(zweiter2.zaehler)}));
        } else if (restTeile > 0) {
            TextEinfuegen(
                bild, Satz(Uebersetzt("Bilder", "Der Rest ist %1 von %2 (%3 von %4 "
                                                "Teilen)."),
                           {B(boegen.rest), B(zweiter), Zahl(restTeile), Zahl(zweiter2.zaehler)}));
        }
        // The markers are not in the order of the values: the third value, the quotient, is read
        // before the dividend. A quotient of 9/4 is written as 2 1/4.
        TextEinfuegen(bild, Satz(Uebersetzt("Bilder", "%1 passt %3-mal in %2."),
                                 {B(zweiter), B(erster), GemischtZeile(ergebnis)}));
        return Fertig(std::move(bild), stand);
    }

    // + and −
    const bool minusAufgabe = art == minus;
    if (!loesung) {
        ReihenEinfuegen(bild, {{B(erster), erster, erster.nenner},
                               {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}});
        // With unequal denominators the hint only tells the pupil to look for the common one; its
        // value appears first in the solution.
        TextEinfuegen(bild, gleicheNenner
                                ? (minusAufgabe
                                       ? W(Uebersetzt("Bilder", "Gleiche Nenner: Nimm die Teile "
                                                                "unten von den Teilen oben weg."))
                                       : W(Uebersetzt("Bilder", "Gleiche Nenner: Lege die Teile "
                                                                "zusammen.")))
                                : W(Uebersetzt("Bilder", "Die Nenner sind verschieden: Suche "
                                                         "zuerst den Hauptnenner.")));
        return Fertig(std::move(bild), stand);
    }
    PlusMinus(bild, erster, zweiter, minusAufgabe, ergebnis);
    return Fertig(std::move(bild), stand);
}
Bild BildZu(const bruchteil::Aufgabe& aufgabe, Stand stand) {
    // The quantity is built as a multiple of the denominator, so it divides into equal groups
    // without a rest: with vielfaches 6 and 3/4 there are 24 counters in 4 groups of 6, and the
    // answer is 6 · 3 = 18.
    const int menge = aufgabe.vielfaches * aufgabe.nenner;
    const Bruch anteil{aufgabe.zaehler, aufgabe.nenner};
    Bild bild;
    const Zeile was = Satz(Uebersetzt("Bilder", "%1 von %2"), {B(anteil), Zahl(menge)});
    bild.ueberschrift = stand == Stand::aufgabe
                            ? Aufgabe(Gleichung({was, W("?")}))
                            : Gleichung({was, Zahl(aufgabe.vielfaches * aufgabe.zaehler)});
    if (stand == Stand::loesung) {
        // The argument is the heading that the call replaces. This works because LoesungSetzen
        // first copies it to `geloest` and completes the new heading from it before assigning.
        LoesungSetzen(bild, bild.ueberschrift);
    }
    Steine s;
    s.gruppen = aufgabe.nenner;
    s.jeGruppe = aufgabe.vielfaches;
    s.markiert = aufgabe.zaehler;
    // balanced rows: 6 counters as 3 and 3, not 5 and 1
    constexpr int hoechstensNebeneinander = 5;
    // Both divisions round up. For 6 counters (6 + 4) / 5 gives 2 rows, and (6 + 1) / 2 gives 3
    // columns. A group needs at least one counter, or the second division would be by 0.
    const int steinreihen = (s.jeGruppe + hoechstensNebeneinander - 1) / hoechstensNebeneinander;
    s.spaltenJeGruppe = (s.jeGruppe + steinreihen - 1) / steinreihen;
    const int gruppenbreite = s.spaltenJeGruppe * steinSchritt + 2 * gruppenRand;
    // n groups need n widths but only n − 1 gaps, so one gap is added to the usable width before
    // dividing by width plus gap. A group wider than the picture still gets a row of its own
    // through the lower limit of 1.
    const int hoechstensGruppen =
        std::max(1, (bildbreite - 2 * bildrand + abstand) / (gruppenbreite + abstand));
    // Balances the groups as the counters above: with 7 groups and room for 5, two rows are
    // needed, and (7 + 1) / 2 puts 4 in the first instead of 5 and 2. There must be at least one
    // group.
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
        false,
        {}}});
    bild.elemente.push_back({s});
    if (stand == Stand::loesung) {
        // one marked group: its count is the answer, said once
        const Zeile eine = aufgabe.vielfaches == 1
                               ? W(Uebersetzt("Bilder", "Eine Gruppe hat 1 Plättchen"))
                               : Satz(Uebersetzt("Bilder", "Eine Gruppe hat %1 Plättchen"),
                                      {Zahl(aufgabe.vielfaches)});
        // With one marked group the count of one group already is the answer, so the sentence ends
        // there. With 3 marked groups of 6 it goes on to say that 3 groups have 18.
        TextEinfuegen(bild, aufgabe.zaehler == 1
                                ? Verbunden(eine, W("."))
                                : Satz(Uebersetzt("Bilder", "%1, %2 Gruppen haben %3."),
                                       {eine, Zahl(aufgabe.zaehler),
                                        Zahl(aufgabe.vielfaches * aufgabe.zaehler)}));
    }
    return Fertig(std::move(bild), stand);
}

namespace {

// The word problem's steps: a sentence and the value it gives.
struct Schritt {
    // Empty when the sentence of the step before already covers this value, as for the second of
    // two reciprocals.
    Zeile satz;
    Bruch wert;
    Zeile name;
    // a sum of these two, drawn as the basic operations draw it
    bool summe = false;
    Bruch summand1{0, 1};
    Bruch summand2{0, 1};
};

// Splits the calculation into steps by the row number of the sentence: rows up to 8 first combine
// two numerators or denominators, 9 to 11 work with the reciprocals, and from 12 on the extra
// number is joined in first. The final value is taken from textaufgaben::Ergebnis and not computed
// here, so the cases must follow the same rules as that function.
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
    // Rows 1, 2, 5 and 6 take the denominators, the others the numerators; rows 1 to 4 add and 5
    // to 8 multiply. Odd rows go on with the first fraction, even ones with the second. Row 2 with
    // 1/4 and 2/3 gives 4 + 3 = 7, then 7 times 2/3.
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
        // The step's value is the fraction about to be multiplied, not the number just worked out:
        // that number is a count of times and appears only in the sentence.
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
        // The first sentence names both reciprocals, so this step only adds the second value for
        // its own row.
        schritte.push_back({{}, k2, B(k2)});
        const char* format = zeile == 9 ? UEBERSETZBAR("Bilder", "2. Wir addieren sie: %1.")
                             : zeile == 10
                                 ? UEBERSETZBAR("Bilder", "2. Wir multiplizieren sie: %1.")
                                 : UEBERSETZBAR("Bilder", "2. Wir dividieren: %1.");
        const Zeile& zeichen = zeile == 9 ? plusZeichen : zeile == 10 ? malZeichen : geteiltZeichen;
        // Only the sum has a picture of its own. Its sentence stops at the two addends, because
        // PlusMinus goes on to show the common denominator and the result.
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
    // Even rows start with the first fraction, odd ones with the second. Rows 12, 13, 16 and 17
    // multiply it by k, and the others add k. For k = 3 and 2/5 the intermediate value is 6/5 when
    // multiplied, and (3 · 5 + 2)/5 = 17/5 when added.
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
    // Up to row 15 the other fraction is added, from 16 on it is a factor. The added case is
    // marked as a sum with the intermediate value as first addend, so it is drawn like an ordinary
    // addition.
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
    // A whole result is written as a number after its fraction, so 6/1 is followed by 6 even
    // though nothing was cancelled. Other results get a second form only if reducing changed them.
    if (g.nenner == 1) {
        teile.push_back(Zahl(g.zaehler));
    } else if (g != p) {
        teile.push_back(B(g));
    }
    bild.ueberschrift =
        Satz(Uebersetzt("Bilder", "Gegeben: %1; Lösung: %2"), {gegeben, Gleichung(teile)});
    // Set by hand instead of through LoesungSetzen, because heading and `geloest` are worded
    // differently here and both must name the given fractions.
    bild.geloest = Satz(Uebersetzt("Bilder", "%1 ergibt %2"), {gegeben, Gleichung(teile)});
    SatzEinfuegen(bild, anweisung);
    std::vector<Reihe> reihen;
    const std::vector<Schritt> schritte = Schritte(aufgabe);
    // The sentences of all steps go in first, so that the explanation is read before the sum's
    // strips or line. The intermediate values get no rows of their own; those that matter come
    // back as the addends.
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
    // The last row has the mixed colour of a result, the first the first colour, and one in
    // between the second. Two steps therefore use no second colour, while two reciprocals and
    // their product use all three.
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const Schritt& s = schritte[i];
        Reihe r{s.name, s.wert, s.wert.nenner,
                i + 1 == schritte.size() ? Farbe::beide
                : i == 0                 ? Farbe::erste
                                         : Farbe::zweite};
        // Travels with the row so that ReihenEinfuegen can place it: directly above its own strip,
        // or together with the others above the number line.
        r.satz = s.satz;
        reihen.push_back(r);
    }
    ReihenEinfuegen(bild, reihen);
    return Fertig(std::move(bild), stand);
}

} // namespace quorimo::bild
