/*
 * Checks the bookkeeping of a session: the player's name and the right, wrong and total counters
 * kept per exercise kind. A test starts a session with Beginnen, takes a copy of one kind's
 * counters, lets NachAntworten count answers on the copy as a dialog would, and hands it back
 * through Zuruecknehmen. Then it compares the kind's own counters and the sum over the kinds.
 */
#include "engine/sitzung.h"

#include <gtest/gtest.h>

#include <string>

namespace quorimo {
namespace {

std::string Name(Uebungsart art) {
    // The order must follow the numeric values of Uebungsart, because the cast below is used as
    // the index without a range check. A new kind needs its name here too.
    constexpr const char* namen[] = {"Kuerzen", "Erweitern", "Kehrbruch",   "Grund1",
                                     "Grund2",  "Bruchteil", "Textaufgaben"};
    return namen[static_cast<int>(art)];
}

void ErwarteStimmigeZaehler(const Ergebnisse& e) {
    // An answer is either right or wrong, so the total must equal both parts together, for each
    // kind and again in the sum.
    for (const Uebungsart art : alleUebungsarten) {
        EXPECT_EQ(e[art].gesamt, e[art].richtig + e[art].falsch) << Name(art);
    }
    EXPECT_EQ(e.Summe().gesamt, e.Summe().richtig + e.Summe().falsch);
}

// What an exercise dialog does with the counters it was handed.
Punktestand NachAntworten(Punktestand stand, int richtige, int falsche) {
    // stand is a by-value copy, so counting here leaves the session untouched until the result is
    // handed back.
    for (int i = 0; i < richtige; ++i) {
        stand.Zaehlen(true);
    }
    for (int i = 0; i < falsche; ++i) {
        stand.Zaehlen(false);
    }
    return stand;
}

TEST(Sitzung, OnlyAnEmptyNameBecomesDefaultUser) {
    Sitzung s;
    s.Beginnen("");
    EXPECT_EQ(s.Spielername, "DefaultUser");
    // Blanks are a name like any other: nothing is trimmed, and only the empty text gets the
    // default.
    s.Beginnen("   ");
    EXPECT_EQ(s.Spielername, "   ");
    s.Beginnen(" Ada ");
    EXPECT_EQ(s.Spielername, " Ada ");
    s.Beginnen("%s%n");
    EXPECT_EQ(s.Spielername, "%s%n");
}

TEST(Sitzung, BeginningZeroesEveryCounterOfEveryKind) {
    Sitzung s;
    for (const Uebungsart art : alleUebungsarten) {
        // All three counters are nonzero, so one that Beginnen left standing would differ from a
        // fresh Ergebnisse.
        s.ergebnisse[art] = {1, 2, 3};
    }
    s.Beginnen("Ada");
    EXPECT_EQ(s.ergebnisse, Ergebnisse{});
}

TEST(Sitzung, EachKindKeepsItsOwnCountersAndCountsInTheTotals) {
    for (const Uebungsart art : alleUebungsarten) {
        SCOPED_TRACE(Name(art));
        Sitzung s;
        s.Beginnen("Ada");
        s.Zuruecknehmen(art, NachAntworten(s.ergebnisse[art], 2, 1));
        for (const Uebungsart andere : alleUebungsarten) {
            EXPECT_EQ(s.ergebnisse[andere], andere == art ? (Punktestand{2, 1, 3}) : Punktestand{})
                << Name(andere);
        }
        EXPECT_EQ(s.ergebnisse.Summe(), (Punktestand{2, 1, 3}));
        ErwarteStimmigeZaehler(s.ergebnisse);
    }
}

TEST(Sitzung, TotalsAddUpEveryKind) {
    Sitzung s;
    s.Beginnen("Ada");
    // a different count per kind, so a kind left out or counted twice shows
    double richtig = 0;
    double falsch = 0;
    int n = 1;
    for (const Uebungsart art : alleUebungsarten) {
        s.Zuruecknehmen(art, NachAntworten(s.ergebnisse[art], n, 10 * n));
        richtig += n;
        falsch += 10 * n;
        // Doubling gives 1, 2, 4 … right answers, so leaving out one kind and counting another
        // twice cannot cancel out in the sum.
        n *= 2;
    }
    EXPECT_EQ(s.ergebnisse.Summe(), (Punktestand{richtig, falsch, richtig + falsch}));
    ErwarteStimmigeZaehler(s.ergebnisse);
}

TEST(Sitzung, WorkedExampleKuerzenAndTextaufgaben) {
    Sitzung s;
    s.Beginnen("Ada");
    s.Zuruecknehmen(Uebungsart::Kuerzen, NachAntworten(s.ergebnisse[Uebungsart::Kuerzen], 2, 1));
    s.Zuruecknehmen(Uebungsart::Textaufgaben,
                    NachAntworten(s.ergebnisse[Uebungsart::Textaufgaben], 0, 1));
    EXPECT_EQ(s.ergebnisse[Uebungsart::Kuerzen], (Punktestand{2, 1, 3}));
    EXPECT_EQ(s.ergebnisse[Uebungsart::Textaufgaben], (Punktestand{0, 1, 1}));
    EXPECT_EQ(s.ergebnisse.Summe(), (Punktestand{2, 2, 4}));
}

TEST(Sitzung, LeavingAtOnceChangesNothingAndASecondVisitContinues) {
    for (const Uebungsart art : alleUebungsarten) {
        SCOPED_TRACE(Name(art));
        Sitzung s;
        s.Beginnen("Ada");
        s.Zuruecknehmen(art, s.ergebnisse[art]);
        EXPECT_EQ(s.ergebnisse, Ergebnisse{});

        s.Zuruecknehmen(art, NachAntworten(s.ergebnisse[art], 1, 0));
        // The second visit starts from the {1, 0, 1} of the first and hands back {1, 1, 2}.
        // Handing back replaces the counters; adding them would give {2, 1, 3}.
        s.Zuruecknehmen(art, NachAntworten(s.ergebnisse[art], 0, 1));
        EXPECT_EQ(s.ergebnisse[art], (Punktestand{1, 1, 2}));
        EXPECT_EQ(s.ergebnisse.Summe(), (Punktestand{1, 1, 2}));
    }
}

} // namespace
} // namespace quorimo
