/*
 * Checks the exercise in which a fraction is expanded by a factor and one half of the result is
 * missing. The mode of a task decides which half is printed and which the pupil types, and
 * Antwortfeld, GegebenesFeld, Aufgabentexte and AntwortPruefen must agree on it. Hand-built tasks
 * cover both directions and the solution texts; seeded generators cover the order of the draws and
 * the rules for generated tasks.
 */
#include "exercises/erweitern.h"

#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorimo::erweitern {
namespace {

using test::Text;

Aufgabe AufgabeVon(int zaehler, int nenner, int faktor, int modus) {
    // Both expanded halves are stored with the task: 3/4 by 3 gives 9 and 12, and the mode says
    // which of them is asked.
    return {zaehler, nenner, faktor, zaehler * faktor, nenner * faktor, modus};
}

TEST(Erweitern, DenominatorGivenNumeratorTyped) {
    const Aufgabe a = AufgabeVon(3, 4, 3, 1);
    EXPECT_EQ(Antwortfeld(a), felder::zaehler);
    EXPECT_EQ(GegebenesFeld(a), felder::nenner);
    const Feldtexte texte = Aufgabentexte(a);
    EXPECT_EQ(Text(texte, felder::zaehlerDerAufgabe), "3");
    EXPECT_EQ(Text(texte, felder::nennerDerAufgabe), "4");
    EXPECT_EQ(Text(texte, felder::nenner), "12");
    // The asked half must have no entry at all, otherwise the task would print its own answer.
    EXPECT_EQ(TextVon(texte, felder::zaehler), nullptr);
    EXPECT_TRUE(AntwortPruefen(a, 9).richtig);

    const Pruefung falsch = AntwortPruefen(a, 6);
    EXPECT_FALSE(falsch.richtig);
    EXPECT_EQ(Text(falsch.loesung, felder::loesungZaehlerDerAufgabe), "3");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungNennerDerAufgabe), "4");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungGleichheitszeichen), "=");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungErweiterterZaehler), "9");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungErweiterterNenner), "12");
    EXPECT_EQ(Text(falsch.loesung, felder::loesungErweiterungsfaktor), "Faktor: 3");
}

TEST(Erweitern, EveryOtherModeGivesNumeratorAndAsksDenominator) {
    // Only mode 1 asks for the numerator. A draw can land above its range, so with a range of 2 a
    // mode of 3 does turn up and must work like 2.
    for (const int modus : {2, 3, 0, -1}) {
        SCOPED_TRACE(modus);
        const Aufgabe a = AufgabeVon(3, 4, 3, modus);
        EXPECT_EQ(Antwortfeld(a), felder::nenner);
        EXPECT_EQ(GegebenesFeld(a), felder::zaehler);
        EXPECT_EQ(Text(Aufgabentexte(a), felder::zaehler), "9");
        EXPECT_TRUE(AntwortPruefen(a, 12).richtig);
        EXPECT_FALSE(AntwortPruefen(a, 9).richtig);
    }
}

TEST(Erweitern, OnlyTheExactHalfIsRight) {
    const Aufgabe a = AufgabeVon(3, 4, 3, 1);
    // Contains both neighbours of 9, its negative, the unexpanded numerator 3 and the limits of
    // int.
    for (const int eingabe : {0, 3, 6, 8, 10, -9, INT_MIN, INT_MAX, 999999999}) {
        EXPECT_FALSE(AntwortPruefen(a, eingabe).richtig) << eingabe;
    }
    test::ErwarteLeereLoesung(AntwortPruefen(a, 9), AntwortPruefen(a, 0));
}

TEST(Erweitern, HeaderKeepsTheNameAsData) {
    EXPECT_EQ(Kopfzeile("%n"), "%n, erweitere die Brüche passend!");
}

TEST(Erweitern, SeedOneDrawsNumeratorDenominatorFactorThenMode) {
    Zufallsgenerator g(1);
    const Aufgabe a = NeueAufgabe(g);
    EXPECT_EQ(a.zaehler, 6);
    EXPECT_EQ(a.nenner, 2);
    EXPECT_EQ(a.faktor, 8);
    EXPECT_EQ(a.modus, 1);
    EXPECT_EQ(a.ergebnisZaehler, 48);
    EXPECT_EQ(a.ergebnisNenner, 16);
    // Taken from the same generator, so these values also depend on how many numbers the first
    // task used up.
    const Aufgabe b = NeueAufgabe(g);
    EXPECT_EQ(b.zaehler, 5);
    EXPECT_EQ(b.nenner, 3);
    EXPECT_EQ(b.faktor, 9);
    EXPECT_EQ(b.modus, 2);
}

TEST(Erweitern, PropertiesOverManyTasks) {
    Zufallsgenerator g(4712);
    int modusEins = 0;
    for (int i = 0; i < test::eigenschaftsAufgaben; ++i) {
        const Aufgabe a = NeueAufgabe(g);
        ASSERT_NE(a.zaehler, a.nenner);
        ASSERT_NE(a.faktor, 1);
        ASSERT_GE(a.faktor, 2);
        ASSERT_EQ(a.ergebnisZaehler, a.zaehler * a.faktor);
        ASSERT_EQ(a.ergebnisNenner, a.nenner * a.faktor);
        // The same choice as in AntwortPruefen: mode 1 wants the numerator, any other mode the
        // denominator.
        const int erwartet = a.modus == 1 ? a.ergebnisZaehler : a.ergebnisNenner;
        ASSERT_TRUE(AntwortPruefen(a, erwartet).richtig);
        // An empty box reads as 0, so 0 must not be right for any task.
        ASSERT_FALSE(AntwortPruefen(a, 0).richtig);
        modusEins += a.modus == 1;
    }
    // the mode draw uses range 2: value 1 about 44 % of the time
    EXPECT_NEAR(modusEins / double(test::eigenschaftsAufgaben), 0.4365, 0.01);
}

} // namespace
} // namespace quorimo::erweitern
