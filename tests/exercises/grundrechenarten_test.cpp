/*
 * Checks the two exercises on adding, subtracting, multiplying and dividing fractions, one with
 * equal and one with different denominators. They share the task type and the text fields but have
 * their own generator, result and judging functions, so ErgebnisVon and Pruefe pick the right one
 * and a single table serves both. Each row gives a task, its unreduced result, and answers that
 * must be accepted or refused. Seeded generators then check the order of the draws and the rules
 * that keep results from being negative or having a zero denominator.
 */
#include "exercises/grund1.h"
#include "exercises/grund2.h"

#include "engine/bruch.h"
#include "engine/zahlen.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace quorimo::grundrechenarten {
namespace {

using test::Text;

enum class Uebung { gleicherNenner, verschiedeneNenner };

// One task with its verdicts. The operands in aufgabe are listed fraction by fraction, so {plus,
// 5, 9, 7, 9} is 5/9 + 7/9. Answers are pairs of numerator and denominator as typed.
struct Gleichung {
    const char* name;
    Uebung uebung;
    Aufgabe aufgabe;
    // The result before any reduction, compared number by number: 8/4 would not match 2/1 here,
    // although both are accepted as answers.
    Bruch ungekuerzt;
    // A denominator of 0 is what an empty box reads as. It is accepted when the numerator alone is
    // the whole result, so {2, 0} is right for 8/4, but {8, 0} is not.
    std::vector<std::pair<int, int>> richtig;
    std::vector<std::pair<int, int>> falsch;
    const char* ganzeZahl; // text of felder::loesungGanzeZahl after a wrong answer
};

Bruch ErgebnisVon(Uebung uebung, const Aufgabe& a) {
    return uebung == Uebung::gleicherNenner ? grund1::Ergebnis(a) : grund2::Ergebnis(a);
}

Pruefung Pruefe(Uebung uebung, const Aufgabe& a, int ez, int en) {
    return uebung == Uebung::gleicherNenner ? grund1::AntwortPruefen(a, ez, en)
                                            : grund2::AntwortPruefen(a, ez, en);
}

class Gleichungen : public testing::TestWithParam<Gleichung> {};

TEST_P(Gleichungen, ResultAndAcceptedAnswers) {
    const Gleichung& g = GetParam();
    for (const auto& [ez, en] : g.richtig) {
        EXPECT_TRUE(Pruefe(g.uebung, g.aufgabe, ez, en).richtig) << ez << "/" << en;
    }
    EXPECT_EQ(ErgebnisVon(g.uebung, g.aufgabe), g.ungekuerzt);
    for (const auto& [ez, en] : g.falsch) {
        Aufgabe a = g.aufgabe;
        EXPECT_FALSE(Pruefe(g.uebung, a, ez, en).richtig) << ez << "/" << en;
    }
    Aufgabe a = g.aufgabe;
    // The limits of int are wrong for each task in the table and show that extreme input still
    // gives a complete solution.
    const Pruefung p = Pruefe(g.uebung, a, INT_MIN, INT_MAX);
    EXPECT_FALSE(p.richtig);
    // The solution shows the result twice, unreduced and reduced, for example 12/9 and then 4/3.
    // The reduced form is worked out here from the table's result, not taken from the checked
    // solution.
    const Bruch gekuerzt = Primkuerzung(g.ungekuerzt.zaehler, g.ungekuerzt.nenner).ergebnis();
    const Feldtexte erwartet{
        {felder::loesungErsterZaehler, GanzzahlText(a.zaehler1)},
        {felder::loesungErsterNenner, GanzzahlText(a.nenner1)},
        {felder::loesungRechenzeichen, Gezeigt(ZeichenFuer(a.rechenart))},
        {felder::loesungZweiterZaehler, GanzzahlText(a.zaehler2)},
        {felder::loesungZweiterNenner, GanzzahlText(a.nenner2)},
        {felder::loesungGleichheitszeichen, "="},
        {felder::loesungUngekuerzterZaehler, GanzzahlText(g.ungekuerzt.zaehler)},
        {felder::loesungUngekuerzterNenner, GanzzahlText(g.ungekuerzt.nenner)},
        {felder::loesungGleichheitszeichenGekuerzt, "="},
        {felder::loesungGekuerzterZaehler, GanzzahlText(gekuerzt.zaehler)},
        {felder::loesungGekuerzterNenner, GanzzahlText(gekuerzt.nenner)},
        {felder::loesungGanzeZahl, g.ganzeZahl}};
    // Looks up each expected field by its control, so the order of the entries in the solution
    // does not matter.
    for (const Feldtext& t : erwartet) {
        EXPECT_EQ(Text(p.loesung, t.feld), t.text) << "control " << t.feld;
    }
}

// 0 over 0, over 1 and over every denominator up to 99
std::vector<std::pair<int, int>> NullUeberAllem() {
    std::vector<std::pair<int, int>> antworten;
    // 99 is the last denominator accepted with a numerator of 0; the row G1_ZeroDifference expects
    // 0/100 to be refused.
    for (int nenner = 0; nenner <= 99; ++nenner) {
        antworten.emplace_back(0, nenner);
    }
    return antworten;
}

// Short names that keep the table rows readable.
constexpr Uebung g1 = Uebung::gleicherNenner;
constexpr Uebung g2 = Uebung::verschiedeneNenner;

// Unreduced results come from the plain rules without cancelling first: 6/7 divided by 3/7 is 6 *
// 7 over 7 * 3 = 42/21, and 1/4 + 1/6 is 1 * 6 + 1 * 4 over 4 * 6 = 10/24. Many refused answers
// are typical slips: {2, 10} adds tops and bottoms, {18, 49} and {8, 15} multiply where division
// is asked. The whole-number text is filled only where the result is whole, as with 8/4, 4/4 or
// 0/12.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gleichungen,
    testing::Values(
        Gleichung{"G1_FiveNinthsPlusSevenNinths",
                  g1,
                  {plus, 5, 9, 7, 9},
                  {12, 9},
                  {{12, 9}, {4, 3}, {8, 6}, {24, 18}},
                  {{12, 0}, {0, 0}, {12, 18}},
                  ""},
        Gleichung{"G1_WholeSum",
                  g1,
                  {plus, 3, 4, 5, 4},
                  {8, 4},
                  {{8, 4}, {4, 2}, {2, 1}, {2, 0}},
                  {{8, 0}, {2, 2}},
                  "=   2"},
        Gleichung{"G1_ZeroDifference",
                  g1,
                  {minus, 7, 12, 7, 12},
                  {0, 12},
                  NullUeberAllem(),
                  {{1, 0}, {0, 100}},
                  "=   0"},
        Gleichung{"G1_DivisionWithoutCancelling",
                  g1,
                  {geteilt, 6, 7, 3, 7},
                  {42, 21},
                  {{42, 21}, {2, 1}, {2, 0}, {14, 7}},
                  {{18, 49}},
                  "=   2"},
        Gleichung{"G1_Product",
                  g1,
                  {mal, 3, 5, 2, 5},
                  {6, 25},
                  {{6, 25}, {12, 50}},
                  {{6, 5}, {6, 0}},
                  ""},
        Gleichung{"G1_CatchAllIsPlus", g1, {5, 1, 3, 1, 3}, {2, 3}, {{2, 3}, {4, 6}}, {{1, 9}}, ""},
        Gleichung{"G2_QuarterPlusSixth",
                  g2,
                  {plus, 1, 4, 1, 6},
                  {10, 24},
                  {{10, 24}, {5, 12}, {15, 36}},
                  {{2, 10}, {2, 12}},
                  ""},
        Gleichung{"G2_HalfPlusHalf",
                  g2,
                  {plus, 1, 2, 1, 2},
                  {4, 4},
                  {{4, 4}, {2, 2}, {1, 1}, {1, 0}},
                  {{2, 4}},
                  "=   1"},
        Gleichung{"G2_Difference",
                  g2,
                  {minus, 3, 4, 1, 2},
                  {2, 8},
                  {{2, 8}, {1, 4}, {3, 12}},
                  {{2, 2}},
                  ""},
        Gleichung{"G2_ZeroDifference",
                  g2,
                  {minus, 2, 4, 1, 2},
                  {0, 8},
                  NullUeberAllem(),
                  {{1, 1}},
                  "=   0"},
        Gleichung{"G2_Product",
                  g2,
                  {mal, 2, 3, 3, 4},
                  {6, 12},
                  {{6, 12}, {3, 6}, {1, 2}, {2, 4}},
                  {{5, 7}},
                  ""},
        Gleichung{
            "G2_Quotient", g2, {geteilt, 2, 3, 4, 5}, {10, 12}, {{10, 12}, {5, 6}}, {{8, 15}}, ""}),
    [](const testing::TestParamInfo<Gleichung>& info) { return info.param.name; });

// Numbers outside 1 to 4 count as plus. A random draw can come out above its range, so 5 needs a
// sign that matches the way it is calculated.
TEST(Grundrechenarten, OperatorTexts) {
    EXPECT_EQ(Gezeigt(ZeichenFuer(1)), "+");
    EXPECT_EQ(Gezeigt(ZeichenFuer(2)), "-");
    EXPECT_EQ(Gezeigt(ZeichenFuer(3)), "*");
    EXPECT_EQ(Gezeigt(ZeichenFuer(4)), "/");
    EXPECT_EQ(Gezeigt(ZeichenFuer(5)), "+");
    EXPECT_EQ(Gezeigt(ZeichenFuer(0)), "+");
}

TEST(Grundrechenarten, TaskTextsAndHeaders) {
    const Feldtexte texte = Aufgabentexte({minus, 7, 12, 3, 12});
    EXPECT_EQ(Text(texte, felder::rechenzeichen), "-");
    EXPECT_EQ(Text(texte, felder::ersterZaehler), "7");
    EXPECT_EQ(Text(texte, felder::zweiterZaehler), "3");
    EXPECT_EQ(Text(texte, felder::ersterNenner), "12");
    EXPECT_EQ(Text(texte, felder::zweiterNenner), "12");
    // Only the exercise with equal denominators asks pupils not to reduce, yet its table rows
    // accept reduced answers such as 4/3 for 12/9.
    EXPECT_EQ(grund1::Kopfzeile("Mia"),
              "Mia, berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen.");
    EXPECT_EQ(grund2::Kopfzeile("Mia"), "Mia, berechne das Ergebnis der Gleichungen!");
}

TEST(Grundrechenarten, RightAnswerEmptiesTheSolution) {
    Aufgabe a{plus, 3, 4, 5, 4};
    Aufgabe b = a;
    // 3/4 + 5/4 is 2, so 2 with an empty denominator is right and 3 is wrong.
    test::ErwarteLeereLoesung(grund1::AntwortPruefen(a, 2, 0), grund1::AntwortPruefen(b, 3, 0));
}

// One denominator is drawn and used for both fractions, which is why nenner1 and nenner2 agree.
TEST(Grund1, SeedOneDrawsOperatorThenNumeratorsThenDenominator) {
    Zufallsgenerator g(1);
    const Aufgabe a = grund1::NeueAufgabe(g);
    EXPECT_EQ(a.rechenart, mal);
    EXPECT_EQ(a.zaehler1, 5);
    EXPECT_EQ(a.zaehler2, 3);
    EXPECT_EQ(a.nenner1, 9);
    EXPECT_EQ(a.nenner2, 9);
    // Continues the same sequence, so a draw too many or too few in the first task would shift
    // these values.
    const Aufgabe b = grund1::NeueAufgabe(g);
    EXPECT_EQ(b.rechenart, geteilt);
    EXPECT_EQ(b.zaehler1, 8);
    EXPECT_EQ(b.zaehler2, 1);
    EXPECT_EQ(b.nenner1, 9);
}

TEST(Grund2, SeedOneDrawsOperatorThenBothNumeratorsThenBothDenominators) {
    Zufallsgenerator g(1);
    const Aufgabe a = grund2::NeueAufgabe(g);
    EXPECT_EQ(a.rechenart, mal);
    // The numerators 2 and 8 are drawn before the denominators 6 and 5, so the task reads 2/6 *
    // 8/5.
    EXPECT_EQ(a.zaehler1, 2);
    EXPECT_EQ(a.zaehler2, 8);
    EXPECT_EQ(a.nenner1, 6);
    EXPECT_EQ(a.nenner2, 5);
}

// The answer each task expects, typed as the pupil would.
void PruefeErwarteteAntworten(Uebung uebung, Aufgabe a) {
    // An ASSERT in this helper ends only the helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that their loops stop at the first bad task too.
    const auto [ez, en] = ErgebnisVon(uebung, a);
    ASSERT_GE(en, 1);
    ASSERT_GE(ez, 0);
    ASSERT_TRUE(Pruefe(uebung, a, ez, en).richtig);
    // The same value in lowest terms has to pass as well, whatever the exercise's header says
    // about reducing.
    ASSERT_TRUE(Pruefe(uebung, a, GekuerzterZaehler(ez, en), GekuerzterNenner(ez, en)).richtig);
}

TEST(Grund1, PropertiesOverManyTasks) {
    Zufallsgenerator g(4714);
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        const Aufgabe a = grund1::NeueAufgabe(g);
        // With equal denominators this order keeps differences from going below 0. Equal
        // numerators are allowed and give exactly 0.
        ASSERT_LE(a.zaehler2, a.zaehler1);
        ASSERT_EQ(a.nenner2, a.nenner1);
        ASSERT_GE(a.zaehler2, 1);
        ASSERT_GE(a.nenner1, 1);
        ASSERT_NO_FATAL_FAILURE(PruefeErwarteteAntworten(g1, a));
    }
}

TEST(Grund2, PropertiesOverManyTasks) {
    Zufallsgenerator g(4715);
    int gleicheNenner = 0;
    int ohneMinus = 0;
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        const Aufgabe a = grund2::NeueAufgabe(g);
        if (a.rechenart == minus) {
            // Subtraction tasks need different denominators and a first fraction at least as large
            // as the second. Cross-multiplying avoids rounding: for 3/4 - 1/2 it compares 3 * 2 =
            // 6 with 1 * 4 = 4.
            ASSERT_NE(a.nenner1, a.nenner2);
            // a/c >= b/d, compared exactly
            ASSERT_GE(static_cast<long long>(a.zaehler1) * a.nenner2,
                      static_cast<long long>(a.zaehler2) * a.nenner1);
        } else {
            // For the other operators equal denominators may occur, but then the first numerator
            // must not be the smaller one.
            ASSERT_FALSE(a.zaehler1 < a.zaehler2 && a.nenner1 == a.nenner2);
            // Subtraction is left out of this count because its denominators cannot be equal and
            // would pull the share below the expected 6 %.
            ++ohneMinus;
            gleicheNenner += a.nenner1 == a.nenner2;
        }
        ASSERT_NO_FATAL_FAILURE(PruefeErwarteteAntworten(g2, a));
    }
    // equal denominators in about 6 % of the other operators' tasks
    EXPECT_NEAR(gleicheNenner / double(ohneMinus), 0.06, 0.015);
}

} // namespace
} // namespace quorimo::grundrechenarten
