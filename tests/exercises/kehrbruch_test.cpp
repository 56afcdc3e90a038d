/*
 * Tests the exercise that asks for the reciprocal of a fraction or mixed number. A task and a
 * typed pair of ints go into AntwortPruefen; one table-driven suite looks at the verdict that
 * comes back, the other at the solution texts. The single tests cover the texts on screen and the
 * drawing of tasks, where fixed seeds make the sequences repeatable. Task literals give numerator,
 * denominator and whole part in that order, so {1, 3, 2} is 2 1/3.
 */
#include "exercises/kehrbruch.h"

#include "engine/bruch.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorimo::kehrbruch {
namespace {

using test::Text;

struct Antwort {
    const char* name;
    Aufgabe aufgabe;
    // The typed numerator and denominator as numbers, with 0 for an empty field.
    int ez, en;
    bool richtig;
};

class KehrbruchUrteil : public testing::TestWithParam<Antwort> {};

TEST_P(KehrbruchUrteil, AnyAcceptedFormOfTheReciprocal) {
    const Antwort& a = GetParam();
    EXPECT_EQ(AntwortPruefen(a.aufgabe, a.ez, a.en).richtig, a.richtig);
}

// 2 1/3 is 7/3, so 3/7 and its multiple 6/14 are right, while 1/3 and 3/1 ignore the whole part.
// For 4/8 the pairs 8/4, 4/2, 2/1 and 6/3 all count, reduced or not. A whole result still needs
// its denominator: 2 with an empty field is wrong here, although the reducing exercise accepts
// that form. A product such as INT_MAX * 4 leaves the range of int, and such input must still give
// a plain false.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KehrbruchUrteil,
    testing::Values(Antwort{"PlainReciprocal", {3, 5, 0}, 5, 3, true},
                    Antwort{"DoubledReciprocal", {3, 5, 0}, 10, 6, true},
                    Antwort{"TripledReciprocal", {3, 5, 0}, 15, 9, true},
                    Antwort{"TaskItselfWrong", {3, 5, 0}, 3, 5, false},
                    Antwort{"MixedNumber", {1, 3, 2}, 3, 7, true},
                    Antwort{"MixedNumberDoubled", {1, 3, 2}, 6, 14, true},
                    Antwort{"MixedFractionPartOnly", {1, 3, 2}, 1, 3, false},
                    Antwort{"MixedFractionPartReciprocal", {1, 3, 2}, 3, 1, false},
                    Antwort{"WholeUnreduced", {4, 8, 0}, 8, 4, true},
                    Antwort{"WholeStage", {4, 8, 0}, 4, 2, true},
                    Antwort{"WholeReduced", {4, 8, 0}, 2, 1, true},
                    Antwort{"WholeTripled", {4, 8, 0}, 6, 3, true},
                    Antwort{"WholeNeedsDenominator", {4, 8, 0}, 2, 0, false},
                    Antwort{"BothEmpty", {4, 8, 0}, 0, 0, false},
                    Antwort{"IntLimits", {4, 8, 0}, INT_MAX, INT_MIN, false}),
    [](const testing::TestParamInfo<Antwort>& info) { return info.param.name; });

struct Loesung {
    const char* name;
    Aufgabe aufgabe;
    Feldtexte texte;
};

class KehrbruchLoesung : public testing::TestWithParam<Loesung> {};

TEST_P(KehrbruchLoesung, SolutionRowAfterAWrongAnswer) {
    const Loesung& l = GetParam();
    const Pruefung p = AntwortPruefen(l.aufgabe, 0, 0);
    // The loop runs over the expected texts, so a row may name just the controls it cares about.
    // An expected "" still demands an entry for that control, because Text fails when there is
    // none.
    for (const Feldtext& t : l.texte) {
        EXPECT_EQ(Text(p.loesung, t.feld), t.text) << "control " << t.feld;
    }
}

// 2 1/3 becomes 2 * 3 + 1 = 7 over 3, turned over 3/7, which cannot be reduced. 4/8 turns into
// 8/4, reduces to 2/1 and so also fills the whole number control; 3/5 leaves that control empty.
INSTANTIATE_TEST_SUITE_P(Faelle, KehrbruchLoesung,
                         testing::Values(Loesung{"ThreeFifths",
                                                 {3, 5, 0},
                                                 {{felder::loesungUnechterZaehler, "3"},
                                                  {felder::loesungNennerDerAufgabe, "5"},
                                                  {felder::loesungPfeil, "=>"},
                                                  {felder::loesungZaehlerDesKehrbruchs, "5"},
                                                  {felder::loesungNennerDesKehrbruchs, "3"},
                                                  {felder::loesungGleichheitszeichen, "="},
                                                  {felder::loesungGekuerzterZaehler, "5"},
                                                  {felder::loesungGekuerzterNenner, "3"},
                                                  {felder::loesungGanzeZahl, ""}}},
                                         Loesung{"TwoAndOneThird",
                                                 {1, 3, 2},
                                                 {{felder::loesungUnechterZaehler, "7"},
                                                  {felder::loesungNennerDerAufgabe, "3"},
                                                  {felder::loesungZaehlerDesKehrbruchs, "3"},
                                                  {felder::loesungNennerDesKehrbruchs, "7"},
                                                  {felder::loesungGekuerzterZaehler, "3"},
                                                  {felder::loesungGekuerzterNenner, "7"}}},
                                         Loesung{"FourEighths",
                                                 {4, 8, 0},
                                                 {{felder::loesungZaehlerDesKehrbruchs, "8"},
                                                  {felder::loesungNennerDesKehrbruchs, "4"},
                                                  {felder::loesungGekuerzterZaehler, "2"},
                                                  {felder::loesungGekuerzterNenner, "1"},
                                                  {felder::loesungGanzeZahl, "=     2"}}},
                                         Loesung{"OneTenth",
                                                 {1, 10, 0},
                                                 {{felder::loesungZaehlerDesKehrbruchs, "10"},
                                                  {felder::loesungNennerDesKehrbruchs, "1"},
                                                  {felder::loesungGanzeZahl, "=     10"}}}),
                         [](const testing::TestParamInfo<Loesung>& info) {
                             // GoogleTest builds the test name from this, so row names must be
                             // unique within the suite and free of spaces and punctuation.
                             return info.param.name;
                         });

TEST(Kehrbruch, RightAnswerEmptiesTheSolution) {
    const Aufgabe a{4, 8, 0};
    // Both answers belong to the same task, so the two lists can be compared control by control.
    test::ErwarteLeereLoesung(AntwortPruefen(a, 2, 1), AntwortPruefen(a, 2, 0));
}

TEST(Kehrbruch, TaskTexts) {
    const Feldtexte ohne = Aufgabentexte({3, 5, 0});
    // A missing whole part shows as an empty text, not as "0".
    EXPECT_EQ(Text(ohne, felder::ganzeZahlDerAufgabe), "");
    EXPECT_EQ(Text(ohne, felder::zaehlerDerAufgabe), "3");
    EXPECT_EQ(Text(ohne, felder::nennerDerAufgabe), "5");
    EXPECT_EQ(Text(Aufgabentexte({1, 3, 2}), felder::ganzeZahlDerAufgabe), "2");
    EXPECT_EQ(Kopfzeile("Ben"), "Ben, bilde den Kehrbruch!");
}

TEST(Kehrbruch, SeedOneDrawsTheWholePartOnlyForFormsOneAndTwo) {
    Zufallsgenerator g(1);
    const Aufgabe erste = NeueAufgabe(g);
    EXPECT_EQ(erste.zaehler, 6);
    EXPECT_EQ(erste.nenner, 2);
    EXPECT_EQ(erste.ganzes, 0);
    // Drawn from the same generator, so these values also depend on how many numbers the first
    // task used up. The result reads 5 6/5: the fraction part of a mixed task may itself exceed 1.
    const Aufgabe zweite = NeueAufgabe(g);
    EXPECT_EQ(zweite.zaehler, 6);
    EXPECT_EQ(zweite.nenner, 5);
    EXPECT_EQ(zweite.ganzes, 5);
}

TEST(Kehrbruch, PropertiesOverManyTasks) {
    Zufallsgenerator g(4713);
    int gemischt = 0;
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        const Aufgabe a = NeueAufgabe(g);
        ASSERT_NE(a.zaehler, a.nenner);
        ASSERT_GE(a.zaehler, 1);
        ASSERT_GE(a.nenner, 1);
        ASSERT_GE(a.ganzes, 0);
        // The whole part is folded into the numerator: 5 6/5 gives 6 + 5 * 5 = 31, and the
        // expected reciprocal is 5/31.
        const int unecht = a.zaehler + a.ganzes * a.nenner;
        ASSERT_TRUE(AntwortPruefen(a, a.nenner, unecht).richtig);
        ASSERT_TRUE(AntwortPruefen(a, GekuerzterZaehler(a.nenner, unecht),
                                   GekuerzterNenner(a.nenner, unecht))
                        .richtig);
        ASSERT_FALSE(AntwortPruefen(a, 0, 0).richtig);
        // The comparison adds 1 for a mixed task and 0 otherwise. The tolerance below allows
        // 46,200 to 49,200 mixed tasks out of 100,000.
        gemischt += a.ganzes != 0;
    }
    // form numbers 1 and 2 of range 4: about 48 % before the redraws
    EXPECT_NEAR(gemischt / double(test::eigenschaftsAufgaben), 0.477, 0.015);
}

} // namespace
} // namespace quorimo::kehrbruch
