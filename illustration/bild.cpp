/*
 * Gives a picture's elements their heights and places, turns fractions into pixels by exact
 * integer arithmetic, and builds lines of pieces from translated formats. GanzesFuer yields the
 * pixels of one whole, which belong in `ganzes` before X or Anordnen runs, since the width of a
 * division's arcs is measured through X. Anordnen then walks the elements from top to bottom and
 * sets the picture's size. Both Satz functions feed one Setzer, which collects text and values in
 * reading order.
 */
#include "illustration/bild.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "illustration/geteilt.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quorimo::bild {

namespace {

// One overload per kind of element, so a new kind does not compile until it has a height here.
// Anordnen overrides the result for a sentence in two lines.
int Hoehe(const Element& element) {
    struct Hoehen {
        int operator()(const Text&) const { return textHoehe; }
        int operator()(const Streifen& s) const {
            return streifenHoehe + (s.ganzeNamen.empty() ? 0 : ganzeNamenHoehe) +
                   (s.ganzeZahlen ? ganzeZahlenHoehe : 0);
        }
        int operator()(const Boegen&) const { return boegenHoehe; }
        int operator()(const Flaeche& f) const {
            return flaechenNameHoehe + f.ganzeHoch * f.seite + flaechenRahmen + produktRand;
        }
        int operator()(const Steine& s) const {
            // Both divisions round up, so neither divisor may be 0. 5 groups, 3 to a row, make 2
            // rows; 6 counters in 3 columns make 2 lines of counters: 2 * (2 * 24 + 16 + 12) - 12
            // = 140 pixels.
            const int reihen = (s.gruppen + s.gruppenJeReihe - 1) / s.gruppenJeReihe;
            const int steinreihen = (s.jeGruppe + s.spaltenJeGruppe - 1) / s.spaltenJeGruppe;
            return reihen * (steinreihen * steinSchritt + 2 * gruppenRand + abstand) - abstand;
        }
        int operator()(const Zahlenstrahl& z) const {
            return static_cast<int>(z.strecken.size()) * streckenHoehe + achsenHoehe;
        }
    };
    return std::visit(Hoehen{}, element.inhalt);
}

} // namespace

// Adds or subtracts all jumps at once over the product of the denominators, then cancels. Two
// jumps of 1/8 back from 3/4: (24 - 8) / 32, cancelled by 16 to 1/2.
Bruch Ende(const Strecke& s) {
    const long long z = static_cast<long long>(s.von.zaehler) * s.wert.nenner +
                        (s.zurueck ? -1LL : 1LL) * s.anzahl * s.wert.zaehler * s.von.nenner;
    const long long n = static_cast<long long>(s.von.nenner) * s.wert.nenner;
    // gcd(0, n) is n, so an end at zero comes out as 0/1.
    const long long t = std::gcd(z < 0 ? -z : z, n);
    return {static_cast<int>(z / t), static_cast<int>(n / t)};
}

Bruch Links(const Strecke& s) {
    return s.zurueck ? Ende(s) : s.von;
}

Bruch Rechts(const Strecke& s) {
    return s.zurueck ? s.von : Ende(s);
}

std::vector<int> GeschriebeneGanze(const Streifen& s) {
    if (!s.ganzeZahlen) {
        return {};
    }
    std::vector<int> ganze;
    for (int w = 0; w <= (s.nurAnfang ? std::min(1, s.ganze) : s.ganze); ++w) {
        ganze.push_back(w);
    }
    return ganze;
}

std::vector<int> GeschriebeneGanze(const Zahlenstrahl& z) {
    std::vector<int> ganze;
    // With `bis` 12 and `beschriftet` 5 this writes 0, 5 and 10, the end itself left out; with
    // `nurAnfang` it writes 0 and 12.
    for (int w = 0; w <= z.bis; ++w) {
        // 1 only where every whole would be labelled: labels keep their distance
        const bool geschrieben = z.nurAnfang
                                     ? w == 0 || w == z.bis || (w == 1 && z.beschriftet == 1)
                                     : z.beschriftet > 0 && w % z.beschriftet == 0;
        if (geschrieben) {
            ganze.push_back(w);
        }
    }
    return ganze;
}

// Tries 1, 2, 5, 10, 20, 50 … and takes the first step that is wide enough. At 2 pixels a whole,
// steps 1 and 2 give 2 and 4 pixels, step 5 gives 10 and is taken. At 0 pixels none fits and the
// largest step tried, 5,000,000, is returned.
int StrichSchritt(int ganzes) {
    int schritt = 1;
    for (int zehner = 1; zehner <= 1'000'000; zehner *= 10) {
        for (const int s : {1, 2, 5}) {
            schritt = s * zehner;
            if (static_cast<long long>(schritt) * ganzes >= mindestensStrichabstand) {
                return schritt;
            }
        }
    }
    return schritt;
}

int GanzeFuer(Bruch wert) {
    if (wert.nenner <= 0 || wert.zaehler <= 0) {
        return 1;
    }
    // Rounds up: 9/4 gives (9 + 3) / 4 = 3, while 8/4 stays at 2.
    return std::max(1, static_cast<int>((static_cast<long long>(wert.zaehler) + wert.nenner - 1) /
                                        wert.nenner));
}

int GanzesFuer(int ganze) {
    // Rounded down, so that all wholes together never pass `streifenlaenge`: three wholes get 186
    // pixels each, 558 in all.
    return streifenlaenge / std::max(1, ganze);
}

int X(const Bild& bild, Bruch wert) {
    // Rounded half up in integers: equal fractions give equal products over
    // equal denominators after cancelling, so they land on the same pixel.
    const long long z = static_cast<long long>(wert.zaehler) * bild.ganzes;
    const long long n = wert.nenner;
    // With 186 pixels a whole, 1/4 is 46.5 pixels: (2 * 186 + 4) / 8 = 47, and 2/8 gives (2 * 372
    // + 8) / 16 = 47 as well. The denominator must be positive.
    return streifenX + static_cast<int>((2 * z + n) / (2 * n));
}

bool AlsStreifen(const std::vector<Bruch>& werte, const std::vector<int>& teile) {
    int ganze = 1;
    for (const Bruch w : werte) {
        // more than four wholes: z/n > 4
        if (static_cast<long long>(w.zaehler) >
            static_cast<long long>(hoechstensGanze) * w.nenner) {
            return false;
        }
        ganze = std::max(ganze, GanzeFuer(w));
    }
    // The longest value sets the scale for every strip, so part widths can be checked only now.
    // 7/3 takes 3 wholes of 186 pixels: 12 parts need 180 and fit, 13 would need 195. An entry of
    // 0, a strip not cut, passes.
    const int ganzes = GanzesFuer(ganze);
    return std::all_of(teile.begin(), teile.end(), [ganzes](int t) {
        return t <= hoechstensTeile && static_cast<long long>(t) * mindestensTeilbreite <= ganzes;
    });
}

void Anordnen(Bild& bild) {
    int y = bildrand + ueberschriftHoehe + abstand;
    int breite = bildbreite;
    const auto fortsetzung = [&bild](std::size_t i) {
        const auto* t =
            i < bild.elemente.size() ? std::get_if<Text>(&bild.elemente[i].inhalt) : nullptr;
        return t && t->fortsetzung;
    };
    for (std::size_t i = 0; i < bild.elemente.size(); ++i) {
        Element& e = bild.elemente[i];
        // a sentence in two lines reads as one: no gap inside it
        const bool zeile1 = fortsetzung(i + 1);
        const bool zeile2 = i > 0 && fortsetzung(i);
        if (zeile2) {
            // Takes back the gap added after the first line: that one starts at 76 and is 30 high,
            // so the second starts at 106, not 118.
            y -= abstand;
        }
        e.y = y;
        e.hoehe = zeile1 || zeile2 ? satzzeileHoehe : Hoehe(e);
        y += e.hoehe + abstand;
        // Only the area model and the arcs' labels can widen the picture; it never gets narrower
        // than `bildbreite`.
        if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            breite = std::max(breite, streifenX + f->ganzeBreit * f->seite + 2 * bildrand);
        } else if (const auto* b = std::get_if<Boegen>(&e.inhalt)) {
            breite = std::max(breite, BeschriftungenBis(bild, *b) + bildrand);
        }
    }
    bild.breite = breite;
    // `y` stands one gap below the last element, or below the heading when there are no elements.
    bild.hoehe = y - abstand + bildrand;
}

void AlsLetzteAufgabe(Bild& bild) {
    // A task's picture stays as it is, and a second call changes nothing. The new heading is built
    // from `geloest`, which must be filled by then.
    if (!bild.loesung || bild.letzteAufgabe) {
        return;
    }
    bild.letzteAufgabe = true;
    bild.ueberschrift =
        Satz(Uebersetzt("Bilder", "Lösung der letzten Aufgabe: %1"), {bild.geloest});
}

Stueck BruchStueck(Bruch bruch) {
    return {{}, true, GanzzahlText(bruch.zaehler), GanzzahlText(bruch.nenner)};
}

Stueck WortStueck(std::string text) {
    return {std::move(text), false, {}, {}};
}

namespace {

// Text runs on as one word; a value is its own pieces.
class Setzer {
public:
    explicit Setzer(std::initializer_list<Zeile> teile) : liste_(teile) {}

    // `format`'s text and its values %1 … %9.
    void Lesen(std::string_view format) {
        // The number handed to the second callback indexes `liste_` directly, with no check here;
        // FormatLesen is given the list's size for that.
        FormatLesen(
            format, liste_.size(), [this](std::string_view text) { wort_ += text; },
            [this](std::size_t nummer) { Einfuegen(liste_[nummer]); });
    }

    void Einfuegen(const Zeile& wert) {
        // Text collected so far goes in first, or it would land behind the value. A format that
        // starts with a value gets no empty piece in front.
        if (!wort_.empty()) {
            zeile_.push_back(WortStueck(std::exchange(wort_, {})));
        }
        zeile_.insert(zeile_.end(), wert.begin(), wert.end());
    }

    // Moves the line out and so leaves the Setzer spent, hence callable only on an rvalue.
    Zeile Fertig() && {
        if (!wort_.empty()) {
            zeile_.push_back(WortStueck(std::move(wort_)));
        }
        return std::move(zeile_);
    }

private:
    std::vector<Zeile> liste_;
    Zeile zeile_;
    std::string wort_;
};

} // namespace

Zeile Satz(const std::string& format, std::initializer_list<Zeile> teile) {
    Setzer setzer(teile);
    setzer.Lesen(format);
    return std::move(setzer).Fertig();
}

Zeile Satz(const Gezaehlt& text, std::initializer_list<Zeile> teile) {
    Setzer setzer(teile);
    const Zeile zahl{WortStueck(GanzzahlText(text.anzahl))};
    // Every stretch between the counts goes through the same Setzer, so %1 means the same line in
    // each of them, and the count uses up none of the numbers.
    AnzahlLesen(
        text.form, [&setzer](std::string_view stueck) { setzer.Lesen(stueck); },
        [&] { setzer.Einfuegen(zahl); });
    return std::move(setzer).Fertig();
}

} // namespace quorimo::bild
