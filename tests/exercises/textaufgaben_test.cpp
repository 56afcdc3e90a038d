/*
 * Tests the word problems, in which a numbered sentence tells the pupil how to combine two
 * fractions and sometimes an extra number k. JedeZeile goes through the sentences with one fixed
 * set of numbers and checks wording, unreduced result and verdict together. Textaufgabe then looks
 * at a few tasks closely: which typed pairs are accepted and what the complete solution says. The
 * remaining tests cover sentence building, screen texts and task drawing. A sentence number
 * selects both text and arithmetic, so the two have to change together.
 */
#include "exercises/textaufgaben.h"

#include "engine/bruch.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace quorimo::textaufgaben {
namespace {

using test::Text;

// Builds the task a/b and c/d. The default k = 1 is for sentences that do not use the extra
// number.
Aufgabe AufgabeVon(int satz, int a, int b, int c, int d, int k = 1) {
    Aufgabe x;
    x.zaehler1 = a;
    x.nenner1 = b;
    x.zaehler2 = c;
    x.nenner2 = d;
    x.satzNummer = satz;
    x.zahl = k;
    return x;
}

// Every row with a, b, c, d = 1, 2, 3, 4 and k = 2, worked by hand from its
// sentence. These numbers give each row a pair of its own, except rows 14/15
// and 16/17, whose formulas are equal: their sentences tell them apart.
struct Zeilenfall {
    int satz;
    // The result as the sentence yields it, before reducing. It is compared as a pair, so 3/1
    // would not do for {6, 2}.
    Bruch pq;
    const char* satzText;
};

class JedeZeile : public testing::TestWithParam<Zeilenfall> {};

TEST_P(JedeZeile, SentenceAndUnreducedResult) {
    const Zeilenfall& z = GetParam();
    const Aufgabe a = AufgabeVon(z.satz, 1, 2, 3, 4, 2);
    EXPECT_EQ(Ergebnis(a), z.pq);
    // The sentence is checked twice, once straight from Satz and once as the text of the
    // instruction control, so a display that used another row or another k would fail.
    EXPECT_EQ(Satz(z.satz, 2), z.satzText);
    EXPECT_EQ(Text(Aufgabentexte(a), felder::anweisung), z.satzText);
    // The unreduced pair has to count as a right answer, unlike in the reducing exercise.
    EXPECT_TRUE(AntwortPruefen(a, z.pq.zaehler, z.pq.nenner).richtig);
}

// The fractions are 1/2 and 3/4. Row 1 is (2 + 4) * 1 over 2 = 6/2. Row 9 adds 2/1 and 4/3 to (6 +
// 4)/3 = 10/3, and row 11 divides them to 6/4. Sums use the product of the denominators, not the
// smallest common one: row 12 is 2/2 + 3/4 = (8 + 6)/8 = 14/8. Rows 14 and 15 agree because adding
// 2 to either fraction gives the same total, 26/8.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, JedeZeile,
    testing::Values(
        Zeilenfall{1,
                   {6, 2},
                   "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten "
                   "Bruch."},
        Zeilenfall{2,
                   {18, 4},
                   "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten "
                   "Bruch."},
        Zeilenfall{3,
                   {4, 2},
                   "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem ersten "
                   "Bruch."},
        Zeilenfall{4,
                   {12, 4},
                   "Addiere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten "
                   "Bruch."},
        Zeilenfall{5,
                   {8, 2},
                   "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem "
                   "ersten Bruch."},
        Zeilenfall{6,
                   {24, 4},
                   "Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem "
                   "zweiten Bruch."},
        Zeilenfall{7,
                   {3, 2},
                   "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem "
                   "ersten Bruch."},
        Zeilenfall{8,
                   {9, 4},
                   "Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem "
                   "zweiten Bruch."},
        Zeilenfall{9,
                   {10, 3},
                   "Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche "
                   "miteinander."},
        Zeilenfall{10,
                   {8, 3},
                   "Bilde jeweils den Kehrbruch und multipliziere dann die beiden (neuen) "
                   "Brüche miteinander."},
        Zeilenfall{11,
                   {6, 4},
                   "Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche."},
        Zeilenfall{12,
                   {14, 8},
                   "Multipliziere den ersten Bruch mit 2 und addiere dann das Ergebnis zum "
                   "zweiten Bruch."},
        Zeilenfall{13,
                   {16, 8},
                   "Multipliziere den zweiten Bruch mit 2 und addiere dann das Ergebnis zum "
                   "ersten Bruch."},
        Zeilenfall{14,
                   {26, 8},
                   "Addiere zum ersten Bruch 2 und addiere dann das Ergebnis zum zweiten "
                   "Bruch."},
        Zeilenfall{15,
                   {26, 8},
                   "Addiere zum zweiten Bruch 2 und addiere dann das Ergebnis zum ersten "
                   "Bruch."},
        Zeilenfall{16,
                   {6, 8},
                   "Multipliziere den ersten Bruch mit 2 und multipliziere dann das Ergebnis "
                   "mit dem zweiten Bruch."},
        Zeilenfall{17,
                   {6, 8},
                   "Multipliziere den zweiten Bruch mit 2 und multipliziere dann das Ergebnis "
                   "mit dem ersten Bruch."},
        Zeilenfall{18,
                   {15, 8},
                   "Addiere zum ersten Bruch 2 und multipliziere dann das Ergebnis mit dem "
                   "zweiten Bruch."},
        Zeilenfall{19,
                   {11, 8},
                   "Addiere zum zweiten Bruch 2 und multipliziere dann das Ergebnis mit dem "
                   "ersten Bruch."},
        // numbers outside 1 to 19 select row 1, text and arithmetic
        Zeilenfall{20,
                   {6, 2},
                   "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten "
                   "Bruch."},
        Zeilenfall{0,
                   {6, 2},
                   "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten "
                   "Bruch."},
        Zeilenfall{INT_MIN,
                   {6, 2},
                   "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten "
                   "Bruch."}),
    [](const testing::TestParamInfo<Zeilenfall>& info) {
        // INT_MIN gets a name of its own because its digits would bring a minus sign into the test
        // name, which GoogleTest does not allow.
        const int satz = info.param.satz;
        return satz == INT_MIN ? std::string("ZeileIntMin") : "Zeile" + std::to_string(satz);
    });

struct Fall {
    const char* name;
    Aufgabe aufgabe;
    // Typed pairs that must be accepted, numerator first; a second number of 0 means the
    // denominator was left empty.
    std::vector<std::pair<int, int>> richtig;
    std::vector<std::pair<int, int>> falsch;
    // The full solution expected after a wrong answer. It is compared as a whole, so an extra or
    // missing control fails, unlike in the reciprocal test, which looks up single controls.
    Feldtexte loesung;
};

class Textaufgabe : public testing::TestWithParam<Fall> {};

TEST_P(Textaufgabe, AcceptedAnswersAndSolution) {
    const Fall& f = GetParam();
    for (const auto& [t, u] : f.richtig) {
        EXPECT_TRUE(AntwortPruefen(f.aufgabe, t, u).richtig) << t << "/" << u;
    }
    for (const auto& [t, u] : f.falsch) {
        EXPECT_FALSE(AntwortPruefen(f.aufgabe, t, u).richtig) << t << "/" << u;
    }
    // 0 and 0, two empty fields, must be wrong for any row, which makes the check fill in the
    // solution.
    const Pruefung p = AntwortPruefen(f.aufgabe, 0, 0);
    EXPECT_FALSE(p.richtig);
    EXPECT_EQ(p.loesung, f.loesung);
}

// Row 1 with 2/3 and 1/6 is (3 + 6) * 2 over 3 = 18/3 = 6. The 6 may stand without a denominator,
// but 18 may not, since that shortcut is for the finished whole number. Row 11 is 3/2 divided by
// 5/4 = 12/10, reduced 6/5. There 594/495, the reduced pair times 99, is accepted and 600/500,
// times 100, is refused; row 12 shows the same limit with 198/297 and 200/300. Negative pairs are
// refused even when the value fits.
INSTANTIATE_TEST_SUITE_P(Faelle, Textaufgabe,
                         testing::Values(Fall{"Row1Whole",
                                              AufgabeVon(1, 2, 3, 1, 6),
                                              {{18, 3}, {6, 1}, {12, 2}, {6, 0}},
                                              {{6, 2}, {18, 0}},
                                              {{felder::loesungUngekuerzterZaehler, "18"},
                                               {felder::loesungUngekuerzterNenner, "3"},
                                               {felder::loesungGleichheitszeichen, "="},
                                               {felder::loesungGekuerzterZaehler, "6"},
                                               {felder::loesungGekuerzterNenner, "1"},
                                               {felder::loesungGanzeZahl, "=   6"}}},
                                         Fall{"Row9WholeWithEmptyDenominator",
                                              AufgabeVon(9, 1, 2, 1, 4),
                                              {{6, 0}, {6, 1}},
                                              {{1, 6}},
                                              {{felder::loesungUngekuerzterZaehler, "6"},
                                               {felder::loesungUngekuerzterNenner, "1"},
                                               {felder::loesungGleichheitszeichen, "="},
                                               {felder::loesungGekuerzterZaehler, "6"},
                                               {felder::loesungGekuerzterNenner, "1"},
                                               {felder::loesungGanzeZahl, "=   6"}}},
                                         Fall{"Row11Quotient",
                                              AufgabeVon(11, 2, 3, 4, 5),
                                              {{12, 10}, {6, 5}, {24, 20}, {594, 495}},
                                              {{600, 500}, {6, 0}},
                                              {{felder::loesungUngekuerzterZaehler, "12"},
                                               {felder::loesungUngekuerzterNenner, "10"},
                                               {felder::loesungGleichheitszeichen, "="},
                                               {felder::loesungGekuerzterZaehler, "6"},
                                               {felder::loesungGekuerzterNenner, "5"},
                                               {felder::loesungGanzeZahl, ""}}},
                                         Fall{"Row12WithK",
                                              AufgabeVon(12, 1, 3, 2, 6, 1),
                                              {{12, 18}, {6, 9}, {2, 3}, {4, 6}, {198, 297}},
                                              {{200, 300}, {-2, -3}},
                                              {{felder::loesungUngekuerzterZaehler, "12"},
                                               {felder::loesungUngekuerzterNenner, "18"},
                                               {felder::loesungGleichheitszeichen, "="},
                                               {felder::loesungGekuerzterZaehler, "2"},
                                               {felder::loesungGekuerzterNenner, "3"},
                                               {felder::loesungGanzeZahl, ""}}},
                                         Fall{"Row10Irreducible",
                                              AufgabeVon(10, 5, 3, 1, 2),
                                              {{6, 5}, {12, 10}},
                                              {{5, 6}, {INT_MAX, INT_MIN}},
                                              {{felder::loesungUngekuerzterZaehler, "6"},
                                               {felder::loesungUngekuerzterNenner, "5"},
                                               {felder::loesungGleichheitszeichen, "="},
                                               {felder::loesungGekuerzterZaehler, "6"},
                                               {felder::loesungGekuerzterNenner, "5"},
                                               {felder::loesungGanzeZahl, ""}}}),
                         [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

TEST(Textaufgaben, SentencesInsertKOnlyWhereTheyHaveOne) {
    // Row 1 has no place for k, so the 4 must not appear anywhere.
    EXPECT_EQ(Satz(1, 4),
              "Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch.");
    EXPECT_EQ(Satz(12, 3), "Multipliziere den ersten Bruch mit 3 und addiere dann das Ergebnis "
                           "zum zweiten Bruch.");
    EXPECT_EQ(Satz(19, 5), "Addiere zum zweiten Bruch 5 und multipliziere dann das Ergebnis mit "
                           "dem ersten Bruch.");
    // Numbers past the last row or below the first fall back to row 1, and they do so without
    // disturbing k.
    EXPECT_EQ(Satz(20, 5), Satz(1, 5));
    EXPECT_EQ(Satz(-7, 5), Satz(1, 5));
    for (int s = 1; s <= anzahlSaetze; ++s) {
        // A percent sign left in the text would mean that a placeholder was not replaced by the
        // number.
        EXPECT_EQ(Satz(s, 2).find('%'), std::string::npos) << s;
    }
}

TEST(Textaufgaben, TaskTextsAndHeader) {
    const Feldtexte texte = Aufgabentexte(AufgabeVon(14, 2, 3, 4, 5, 2));
    EXPECT_EQ(Text(texte, felder::ersterZaehler), "2");
    EXPECT_EQ(Text(texte, felder::ersterNenner), "3");
    EXPECT_EQ(Text(texte, felder::zweiterZaehler), "4");
    EXPECT_EQ(Text(texte, felder::zweiterNenner), "5");
    // The control must carry the sentence for this task's own row and k. The wording itself is
    // pinned by the table above.
    EXPECT_EQ(Text(texte, felder::anweisung), Satz(14, 2));
    // A name that looks like a format specifier has to appear literally in the heading.
    EXPECT_EQ(Kopfzeile("%s"), "%s, berechne das Ergebnis der Aufgaben!");
}

TEST(Textaufgaben, RightAnswerEmptiesTheSolution) {
    Aufgabe a = AufgabeVon(1, 2, 3, 1, 6);
    Aufgabe b = a;
    // The result is 18/3 = 6, so 6 without a denominator is right and 5 is wrong. Both answers are
    // given to equal tasks, which makes the filled and the emptied controls comparable.
    test::ErwarteLeereLoesung(AntwortPruefen(a, 6, 0), AntwortPruefen(b, 5, 0));
}

// In the letters of AufgabeVon, a and c are the numerators and b and d the denominators. Read in
// the order of the test name, the draws are 4, 1, 5, 4, then 9 for the sentence and 2 for k.
// Swapping two draws would change the tasks that a seed gives.
TEST(Textaufgaben, SeedOneDrawsACBDThenSentenceThenK) {
    Zufallsgenerator g(1);
    const Aufgabe a = NeueAufgabe(g);
    EXPECT_EQ(a.zaehler1, 4);
    EXPECT_EQ(a.nenner1, 5);
    EXPECT_EQ(a.zaehler2, 1);
    EXPECT_EQ(a.nenner2, 4);
    EXPECT_EQ(a.satzNummer, 9);
    EXPECT_EQ(a.zahl, 2);
}

TEST(Textaufgaben, EveryTaskMakesSixDraws) {
    Zufallsgenerator mitAufgabe(99);
    Zufallsgenerator ohne(99);
    // The task is thrown away; what counts is how far the generator has moved.
    NeueAufgabe(mitAufgabe);
    // Four fraction parts up to 6, a sentence up to 19 and a k up to 5. The second generator makes
    // these draws by hand.
    for (const int bereich : {6, 6, 6, 6, 19, 5}) {
        Zufallszahl(ohne, bereich);
    }
    // If both generators made the same number of draws, their next raw values agree. An additional
    // or skipped draw in NeueAufgabe would put them out of step.
    EXPECT_EQ(mitAufgabe.Ziehen(), ohne.Ziehen());
}

TEST(Textaufgaben, PropertiesOverManyTasks) {
    Zufallsgenerator g(4717);
    int groesstesP = 0;
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        Aufgabe a = NeueAufgabe(g);
        const auto [p, q] = Ergebnis(a);
        ASSERT_GE(p, 1);
        ASSERT_GE(q, 1);
        ASSERT_TRUE(AntwortPruefen(a, p, q).richtig);
        // The reduced form has to be accepted alongside the unreduced one, whatever sentence was
        // drawn.
        ASSERT_TRUE(AntwortPruefen(a, GekuerzterZaehler(p, q), GekuerzterNenner(p, q)).richtig);
        // The ceilings below hold only while the fraction parts stay within 6 and k within 5, so
        // tasks beyond that are left out of the size check.
        const bool grenzenGehalten =
            a.zaehler1 <= 6 && a.nenner1 <= 6 && a.zaehler2 <= 6 && a.nenner2 <= 6 && a.zahl <= 5;
        if (grenzenGehalten) {
            // Rows 14 and 15 reach the largest numerator. With every part 6 and k = 5, row 14
            // first gives (6 + 5 * 6)/6 = 36/6, and adding 6/6 over the common 36 makes 36 * 6 + 6
            // * 6 = 252.
            ASSERT_LE(p, 252);
            // The largest denominator is a product of two fraction parts, 6 * 6 = 36.
            ASSERT_LE(q, 36);
            groesstesP = std::max(groesstesP, p);
        }
    }
    // Shows that the size check was not skipped throughout: groesstesP starts at 0 and grows only
    // for tasks within the limits, so it can pass 100 only if large results were really looked at.
    EXPECT_GT(groesstesP, 100);
}

} // namespace
} // namespace quorimo::textaufgaben
