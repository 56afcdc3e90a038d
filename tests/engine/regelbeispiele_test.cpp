// The worked examples on the rule pages (pictures 143 to 147) are drawn by hand,
// so their arithmetic is checked here against the same functions that judge answers.
#include "engine/bruch.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorimo {
namespace {

enum class Rechenart { Kuerzen, Mal, Durch, Plus, Minus };

struct Beispiel {
    const char* name;
    Rechenart art;
    Bruch links;
    Bruch rechts;     // unused when only reducing
    Bruch ungekuerzt; // as printed before the last reduction
    Bruch gekuerzt;   // as printed at the end
    std::vector<int> primzahlen;
};

// Worked out from the operands the way the pages teach it, so a wrong printed
// intermediate cannot slip through by being copied into the table.
Bruch Ausrechnen(const Beispiel& b) {
    const Bruch& l = b.links;
    const Bruch& r = b.rechts;
    switch (b.art) {
    case Rechenart::Kuerzen:
        return l;
    case Rechenart::Mal:
        return {l.zaehler * r.zaehler, l.nenner * r.nenner};
    case Rechenart::Durch: // times the reciprocal
        return {l.zaehler * r.nenner, l.nenner * r.zaehler};
    case Rechenart::Plus: // cross-multiplied onto the common denominator
        return {l.zaehler * r.nenner + r.zaehler * l.nenner, l.nenner * r.nenner};
    case Rechenart::Minus:
        return {l.zaehler * r.nenner - r.zaehler * l.nenner, l.nenner * r.nenner};
    }
    return {};
}

std::vector<int> Liste(std::span<const int> s) {
    return {s.begin(), s.end()};
}

class RegelbeispielTabelle : public testing::TestWithParam<Beispiel> {};

TEST_P(RegelbeispielTabelle, PrintedStepsAreRight) {
    const Beispiel& b = GetParam();
    EXPECT_EQ(Ausrechnen(b), b.ungekuerzt);

    const Kuerzung k = Primkuerzung(b.ungekuerzt.zaehler, b.ungekuerzt.nenner);
    EXPECT_EQ(k.ergebnis(), b.gekuerzt);
    EXPECT_EQ(Liste(k.primzahlen()), b.primzahlen);

    // A pupil copying either printed form must be marked right.
    EXPECT_TRUE(BruchStimmt(b.ungekuerzt.zaehler, b.ungekuerzt.nenner, b.gekuerzt.zaehler,
                            b.gekuerzt.nenner));
    EXPECT_TRUE(BruchStimmt(b.gekuerzt.zaehler, b.gekuerzt.nenner, b.ungekuerzt.zaehler,
                            b.ungekuerzt.nenner));
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, RegelbeispielTabelle,
    testing::Values(
        // 143: a zero numerator makes the whole fraction 0
        Beispiel{"ZeroFifths", Rechenart::Kuerzen, {0, 5}, {}, {0, 5}, {0, 1}, {5}},
        // 144: struck-out factors
        Beispiel{"ThreeNinths", Rechenart::Kuerzen, {3, 9}, {}, {3, 9}, {1, 3}, {3}},
        Beispiel{"TwentyFortieths", Rechenart::Kuerzen, {20, 40}, {}, {20, 40}, {1, 2}, {2, 2, 5}},
        // 144: expanding by 3 is multiplying by 3/3
        Beispiel{"TwoFifthsExpandedByThree", Rechenart::Mal, {2, 5}, {3, 3}, {6, 15}, {2, 5}, {3}},
        // 145
        Beispiel{"Product", Rechenart::Mal, {4, 6}, {3, 5}, {12, 30}, {2, 5}, {2, 3}},
        // 146
        Beispiel{"Quotient", Rechenart::Durch, {4, 8}, {3, 5}, {20, 24}, {5, 6}, {2, 2}},
        // 147
        Beispiel{"Sum", Rechenart::Plus, {3, 4}, {5, 6}, {38, 24}, {19, 12}, {2}},
        Beispiel{"Difference", Rechenart::Minus, {5, 6}, {3, 4}, {2, 24}, {1, 12}, {2}}),
    [](const testing::TestParamInfo<Beispiel>& info) { return info.param.name; });

// 147 also prints both summands on the common denominator; each must still be
// worth what it was before.
struct Hauptnenner {
    const char* name;
    Bruch links, rechts;
    Bruch linksErweitert, rechtsErweitert; // as printed
};

class HauptnennerTabelle : public testing::TestWithParam<Hauptnenner> {};

TEST_P(HauptnennerTabelle, ExpandedSummandsKeepTheirValue) {
    const Hauptnenner& h = GetParam();
    const Bruch l{h.links.zaehler * h.rechts.nenner, h.links.nenner * h.rechts.nenner};
    const Bruch r{h.rechts.zaehler * h.links.nenner, h.rechts.nenner * h.links.nenner};
    EXPECT_EQ(l, h.linksErweitert);
    EXPECT_EQ(r, h.rechtsErweitert);
    EXPECT_EQ(Primkuerzung(l.zaehler, l.nenner).ergebnis(), h.links);
    EXPECT_EQ(Primkuerzung(r.zaehler, r.nenner).ergebnis(), h.rechts);
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, HauptnennerTabelle,
    testing::Values(Hauptnenner{"SumSummands", {3, 4}, {5, 6}, {18, 24}, {20, 24}},
                    Hauptnenner{"DifferenceTerms", {5, 6}, {3, 4}, {20, 24}, {18, 24}}),
    [](const testing::TestParamInfo<Hauptnenner>& info) { return info.param.name; });

} // namespace
} // namespace quorimo
