/*
 * Checks the exercise that asks for a fraction of a quantity, such as three quarters of 20.
 * Hand-built tasks test the texts, the judging of typed answers and the solution shown after a
 * wrong one. Generated tasks then test the rules that NeueAufgabe has to keep. Answers pass
 * through the same text reader as typed input, so its nine-character limit shows in the results.
 */
#include "exercises/bruchteil.h"

#include "engine/zahlen.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorimo::bruchteil {
namespace {

using test::Text;

Aufgabe AufgabeVon(int zaehler, int nenner, int vielfaches) {
    // The quantity is a multiple of the denominator, so the share is whole: 5 * 4 is 20, and three
    // quarters of it are 5 * 3 = 15.
    return {zaehler, nenner, vielfaches, double(vielfaches) * nenner};
}

TEST(Bruchteil, ThreeQuartersOfTwenty) {
    const Aufgabe a = AufgabeVon(3, 4, 5);
    const Feldtexte texte = Aufgabentexte(a);
    EXPECT_EQ(Text(texte, felder::frage), "Wie viel sind");
    EXPECT_EQ(Text(texte, felder::zaehlerDerAufgabe), "3");
    EXPECT_EQ(Text(texte, felder::nennerDerAufgabe), "4");
    EXPECT_EQ(Text(texte, felder::menge), "von 20?");

    // typed text as the check cycle reads it, nine characters at most
    for (const char* text : {"15", "015", " 15", "15.0", "1.5e1", "15.0000001"}) {
        // "15.0000001" has ten characters; the last is cut off before reading, which leaves
        // exactly 15.
        EXPECT_TRUE(AntwortPruefen(a, AntwortAlsDezimalzahl(text)).richtig) << text;
    }
    // "15.000001" just fits into nine characters and keeps its difference. Empty text reads as 0,
    // "nan" equals no number, and "1e999999" overflows to infinity.
    for (const char* text : {"14", "", "1.5", "15.000001", "-15", "nan", "1e999999"}) {
        EXPECT_FALSE(AntwortPruefen(a, AntwortAlsDezimalzahl(text)).richtig) << text;
    }

    const Pruefung falsch = AntwortPruefen(a, 14);
    EXPECT_EQ(Anteil(a), 15);
    EXPECT_EQ(Text(falsch.loesung, felder::loesungZaehlerDerAufgabe), "3");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungNennerDerAufgabe), "4");
    EXPECT_EQ(Text(falsch.loesung, felder::loesung), "von 20 sind 15.");
}

TEST(Bruchteil, SmallestAndLargestTasks) {
    Aufgabe klein = AufgabeVon(1, 2, 1);
    EXPECT_TRUE(AntwortPruefen(klein, 1).richtig);
    Aufgabe gross = AufgabeVon(9, 10, 10);
    EXPECT_EQ(Text(Aufgabentexte(gross), felder::menge), "von 100?");
    EXPECT_TRUE(AntwortPruefen(gross, 90).richtig);
}

TEST(Bruchteil, RightAnswerEmptiesTheSolution) {
    const Aufgabe a = AufgabeVon(3, 4, 5);
    test::ErwarteLeereLoesung(AntwortPruefen(a, 15), AntwortPruefen(a, 0));
}

TEST(Bruchteil, HeaderAndSeedOneOrder) {
    EXPECT_EQ(Kopfzeile("Lea"), "Lea, berechne folgende Bruchteile!");
    Zufallsgenerator g(1);
    // The quantity follows from the draws: 7 * 9 = 63.
    const Aufgabe a = NeueAufgabe(g);
    EXPECT_EQ(a.zaehler, 1);
    EXPECT_EQ(a.nenner, 9);
    EXPECT_EQ(a.vielfaches, 7);
    EXPECT_EQ(a.menge, 63);
}

TEST(Bruchteil, PropertiesOverManyTasks) {
    Zufallsgenerator g(4716);
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        Aufgabe a = NeueAufgabe(g);
        ASSERT_LT(a.zaehler, a.nenner);
        ASSERT_NE(a.nenner, 1);
        ASSERT_GE(a.zaehler, 1);
        ASSERT_EQ(a.menge, double(a.vielfaches) * a.nenner);
        const double erwartet = double(a.vielfaches) * a.zaehler;
        ASSERT_TRUE(AntwortPruefen(a, erwartet).richtig);
        ASSERT_EQ(Anteil(a), erwartet);
        // The right answer also has to survive being written out and read back, so it must fit the
        // reader's nine characters.
        ASSERT_TRUE(AntwortPruefen(a, AntwortAlsDezimalzahl(GerundetText(erwartet))).richtig);
    }
}

} // namespace
} // namespace quorimo::bruchteil
