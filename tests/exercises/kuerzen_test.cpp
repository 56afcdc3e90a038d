/*
 * Tests the exercise in which a fraction is reduced as far as possible. AntwortPruefen judges a
 * typed pair against a task and, after a wrong answer, supplies the task, the reduced pair, the
 * cancelled prime factors and possibly a whole number as solution texts. Two tables cover verdicts
 * and solution lines; the single tests cover repeated checks, screen texts and the drawing of
 * tasks from seeded generators. Unlike the reciprocal exercise, equal value is not enough for a
 * right answer.
 */
#include "exercises/kuerzen.h"

#include "engine/bruch.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorimo::kuerzen {
namespace {

using test::Text;

Aufgabe AufgabeVon(int zaehler, int nenner) {
    return {zaehler, nenner};
}

struct Antwort {
    const char* name;
    int zaehler, nenner; // task
    int ez, en;          // typed
    bool richtig;
};

class KuerzenUrteil : public testing::TestWithParam<Antwort> {};

TEST_P(KuerzenUrteil, OnlyTheFullyReducedFormIsRight) {
    const Antwort& a = GetParam();
    Aufgabe aufgabe = AufgabeVon(a.zaehler, a.nenner);
    EXPECT_EQ(AntwortPruefen(aufgabe, a.ez, a.en).richtig, a.richtig);
}

// 12/18 shares the factor 6, so 2/3 is right and 4/6 is refused despite its equal value. 15/3 is
// the whole number 5, for which the denominator may be left empty (0) or typed as 1, but not as 7.
// 3/2 has nothing to cancel, so typing the task back is right. -2/-3 has the value of 2/3 and is
// refused all the same.
INSTANTIATE_TEST_SUITE_P(Faelle, KuerzenUrteil,
                         testing::Values(Antwort{"Reduced", 12, 18, 2, 3, true},
                                         Antwort{"EquivalentButUnreduced", 12, 18, 4, 6, false},
                                         Antwort{"TaskItself", 12, 18, 12, 18, false},
                                         Antwort{"WholeWithEmptyDenominator", 15, 3, 5, 0, true},
                                         Antwort{"WholeOverOne", 15, 3, 5, 1, true},
                                         Antwort{"WholeOverSeven", 15, 3, 5, 7, false},
                                         Antwort{"TwentyForty", 20, 40, 1, 2, true},
                                         Antwort{"AlreadyLowest", 3, 2, 3, 2, true},
                                         Antwort{"BothEmpty", 12, 18, 0, 0, false},
                                         Antwort{"IntLimits", 12, 18, INT_MIN, INT_MAX, false},
                                         Antwort{"NegativeReduced", 12, 18, -2, -3, false}),
                         [](const testing::TestParamInfo<Antwort>& info) {
                             return info.param.name;
                         });

TEST(Kuerzen, WrongAnswerShowsTaskReducedPairAndPrimes) {
    Aufgabe aufgabe = AufgabeVon(12, 18);
    // 4/6 has the right value but is not fully reduced, so it counts as wrong and brings up the
    // solution.
    const Pruefung p = AntwortPruefen(aufgabe, 4, 6);
    EXPECT_EQ(Text(p.loesung, felder::loesungZaehlerDerAufgabe), "12");
    EXPECT_EQ(Text(p.loesung, felder::loesungNennerDerAufgabe), "18");
    EXPECT_EQ(Text(p.loesung, felder::loesungGleichheitszeichen), "=");
    EXPECT_EQ(Text(p.loesung, felder::loesungGekuerzterZaehler), "2");
    EXPECT_EQ(Text(p.loesung, felder::loesungGekuerzterNenner), "3");
    EXPECT_EQ(Text(p.loesung, felder::loesungGanzeZahl), "");
    // 12 and 18 share 6 = 2 * 3, listed as primes with two spaces before each.
    EXPECT_EQ(Text(p.loesung, felder::loesungKuerzungsfaktoren), "Faktor(en):  2  3");
    EXPECT_EQ(Ergebnis(aufgabe), (Bruch{2, 3}));
}

struct Loesung {
    int zaehler, nenner;
    const char* faktoren;
    const char* ganzeZahl;
};

class KuerzenLoesung : public testing::TestWithParam<Loesung> {};

TEST_P(KuerzenLoesung, FactorLineAndWholeNumber) {
    const Loesung& l = GetParam();
    Aufgabe aufgabe = AufgabeVon(l.zaehler, l.nenner);
    const Pruefung p = AntwortPruefen(aufgabe, 0, 0);
    EXPECT_EQ(Text(p.loesung, felder::loesungKuerzungsfaktoren), l.faktoren);
    EXPECT_EQ(Text(p.loesung, felder::loesungGanzeZahl), l.ganzeZahl);
}

// 20/40 shares 20, and the prime 2 appears twice because it divides out twice. 3/2 keeps the label
// with no factor and no trailing space. 94/47 shares the prime 47, as large as the denominator
// itself, so a factor search must reach that far.
INSTANTIATE_TEST_SUITE_P(Faelle, KuerzenLoesung,
                         testing::Values(Loesung{15, 3, "Faktor(en):  3", "=   5"},
                                         Loesung{20, 40, "Faktor(en):  2  2  5", ""},
                                         Loesung{3, 2, "Faktor(en):", ""},
                                         Loesung{94, 47, "Faktor(en):  47", "=   2"}),
                         [](const testing::TestParamInfo<Loesung>& info) {
                             // Numerator and denominator form the name, as in Aufgabe15_3, so two
                             // rows with the same fraction would clash.
                             return "Aufgabe" + std::to_string(info.param.zaehler) + "_" +
                                    std::to_string(info.param.nenner);
                         });

TEST(Kuerzen, RightAnswerEmptiesTheSolution) {
    Aufgabe a = AufgabeVon(15, 3);
    Aufgabe b = a;
    test::ErwarteLeereLoesung(AntwortPruefen(a, 5, 0), AntwortPruefen(b, 4, 0));
}

TEST(Kuerzen, CheckingTheSameTaskTwiceGivesTheSameSolution) {
    Aufgabe aufgabe = AufgabeVon(12, 18);
    const Pruefung erste = AntwortPruefen(aufgabe, 0, 0);
    const Pruefung zweite = AntwortPruefen(aufgabe, 0, 0);
    // Compares the complete solutions, so a check that left traces in the task, such as a reduced
    // numerator, would show up here.
    EXPECT_EQ(erste.loesung, zweite.loesung);
}

TEST(Kuerzen, TaskTextsAndHeader) {
    const Feldtexte texte = Aufgabentexte(AufgabeVon(12, 18));
    EXPECT_EQ(Text(texte, felder::zaehlerDerAufgabe), "12");
    EXPECT_EQ(Text(texte, felder::nennerDerAufgabe), "18");
    // The name is plain text: its percent signs must come out unchanged, as they would not if the
    // name were used as a printf format.
    EXPECT_EQ(Kopfzeile("%s %n Anna"), "%s %n Anna, kürze die Brüche so weit wie möglich!");
}

TEST(Kuerzen, SeedOneDrawsInTheOrderFactorDenominatorNumerator) {
    Zufallsgenerator g(1);
    const Aufgabe erste = NeueAufgabe(g);
    // Numerator and denominator are the drawn numbers times the common factor: 12 * 4 = 48 and 12
    // * 1 = 12. Drawing in another order would give other tasks for the same seed.
    EXPECT_EQ(erste.zaehler, 48); // f = 12, b = 1, c = 4
    EXPECT_EQ(erste.nenner, 12);
    const Aufgabe zweite = NeueAufgabe(g);
    EXPECT_EQ(zweite.zaehler, 12);
    EXPECT_EQ(zweite.nenner, 15);
}

TEST(Kuerzen, PropertiesOverManyTasks) {
    Zufallsgenerator g(4711);
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        Aufgabe a = NeueAufgabe(g);
        ASSERT_NE(a.zaehler, a.nenner);
        ASSERT_GE(a.zaehler, 1);
        ASSERT_GE(a.nenner, 1);
        // The reduced pair computed here serves as the typed answer. For a whole number gn is 1,
        // the spelled-out form that the table accepts too.
        const int gz = GekuerzterZaehler(a.zaehler, a.nenner);
        const int gn = GekuerzterNenner(a.zaehler, a.nenner);
        ASSERT_TRUE(AntwortPruefen(a, gz, gn).richtig) << a.zaehler << "/" << a.nenner;
        // If the numerator did not shrink, there was nothing to cancel, and the task typed back is
        // the right answer, as with 3/2.
        if (gz != a.zaehler) {
            // an unreduced task typed back is wrong
            ASSERT_FALSE(AntwortPruefen(a, a.zaehler, a.nenner).richtig);
        }
    }
}

} // namespace
} // namespace quorimo::kuerzen
