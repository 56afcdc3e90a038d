/*
 * Checks how a Sitzung starts a run, lends its name and counters to a dialog and takes the
 * counters back. Two plain structs play the exercise and the evaluation: they have the fields the
 * two functions fill and a DoModal in which the test acts as the player. Each test begins the
 * session first, then passes it with one dialog after another through UebungDurchfuehren or
 * AuswertungDurchfuehren. After that it reads the exercise's own counter and the sum, in the order
 * right, wrong, total.
 */
#include "app/sitzung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quorimo {
namespace {

// Stands in for an exercise dialog: what it does while "open" is up to the test.
struct UebungsAttrappe {
    std::string Spielername;
    // Starting at -1 shows whether the session's counts were really handed in: if they were not,
    // leaving at once would bring back -1 instead of 0.
    double richtig = -1, falsch = -1, gesamt = -1;
    std::function<void(UebungsAttrappe&)> waehrendOffen = [](UebungsAttrappe&) {};
    int DoModal() {
        // Runs between the handing in and the taking back of the counters, so checks made here see
        // what the session passed.
        waehrendOffen(*this);
        return 2;
    }
    // Raises the total and exactly one of the other two, which keeps total = right + wrong.
    void Antwort(bool stimmt) {
        gesamt += 1;
        (stimmt ? richtig : falsch) += 1;
    }
};

struct AuswertungsAttrappe {
    std::string Spielername;
    Punktestand Kuerzen, Kehrbruch, Erweitern, Grund1, Grund2, Textaufgaben, Bruchteil, Summe;
    bool ruecksetzen = false;
    std::string gesehenerName;
    Punktestand gesehenesKuerzen;
    int DoModal() {
        // Copied before the reset below, so the test can still see what the evaluation was given.
        gesehenerName = Spielername;
        gesehenesKuerzen = Kuerzen;
        if (ruecksetzen) {
            for (Punktestand* p : {&Kuerzen, &Kehrbruch, &Erweitern, &Grund1, &Grund2,
                                   &Textaufgaben, &Bruchteil, &Summe}) {
                *p = {};
            }
        }
        return 2;
    }
};

// The rule every counter must keep, the sum included.
void ErwarteStimmigeZaehler(const Sitzung& s) {
    for (const Punktestand* p : {&s.Kuerzen, &s.Erweitern, &s.Kehrbruch, &s.Grund1, &s.Grund2,
                                 &s.Bruchteil, &s.Textaufgaben, &s.Summe}) {
        EXPECT_EQ(p->gesamt, p->richtig + p->falsch);
    }
}

TEST(Sitzung, OnlyAnEmptyNameBecomesDefaultUser) {
    Sitzung s;
    s.Beginnen("");
    EXPECT_EQ(s.Spielername, "DefaultUser");
    // Blanks count as a name, and "%s%n" further down must come through as plain text.
    s.Beginnen("   ");
    EXPECT_EQ(s.Spielername, "   ");
    s.Beginnen(" Ada ");
    EXPECT_EQ(s.Spielername, " Ada ");
    s.Beginnen("%s%n");
    EXPECT_EQ(s.Spielername, "%s%n");
}

TEST(Sitzung, BeginningZeroesEveryCounter) {
    Sitzung s;
    s.Kuerzen = {1, 2, 3};
    s.Summe = {1, 2, 3};
    s.Beginnen("Ada");
    EXPECT_EQ(s.Kuerzen, Punktestand{});
    EXPECT_EQ(s.Summe, Punktestand{});
}

TEST(Sitzung, WorkedExampleKuerzenAndTextaufgaben) {
    Sitzung s;
    s.Beginnen("Ada");
    UebungsAttrappe kuerzen;
    kuerzen.waehrendOffen = [](UebungsAttrappe& d) {
        EXPECT_EQ(d.Spielername, "Ada");
        EXPECT_EQ(d.gesamt, 0);
        d.Antwort(true);
        d.Antwort(true);
        d.Antwort(false);
    };
    UebungDurchfuehren(s, &Sitzung::Kuerzen, kuerzen);
    UebungsAttrappe textaufgaben;
    textaufgaben.waehrendOffen = [](UebungsAttrappe& d) { d.Antwort(false); };
    UebungDurchfuehren(s, &Sitzung::Textaufgaben, textaufgaben);

    // Two right and one wrong in the first exercise, one wrong in the second: the sum is 2 right,
    // 2 wrong, 4 in total.
    EXPECT_EQ(s.Kuerzen, (Punktestand{2, 1, 3}));
    EXPECT_EQ(s.Textaufgaben, (Punktestand{0, 1, 1}));
    EXPECT_EQ(s.Summe, (Punktestand{2, 2, 4}));
    ErwarteStimmigeZaehler(s);
}

TEST(Sitzung, LeavingAtOnceChangesNothingAndASecondVisitContinues) {
    Sitzung s;
    s.Beginnen("Ada");
    UebungsAttrappe leer;
    UebungDurchfuehren(s, &Sitzung::Grund1, leer);
    EXPECT_EQ(s.Grund1, Punktestand{});
    EXPECT_EQ(s.Summe, Punktestand{});

    UebungsAttrappe erste;
    erste.waehrendOffen = [](UebungsAttrappe& d) { d.Antwort(true); };
    UebungDurchfuehren(s, &Sitzung::Grund1, erste);
    UebungsAttrappe zweite;
    zweite.waehrendOffen = [](UebungsAttrappe& d) {
        EXPECT_EQ(d.richtig, 1);
        EXPECT_EQ(d.gesamt, 1);
        d.Antwort(false);
    };
    UebungDurchfuehren(s, &Sitzung::Grund1, zweite);
    EXPECT_EQ(s.Grund1, (Punktestand{1, 1, 2}));
    // The second visit starts at 1 of 1 and adds one wrong answer. Only that new answer may reach
    // the sum; adding the whole counter again would give 2, 1, 3.
    EXPECT_EQ(s.Summe, (Punktestand{1, 1, 2}));
}

TEST(Sitzung, EvaluationGetsEverythingAndItsResetZeroesTheRun) {
    Sitzung s;
    s.Beginnen("");
    UebungsAttrappe kuerzen;
    kuerzen.waehrendOffen = [](UebungsAttrappe& d) { d.Antwort(true); };
    UebungDurchfuehren(s, &Sitzung::Kuerzen, kuerzen);

    AuswertungsAttrappe ansehen;
    // Looking without a reset must leave the counters as they were.
    AuswertungDurchfuehren(s, ansehen);
    EXPECT_EQ(ansehen.gesehenerName, "DefaultUser");
    EXPECT_EQ(ansehen.gesehenesKuerzen, (Punktestand{1, 0, 1}));
    EXPECT_EQ(s.Kuerzen, (Punktestand{1, 0, 1}));
    EXPECT_EQ(s.Summe, (Punktestand{1, 0, 1}));

    AuswertungsAttrappe zuruecksetzen;
    zuruecksetzen.ruecksetzen = true;
    // The zeros set in the dialog must come back to the session, while the name stays.
    AuswertungDurchfuehren(s, zuruecksetzen);
    EXPECT_EQ(s.Kuerzen, Punktestand{});
    EXPECT_EQ(s.Summe, Punktestand{});
    EXPECT_EQ(s.Spielername, "DefaultUser");

    UebungsAttrappe danach;
    // An exercise opened after the reset starts from zero again.
    danach.waehrendOffen = [](UebungsAttrappe& d) { EXPECT_EQ(d.gesamt, 0); };
    UebungDurchfuehren(s, &Sitzung::Kuerzen, danach);
    ErwarteStimmigeZaehler(s);
}

} // namespace
} // namespace quorimo
