/*
 * Tests the drawing of worksheets and their answer keys. Sheets come from Erstellen by kind, count
 * and number, or single tasks from Fuer with a given source, and both are compared as plain text
 * through AlsText. KeyStimmt closes the loop: it reads the answer back out of the key's cells and
 * hands it to the matching exercise's AntwortPruefen, so the printed key and the exercise must
 * agree. Sheets are drawn from fixed numbers, so a failure comes back on the next run.
 */
#include "worksheet/arbeitsblatt.h"

#include "engine/zahlen.h"
#include "engine/zufall.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorimo::arbeitsblatt {
namespace {

// The kinds that the looping tests go through. A ninth entry does not compile until the size is
// raised, but a kind left out here is merely not tested, with no error.
constexpr std::array<Uebung, 8> alle{Uebung::kuerzen,
                                     Uebung::erweitern,
                                     Uebung::kehrbruch,
                                     Uebung::gleicheNenner,
                                     Uebung::verschiedeneNenner,
                                     Uebung::bruchteile,
                                     Uebung::textaufgaben,
                                     Uebung::gemischt};

// Joins tasks and key, so two sheets compare equal only if their answers match as well. The line
// break after each line keeps the line boundaries part of the comparison.
std::string Gesamttext(const Blatt& blatt) {
    std::string text;
    for (const Blattaufgabe& a : blatt.aufgaben) {
        for (const Zeile& z : a.aufgabe) {
            text += AlsText(z) + '\n';
        }
        for (const Zeile& z : a.loesung) {
            text += AlsText(z) + '\n';
        }
    }
    return text;
}

// std::stoi throws where the text does not begin with a number, and GoogleTest reports that as a
// failed test. Text after the number is ignored.
int Zahl(const std::string& text) {
    return std::stoi(text);
}

// The last fraction on the key's last line: what a pupil writes into the boxes.
const Zelle* LetzterBruch(const Blattaufgabe& a) {
    // Needs a key with at least one line: back() on an empty one is undefined. The returned
    // pointer points into `a` and lives no longer than it does.
    const Zeile& zeile = a.loesung.back();
    // Searched from the right because other cells may follow the answer. In "100/20 = 5/1 = 5
    // (Faktor(en): 2 2 5)" the cells after 5/1 have no lower part, so 5/1 is found, not 100/20.
    for (auto it = zeile.rbegin(); it != zeile.rend(); ++it) {
        if (it->unten) {
            return &*it;
        }
    }
    return nullptr;
}

// The answer the key gives, judged by the exercise's own check.
bool KeyStimmt(const Blattaufgabe& a) {
    const Zelle* bruch = LetzterBruch(a);
    // Handled before the switch because this key ends in a sentence and its answer is a single
    // number, not a numerator and denominator.
    if (a.uebung == Uebung::bruchteile) {
        // "von 20 sind 15.": the last number of the line.
        const std::string& satz = a.loesung.back().back().oben.text;
        // In "von 20 sind 15." the last digit is at 13 and the last non-digit before it at 11, so
        // substr(12, 2) gives "15". The full stop is skipped, and the 20 is out of reach because
        // the blank at 11 ends the search.
        const auto ende = satz.find_last_of("0123456789");
        const auto anfang = satz.find_last_not_of("0123456789", ende);
        const double anteil = Zahl(satz.substr(anfang + 1, ende - anfang));
        return bruchteil::AntwortPruefen(std::get<bruchteil::Aufgabe>(a.quelle), anteil).richtig;
    }
    // No fraction on the last line counts as a wrong key; without this return the next lines would
    // dereference a null pointer.
    if (bruch == nullptr) {
        return false;
    }
    const int z = Zahl(bruch->oben.text);
    const int n = Zahl(bruch->unten->text);
    switch (a.uebung) {
    case Uebung::kuerzen:
        return kuerzen::AntwortPruefen(std::get<kuerzen::Aufgabe>(a.quelle), z, n).richtig;
    case Uebung::erweitern: {
        const auto& aufgabe = std::get<erweitern::Aufgabe>(a.quelle);
        // This exercise leaves just one of the two numbers open, so only that one is judged. For
        // 3/4 = 15/20 it is 15 if the numerator is asked for, otherwise 20.
        const bool zaehler = erweitern::Antwortfeld(aufgabe) == erweitern::felder::zaehler;
        return erweitern::AntwortPruefen(aufgabe, zaehler ? z : n).richtig;
    }
    case Uebung::kehrbruch:
        return kehrbruch::AntwortPruefen(std::get<kehrbruch::Aufgabe>(a.quelle), z, n).richtig;
    // This kind and the next hold the same source type, so std::get cannot tell them apart; only
    // a.uebung decides whose check is used.
    case Uebung::gleicheNenner:
        return grund1::AntwortPruefen(std::get<grundrechenarten::Aufgabe>(a.quelle), z, n).richtig;
    case Uebung::verschiedeneNenner:
        return grund2::AntwortPruefen(std::get<grundrechenarten::Aufgabe>(a.quelle), z, n).richtig;
    case Uebung::textaufgaben:
        return textaufgaben::AntwortPruefen(std::get<textaufgaben::Aufgabe>(a.quelle), z, n)
            .richtig;
    case Uebung::bruchteile:
    // A task carries the kind it was drawn as, even on a mixed sheet, so one marked gemischt is
    // judged wrong.
    case Uebung::gemischt:
        break;
    }
    return false;
}

int Kaesten(const Zeile& zeile) {
    int kaesten = 0;
    for (const Zelle& z : zeile) {
        kaesten += z.oben.kasten ? 1 : 0;
        // && binds tighter than ?:, so the lower part is looked at only where there is one. "□/□"
        // counts as 2, "□/20" as 1.
        kaesten += z.unten && z.unten->kasten ? 1 : 0;
    }
    return kaesten;
}

TEST(Arbeitsblatt, KindsByShortNameBothWays) {
    std::set<std::string> namen;
    for (const Uebung u : alle) {
        const char* kurz = Angabe(u).kurzname;
        EXPECT_EQ(UebungZuKurzname(kurz), u) << kurz;
        // insert reports false in `second` for a name already in the set, which exposes two kinds
        // sharing a short name.
        EXPECT_TRUE(namen.insert(kurz).second) << kurz << " twice";
    }
    // Near misses: capital letter, umlaut, trailing blank, missing last letter. The name must
    // match exactly, with no trimming, unlike the numbers typed below.
    for (const char* falsch : {"", "Kuerzen", "kürzen", "kuerzen ", "textaufgabe", "7"}) {
        EXPECT_EQ(UebungZuKurzname(falsch), std::nullopt) << '"' << falsch << '"';
    }
}

TEST(Arbeitsblatt, CountsAndNumbersAsTyped) {
    struct Fall {
        const char* text;
        std::optional<int> anzahl;
        std::optional<std::uint32_t> nummer;
    };
    // One text goes through both readers, which differ only in their upper limit: counts run from
    // 1 to 30, sheet numbers from 1 to 999999. Blanks around the digits are accepted, but not
    // between them, nor is a sign. The twenty-digit entry is too large for 64 bits and must be
    // refused, not wrapped round to a small number.
    const Fall faelle[] = {
        {"12", 12, 12},
        {" 8 ", 8, 8},
        {"1", 1, 1},
        {"30", 30, 30},
        {"31", std::nullopt, 31},
        {"0", std::nullopt, std::nullopt},
        {"4711", std::nullopt, 4711},
        {"999999", std::nullopt, 999999},
        {"1000000", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"-3", std::nullopt, std::nullopt},
        {"+3", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"zwölf", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(AnzahlLesen(f.text), f.anzahl);
        EXPECT_EQ(NummerLesen(f.text), f.nummer);
    }
}

TEST(Arbeitsblatt, SameNumberSameSheetOtherNumberOtherSheet) {
    for (const Uebung u : alle) {
        SCOPED_TRACE(Angabe(u).kurzname);
        const Blatt a = Erstellen(u, 12, 4711);
        EXPECT_EQ(a.nummer, 4711u);
        EXPECT_EQ(Gesamttext(a), Gesamttext(Erstellen(u, 12, 4711)));
        // Neighbouring numbers must already give different sheets, not just distant ones.
        EXPECT_NE(Gesamttext(a), Gesamttext(Erstellen(u, 12, 4712)));
        // The first tasks of a longer sheet are the shorter sheet's.
        const Blatt lang = Erstellen(u, 20, 4711);
        // Only the first line of each task is compared, and the index stays valid in `lang`
        // because it has 20 tasks to the 12 here.
        for (std::size_t i = 0; i < a.aufgaben.size(); ++i) {
            EXPECT_EQ(AlsText(a.aufgaben[i].aufgabe[0]), AlsText(lang.aufgaben[i].aufgabe[0]));
        }
    }
}

TEST(Arbeitsblatt, ADrawnSheetLeavesTheRunsTasksAsTheyWere) {
    // Seeds the run's generator twice alike, with a sheet drawn only the second time. If Erstellen
    // took numbers from that generator, the draw after it would come from further along the
    // sequence.
    Laufgenerator().Saeen(99);
    const int ohne = Zufallszahl(1000);
    Laufgenerator().Saeen(99);
    (void)Erstellen(Uebung::textaufgaben, 30, 5);
    EXPECT_EQ(Zufallszahl(1000), ohne);
}

// Over many sheets of every kind: the count asked for, no task twice, a box on
// every task and the key's answer one the exercise judges right.
TEST(Arbeitsblatt, EveryKeyAnswerIsJudgedRightAndNoTaskRepeats) {
    for (const Uebung u : alle) {
        SCOPED_TRACE(Angabe(u).kurzname);
        for (std::uint32_t nummer = 1; nummer <= 300; ++nummer) {
            const Blatt blatt = Erstellen(u, maxAufgaben, nummer);
            ASSERT_EQ(blatt.aufgaben.size(), static_cast<std::size_t>(maxAufgaben)) << nummer;
            std::set<std::string> aufgaben;
            for (const Blattaufgabe& a : blatt.aufgaben) {
                SCOPED_TRACE(AlsText(a.aufgabe.front()));
                // A word problem has three lines: its fractions, its sentence and the answer
                // boxes. Two of them may share the fractions and differ in the sentence, so the
                // second line belongs to the key. For a task of one line, front and back are the
                // same line, which does no harm.
                EXPECT_TRUE(aufgaben
                                .insert(AlsText(a.aufgabe.front()) + AlsText(a.aufgabe.back()) +
                                        (a.aufgabe.size() > 1 ? AlsText(a.aufgabe[1]) : ""))
                                .second);
                EXPECT_NE(a.uebung, Uebung::gemischt);
                if (u != Uebung::gemischt) {
                    EXPECT_EQ(a.uebung, u);
                }
                EXPECT_GE(Kaesten(a.aufgabe.back()), 1);
                // Stops the test here, since KeyStimmt and the message below both call back() on
                // the key.
                ASSERT_FALSE(a.loesung.empty());
                EXPECT_TRUE(KeyStimmt(a)) << AlsText(a.loesung.back());
            }
        }
    }
}

// On paper a mixed number's fraction is a proper one.
TEST(Arbeitsblatt, MixedNumbersHaveAProperFraction) {
    for (std::uint32_t nummer = 1; nummer <= 200; ++nummer) {
        // The loop keeps the temporary sheet alive because `aufgaben` is a data member of it.
        // Behind a function returning a reference, the sheet would be gone before the first pass
        // in standards before C++23.
        for (const Blattaufgabe& a : Erstellen(Uebung::kehrbruch, maxAufgaben, nummer).aufgaben) {
            const auto& k = std::get<kehrbruch::Aufgabe>(a.quelle);
            // Without a whole number the fraction may be improper, as in 8/3; only 1 8/3 is ruled
            // out.
            EXPECT_TRUE(k.ganzes == 0 || k.zaehler < k.nenner)
                << k.ganzes << ' ' << k.zaehler << '/' << k.nenner;
        }
    }
}

// On paper a task of different denominators has different ones.
TEST(Arbeitsblatt, DifferentDenominatorsDiffer) {
    for (const Uebung u : {Uebung::verschiedeneNenner, Uebung::gemischt}) {
        for (std::uint32_t nummer = 1; nummer <= 200; ++nummer) {
            for (const Blattaufgabe& a : Erstellen(u, maxAufgaben, nummer).aufgaben) {
                // Works for mixed sheets too, because both kinds found on them keep this source
                // type; any other would make std::get throw.
                const auto& g = std::get<grundrechenarten::Aufgabe>(a.quelle);
                EXPECT_TRUE(a.uebung != Uebung::verschiedeneNenner || g.nenner1 != g.nenner2)
                    << g.zaehler1 << '/' << g.nenner1 << ' ' << g.zaehler2 << '/' << g.nenner2;
            }
        }
    }
}

TEST(Arbeitsblatt, MixedSheetsHoldBothKindsOfDenominators) {
    std::set<Uebung> arten;
    for (const Blattaufgabe& a : Erstellen(Uebung::gemischt, 20, 1).aufgaben) {
        arten.insert(a.uebung);
    }
    // Comparing whole sets demands that both kinds occur and that no third one does.
    EXPECT_EQ(arten, (std::set<Uebung>{Uebung::gleicheNenner, Uebung::verschiedeneNenner}));
}

// The lines as the sheet and its key show them, from the exercises' own texts.
TEST(Arbeitsblatt, LinesOfEachKind) {
    struct Fall {
        Uebung uebung;
        // Must hold the source type belonging to `uebung`, or std::get in KeyStimmt throws.
        Quelle quelle;
        std::vector<std::string> aufgabe;
        std::vector<std::string> loesung;
    };
    using G = grundrechenarten::Aufgabe;
    // The expected texts can be worked by hand. 2 3/5 becomes 13/5 since 2 · 5 + 3 = 13, then
    // turns into 5/13. 3/4 von 20 is 15, as 20 / 4 = 5 and 3 · 5 = 15. The two extending tasks
    // differ only in their last number: 1 leaves the numerator open, 2 the denominator.
    const std::vector<Fall> faelle = {
        {Uebung::kuerzen,
         kuerzen::Aufgabe{36, 48},
         {"36/48 = □/□"},
         {"36/48 = 3/4 (Faktor(en): 2 2 3)"}},
        {Uebung::kuerzen,
         kuerzen::Aufgabe{100, 20},
         {"100/20 = □/□"},
         {"100/20 = 5/1 = 5 (Faktor(en): 2 2 5)"}},
        {Uebung::erweitern,
         erweitern::Aufgabe{3, 4, 5, 15, 20, 1},
         {"3/4 = □/20"},
         {"3/4 = 15/20 (Faktor: 5)"}},
        {Uebung::erweitern,
         erweitern::Aufgabe{3, 4, 5, 15, 20, 2},
         {"3/4 = 15/□"},
         {"3/4 = 15/20 (Faktor: 5)"}},
        {Uebung::kehrbruch,
         kehrbruch::Aufgabe{3, 5, 2},
         {"2 3/5 → □/□"},
         {"2 3/5 = 13/5 → 5/13 = 5/13"}},
        {Uebung::kehrbruch,
         kehrbruch::Aufgabe{8, 4, 1},
         {"1 8/4 → □/□"},
         {"1 8/4 = 12/4 → 4/12 = 1/3"}},
        {Uebung::kehrbruch, kehrbruch::Aufgabe{1, 3, 0}, {"1/3 → □/□"}, {"1/3 → 3/1 = 3/1 = 3"}},
        {Uebung::gleicheNenner,
         G{grundrechenarten::plus, 5, 7, 6, 7},
         {"5/7 + 6/7 = □/□"},
         {"5/7 + 6/7 = 11/7 = 11/7"}},
        {Uebung::verschiedeneNenner,
         G{grundrechenarten::mal, 2, 3, 3, 4},
         {"2/3 · 3/4 = □/□"},
         {"2/3 · 3/4 = 6/12 = 1/2"}},
        {Uebung::verschiedeneNenner,
         G{grundrechenarten::geteilt, 3, 4, 1, 4},
         {"3/4 : 1/4 = □/□"},
         {"3/4 : 1/4 = 3/4 · 4/1 = 12/4 = 3/1 = 3"}},
        {Uebung::bruchteile,
         bruchteil::Aufgabe{3, 4, 5, 20},
         {"Wie viel sind 3/4 von 20? □"},
         {"3/4 von 20 sind 15."}},
    };
    for (const Fall& f : faelle) {
        // Fuer takes the source as given: 1 8/4 is laid out here although a drawn sheet must not
        // contain it.
        const Blattaufgabe a = Fuer(f.uebung, f.quelle);
        SCOPED_TRACE(f.aufgabe.front());
        EXPECT_EQ(a.uebung, f.uebung);
        std::vector<std::string> aufgabe, loesung;
        for (const Zeile& z : a.aufgabe) {
            aufgabe.push_back(AlsText(z));
        }
        for (const Zeile& z : a.loesung) {
            loesung.push_back(AlsText(z));
        }
        EXPECT_EQ(aufgabe, f.aufgabe);
        EXPECT_EQ(loesung, f.loesung);
        EXPECT_TRUE(KeyStimmt(a));
    }
}

// A word problem: the two fractions, its sentence, the answer; the key works
// the sentence's last step before the exercise's result.
TEST(Arbeitsblatt, WordProblemLines) {
    textaufgaben::Aufgabe aufgabe{1, 2, 1, 3, 2, 1};
    const Blattaufgabe a = Fuer(Uebung::textaufgaben, aufgabe);
    ASSERT_EQ(a.aufgabe.size(), 3u);
    EXPECT_EQ(AlsText(a.aufgabe[0]), "1/2 und 1/3");
    // The source ends in 2, 1 while Satz is called with 1, 2: the two numbers change places.
    EXPECT_EQ(AlsText(a.aufgabe[1]), textaufgaben::Satz(1, 2));
    EXPECT_EQ(AlsText(a.aufgabe[2]), "= □/□");
    ASSERT_EQ(a.loesung.size(), 2u);
    const Bruch p = textaufgaben::Ergebnis(aufgabe);
    const std::string ergebnis = GanzzahlText(p.zaehler) + "/" + GanzzahlText(p.nenner);
    // The same unreduced result has to end the first line and begin the second, so the working
    // runs on without a gap.
    EXPECT_TRUE(AlsText(a.loesung[0]).ends_with("= " + ergebnis)) << AlsText(a.loesung[0]);
    EXPECT_TRUE(AlsText(a.loesung[1]).starts_with(ergebnis + " = ")) << AlsText(a.loesung[1]);
    EXPECT_TRUE(KeyStimmt(a));
}

} // namespace
} // namespace quorimo::arbeitsblatt
