/*
 * Checks which rule page RegelseiteFuer picks for a task of each exercise. Exercises with one rule
 * are tested with a drawn task, the four operations and the word problems with tables of expected
 * pages. For those last two, further tests work the page out from the text on screen, through
 * SeiteDesZeichens and SeiteDesLetztenVerbs, and compare. That ties the page offered to what the
 * pupil reads, not just to the number stored in the task.
 */
#include "exercises/regelseite.h"

#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace quorimo {
namespace {

// Tasks drawn from this many seeds.
constexpr std::uint32_t saaten = 2'000;

TEST(Regelseite, ExercisesOfOneRuleGetItsPage) {
    struct Fall {
        const char* name;
        // Wraps drawing and lookup in one call, because the exercises have task types of their own
        // and could not otherwise share a table.
        std::function<Regelseite(Zufallsgenerator&)> seiteDerNeuenAufgabe;
        Regelseite seite;
    };
    const Fall faelle[] = {
        {"Kuerzen", [](Zufallsgenerator& g) { return RegelseiteFuer(kuerzen::NeueAufgabe(g)); },
         kuerzenErweiternSeite},
        {"Erweitern", [](Zufallsgenerator& g) { return RegelseiteFuer(erweitern::NeueAufgabe(g)); },
         kuerzenErweiternSeite},
        {"Kehrbruch", [](Zufallsgenerator& g) { return RegelseiteFuer(kehrbruch::NeueAufgabe(g)); },
         divisionSeite},
        {"Bruchteil", [](Zufallsgenerator& g) { return RegelseiteFuer(bruchteil::NeueAufgabe(g)); },
         multiplikationSeite},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zufallsgenerator g(7);
        EXPECT_EQ(fall.seiteDerNeuenAufgabe(g), fall.seite);
    }
}

TEST(Regelseite, FourOperationsByTheirOperator) {
    struct Fall {
        int rechenart;
        Regelseite seite;
    };
    const Fall faelle[] = {
        {grundrechenarten::plus, additionSubtraktionSeite},
        {grundrechenarten::minus, additionSubtraktionSeite},
        {grundrechenarten::mal, multiplikationSeite},
        {grundrechenarten::geteilt, divisionSeite},
        // shown as "+", so explained as one
        {0, additionSubtraktionSeite},
        {5, additionSubtraktionSeite},
        {INT_MIN, additionSubtraktionSeite},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.rechenart);
        grundrechenarten::Aufgabe a;
        // Nothing else is set, since the operator alone has to decide the page. Numbers that name
        // no operator must give a page too.
        a.rechenart = fall.rechenart;
        EXPECT_EQ(RegelseiteFuer(a), fall.seite);
    }
}

// The page that the operator on screen calls for.
Regelseite SeiteDesZeichens(const std::string& zeichen) {
    if (zeichen == "*") {
        return multiplikationSeite;
    }
    if (zeichen == "/") {
        return divisionSeite;
    }
    // An unknown sign is recorded as a failure, but the function still returns a page: ASSERT
    // macros cannot be used where a value is returned.
    EXPECT_TRUE(zeichen == "+" || zeichen == "-") << zeichen;
    return additionSubtraktionSeite;
}

TEST(Regelseite, FourOperationsFollowTheOperatorOnScreen) {
    // Both exercises draw the same task type, so one loop checks them against the same display
    // function.
    const std::function<grundrechenarten::Aufgabe(Zufallsgenerator&)> arten[] = {
        grund1::NeueAufgabe, grund2::NeueAufgabe};
    for (const auto& neueAufgabe : arten) {
        for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
            // A fresh generator per seed means that a reported seed reproduces the failing task on
            // its own.
            Zufallsgenerator g(saat);
            const grundrechenarten::Aufgabe a = neueAufgabe(g);
            const std::string zeichen = test::Text(grundrechenarten::Aufgabentexte(a),
                                                   grundrechenarten::felder::rechenzeichen);
            ASSERT_EQ(RegelseiteFuer(a), SeiteDesZeichens(zeichen)) << "seed " << saat;
        }
    }
}

TEST(Regelseite, WordProblemsByTheirSentence) {
    struct Fall {
        int satz;
        Regelseite seite;
    };
    // The last operation decides, not the first: rows 1 to 4 start with an addition but end in a
    // product, and rows 9 to 11 share the reciprocal step but need three different pages.
    const Fall faelle[] = {
        // a whole number multiplied into one fraction
        {1, multiplikationSeite},
        {2, multiplikationSeite},
        {3, multiplikationSeite},
        {4, multiplikationSeite},
        {5, multiplikationSeite},
        {6, multiplikationSeite},
        {7, multiplikationSeite},
        {8, multiplikationSeite},
        // the two reciprocals added, multiplied, divided
        {9, additionSubtraktionSeite},
        {10, multiplikationSeite},
        {11, divisionSeite},
        // one fraction changed, then added to the other
        {12, additionSubtraktionSeite},
        {13, additionSubtraktionSeite},
        {14, additionSubtraktionSeite},
        {15, additionSubtraktionSeite},
        // one fraction changed, then multiplied by the other
        {16, multiplikationSeite},
        {17, multiplikationSeite},
        {18, multiplikationSeite},
        {19, multiplikationSeite},
        // shown and judged as row 1
        {20, multiplikationSeite},
        {0, multiplikationSeite},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        textaufgaben::Aufgabe a;
        a.satzNummer = fall.satz;
        EXPECT_EQ(RegelseiteFuer(a), fall.seite);
    }
}

// The page that the sentence's last verb calls for, read from the text.
Regelseite SeiteDesLetztenVerbs(const std::string& satz) {
    struct Verb {
        const char* wort;
        Regelseite seite;
    };
    // The first letter is left off so that a verb matches both at the start of the sentence,
    // "Addiere", and inside it, "addiere".
    const Verb verben[] = {{"ddiere", additionSubtraktionSeite},
                           {"ultipliziere", multiplikationSeite},
                           {"ividiere", divisionSeite}};
    std::size_t letzteStelle = 0;
    // Stays if no verb is found. The table above expects this page for no sentence, so an
    // unrecognised text would make the comparison fail.
    Regelseite seite = grundlagenSeite;
    for (const Verb& verb : verben) {
        const std::size_t stelle = satz.rfind(verb.wort);
        // In "Multipliziere den ersten Bruch mit 3 und addiere ..." the search finds "ddiere" at
        // 42 and "ultipliziere" at 1, so addition stays the choice. The npos test comes first
        // because npos is the largest value and would win any comparison.
        if (stelle != std::string::npos && stelle >= letzteStelle) {
            letzteStelle = stelle;
            seite = verb.seite;
        }
    }
    return seite;
}

TEST(Regelseite, WordProblemsFollowTheLastVerbOfTheSentenceOnScreen) {
    for (int satz = 1; satz <= textaufgaben::anzahlSaetze; ++satz) {
        SCOPED_TRACE(satz);
        textaufgaben::Aufgabe a;
        a.satzNummer = satz;
        // Some sentences quote this number, so it gets a fixed value.
        a.zahl = 3;
        const std::string text =
            test::Text(textaufgaben::Aufgabentexte(a), textaufgaben::felder::anweisung);
        EXPECT_EQ(RegelseiteFuer(a), SeiteDesLetztenVerbs(text)) << text;
    }
}

} // namespace
} // namespace quorimo
