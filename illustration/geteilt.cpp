#include "illustration/geteilt.h"

#include "engine/uebersetzung.h"
#include "illustration/bausteine.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace quorimo::bild {

namespace {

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
    for (int k = 1; k <= b.anzahl; ++k) {
        b.namen.push_back(Satz(UebersetztGezaehlt("Bilder", "%n-mal", nullptr, k)));
    }
    if (b.rest.zaehler > 0) {
        b.namen.push_back(Satz(Uebersetzt("Bilder", "%1-mal"), {B(b.rest)}));
    }
    return b;
}

// Arcs narrower than this would run together.
constexpr int mindestensBogen = 12;

} // namespace

std::vector<Bogen> BoegenVon(const Boegen& b) {
    const auto mal = [&b](long long k) {
        return Bruch{static_cast<int>(k * b.laenge.zaehler), b.laenge.nenner};
    };
    std::vector<Bogen> boegen;
    for (int k = 0; k < b.anzahl; ++k) {
        boegen.push_back({mal(k), mal(k + 1), true});
    }
    if (b.rest.zaehler > 0) {
        // the rest of one more: laenge × rest
        const Bruch anfang = mal(b.anzahl);
        const long long z = static_cast<long long>(anfang.zaehler) * b.rest.nenner +
                            static_cast<long long>(b.laenge.zaehler) * b.rest.zaehler;
        boegen.push_back({anfang, {static_cast<int>(z), anfang.nenner * b.rest.nenner}, false});
    }
    return boegen;
}

int BeschriftungenBis(const Bild& bild, const Boegen& b) {
    const std::vector<Bogen> boegen = BoegenVon(b);
    if (boegen.empty()) {
        return X(bild, {0, 1});
    }
    const bool rest = !boegen.back().ganz;
    if (boegen.size() == 1 && rest) {
        return X(bild, boegen.back().von) + restBeschriftungBreite;
    }
    const Bogen& letzter = boegen[boegen.size() - (rest ? 2 : 1)];
    const int mitte = (X(bild, letzter.von) + X(bild, letzter.bis)) / 2;
    return mitte + zaehlBeschriftungBreite / 2 +
           (rest ? beschriftungsAbstand + restBeschriftungBreite : 0);
}

int BogenBruchZelle(const Element& e) {
    return std::min(bogenZelle, (e.hoehe - bogenTiefe - 4) / 2);
}

std::vector<BogenBeschriftung> BogenBeschriftungen(const Bild& bild, const Element& e,
                                                   const Textbreiten& breiten) {
    std::vector<BogenBeschriftung> beschriftungen;
    const auto* b = std::get_if<Boegen>(&e.inhalt);
    if (!b) {
        return beschriftungen;
    }
    const std::vector<Bogen> boegen = BoegenVon(*b);
    for (std::size_t i = 0; i < boegen.size() && i < b->namen.size(); ++i) {
        const int x1 = X(bild, boegen[i].von) + 1;
        const int x2 = X(bild, boegen[i].bis) - 1;
        beschriftungen.push_back({(x1 + x2) / 2,
                                  breiten.Breite(b->namen[i], bogenZelle, BogenBruchZelle(e)),
                                  !boegen[i].ganz});
    }
    return beschriftungen;
}

std::vector<std::optional<int>>
BogenBeschriftungenLegen(const std::vector<BogenBeschriftung>& beschriftungen, int bildBreite) {
    constexpr int abstand = beschriftungsAbstand;
    const std::size_t n = beschriftungen.size();
    const std::size_t zaehlungen = n > 0 && beschriftungen.back().rest ? n - 1 : n;
    std::vector<std::optional<int>> links(n);
    if (n == 0) {
        return links;
    }
    // Every first, second, fifth, tenth ... count: the step at which the
    // widest count fits, so that the counts shown keep an even rhythm; a step
    // past the last count leaves only that one.
    std::size_t schritt = 1;
    if (zaehlungen >= 2) {
        const long long bogen = std::max(1, beschriftungen[1].mitte - beschriftungen[0].mitte);
        int breiteste = 0;
        for (std::size_t i = 0; i < zaehlungen; ++i) {
            breiteste = std::max(breiteste, beschriftungen[i].breite);
        }
        const auto passt = [&](std::size_t s) {
            return s >= zaehlungen || bogen * static_cast<long long>(s) >= breiteste + abstand;
        };
        for (std::size_t zehner = 1; !passt(schritt); zehner *= 10) {
            schritt = passt(zehner) ? zehner : passt(2 * zehner) ? 2 * zehner : 5 * zehner;
        }
    }
    const auto zentriert = [&](std::size_t i) {
        return beschriftungen[i].mitte - beschriftungen[i].breite / 2;
    };
    // The rest and the last count are always shown: the sentence beneath says
    // them. The last count under its own arc, the rest to the right of it (a
    // pupil counts the arcs from the left); only at the picture's edge do
    // they move left. Then the other counts left to right, where there is room.
    const std::size_t fest = zaehlungen > 0 ? zaehlungen - 1 : 0;
    int rechts = std::numeric_limits<int>::min() / 2; // right edge of the label before
    for (std::size_t i = fest; i < n; ++i) {
        links[i] = std::max(zentriert(i), rechts + abstand);
        rechts = *links[i] + beschriftungen[i].breite;
    }
    int grenze = bildBreite + abstand; // left edge of the label after, from the right
    for (std::size_t i = n; i-- > fest;) {
        links[i] = std::max(0, std::min(*links[i], grenze - abstand - beschriftungen[i].breite));
        grenze = *links[i];
    }
    int frei = std::numeric_limits<int>::min() / 2; // right edge of the label placed last
    for (std::size_t i = 0; i < fest; ++i) {
        const int l = zentriert(i);
        if ((i + 1) % schritt == 0 && l >= frei + abstand &&
            l + beschriftungen[i].breite + abstand <= grenze) {
            links[i] = l;
            frei = l + beschriftungen[i].breite;
        }
    }
    return links;
}

void GeteiltBild(Bild& bild, Bruch erster, Bruch zweiter, Bruch ergebnis, bool loesung) {
    // The picture works in the least common denominator, as classes do.
    const int hauptnenner = std::lcm(erster.nenner, zweiter.nenner);
    const bool gleicheNenner = erster.nenner == zweiter.nenner;
    const Bruch erster2 = InTeilen(erster, hauptnenner);
    const Bruch zweiter2 = InTeilen(zweiter, hauptnenner);
    if (!loesung) {
        ReihenEinfuegen(bild, {{B(erster), erster, erster.nenner},
                               {B(zweiter), zweiter, zweiter.nenner, Farbe::zweite}});
        TextEinfuegen(
            bild, Satz(Uebersetzt("Bilder", "Wie oft passt %1 in %2?"), {B(zweiter), B(erster)}));
        return;
    }
    if (!gleicheNenner) {
        HauptnennerSaetze(bild, erster, zweiter);
    }
    // both in the common parts, so that every arc ends on a part line
    const Eingefuegt wo = ReihenEinfuegen(
        bild, {{B(erster), erster, hauptnenner}, {B(zweiter), zweiter, hauptnenner, Farbe::zweite}},
        hauptnenner);
    Boegen boegen = Abgetragen(erster, zweiter);
    // under the dividend's strip, or under the number line
    const long long bogen = static_cast<long long>(zweiter.zaehler) * bild.ganzes / zweiter.nenner;
    if (bogen >= mindestensBogen) {
        const auto stelle = static_cast<std::ptrdiff_t>(wo.index.front() + 1);
        bild.elemente.insert(bild.elemente.begin() + stelle, {boegen});
        for (Gleichlinie& l : bild.linien) {
            l.von += l.von >= wo.index.front() + 1 ? 1 : 0;
            l.bis += l.bis >= wo.index.front() + 1 ? 1 : 0;
        }
    }
    // the rest as a share of the divisor, counted in the common parts
    const int restTeile = erster2.zaehler - boegen.anzahl * zweiter2.zaehler;
    if (boegen.anzahl == 0) {
        //: %n the parts of the divisor (%1), %3 how many of them the dividend has.
        TextEinfuegen(bild, Satz(UebersetztGezaehlt("Bilder",
                                                    "%1 passt nicht ganz hinein, nur %2 davon (%3 "
                                                    "von %n Teilen).",
                                                    nullptr, zweiter2.zaehler),
                                 {B(zweiter), B(boegen.rest), Zahl(erster2.zaehler)}));
    } else if (restTeile > 0) {
        //: %n the parts of the divisor (%2), %3 how many of them are left.
        TextEinfuegen(
            bild, Satz(UebersetztGezaehlt("Bilder", "Der Rest ist %1 von %2 (%3 von %n Teilen).",
                                          nullptr, zweiter2.zaehler),
                       {B(boegen.rest), B(zweiter), Zahl(restTeile)}));
    }
    // a whole quotient is a count; a mixed number is not
    const Bruch quotient = Gekuerzt(ergebnis);
    TextEinfuegen(bild, quotient.nenner == 1
                            ? Satz(UebersetztGezaehlt("Bilder", "%1 passt %n-mal in %2.", nullptr,
                                                      quotient.zaehler),
                                   {B(zweiter), B(erster)})
                            : Satz(Uebersetzt("Bilder", "%1 passt %3-mal in %2."),
                                   {B(zweiter), B(erster), GemischtZeile(ergebnis)}));
}

} // namespace quorimo::bild
