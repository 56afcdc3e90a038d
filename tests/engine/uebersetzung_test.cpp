/*
 * Checks how texts are translated and how their markers are filled: %1, %2 … with values, %n with
 * a count. A translator installed through UebersetzerSetzen is asked with context, source,
 * disambiguation and count; without one the German source is used. It stays installed from one
 * call to the next, so tests that need none clear it first and those that install one remove it
 * again. Where a text has both kinds of marker, the count is filled in before the values.
 */
#include "engine/uebersetzung.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorimo {
namespace {

// One row of a filling table. werte only refers to an array that lives as long as the table it was
// written in, so rows are read by reference there and should not be copied out to outlive it.
struct Fall {
    const char* name;
    const char* format;
    std::initializer_list<std::string_view> werte;
    const char* ergebnis;
};

// Markers count from one and may come in any order or repeat. In "%0%1" the %0 is passed over as
// plain text and the %1 after it is still found, which gives "%0a".
TEST(Uebersetzung, AusgefuelltSetztDieWerteInEinemDurchgang) {
    const Fall faelle[] = {
        {"ohne Marke", "Richtig!", {}, "Richtig!"},
        {"eine Marke", "%1, kürze!", {"Anna"}, "Anna, kürze!"},
        {"umgestellt", "%2 / %1", {"a", "b"}, "b / a"},
        {"zweimal dieselbe", "%1 und %1", {"x"}, "x und x"},
        // a value is data: its own markers are never filled in
        {"Wert mit Marke", "%1, rechne!", {"%2 %1"}, "%2 %1, rechne!"},
        {"Wert mit Prozent", "%1 und %2", {"%", "100%"}, "% und 100%"},
        // what marks nothing stays as it stands
        {"Marke ohne Wert", "%1 von %2", {"3"}, "3 von %2"},
        {"Prozent am Ende", "%1 %", {"75"}, "75 %"},
        {"Prozent vor Buchstabe", "%i und %1", {"5"}, "%i und 5"},
        {"Null ist keine Marke", "%0%1", {"a"}, "%0a"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ausgefuellt(f.format, f.werte), f.ergebnis) << f.name;
    }
}

TEST(Uebersetzung, OhneUebersetzerBleibtDasDeutsche) {
    // Cleared first, so the result does not depend on what an earlier test installed.
    UebersetzerSetzen({});
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Richtig!");
}

TEST(Uebersetzung, DerUebersetzerBekommtKontextUndQuelle) {
    UebersetzerSetzen([](const char* kontext, const char* quelle, const char*, int) {
        return std::string(kontext) + "|" + quelle;
    });
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Uebungen|Richtig!");
    // An empty function takes the translator out again, and the next lookup falls back to the
    // source.
    UebersetzerSetzen({});
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Richtig!");
}

// A language with three forms, chosen as Ukrainian chooses them: 1, 21, 31 …;
// 2 to 4, 22 to 24 …; the rest, 11 to 14 among them.
std::size_t DreiFormen(int n) {
    // The last two digits decide the exceptions: 21 ends in 1 and gives form 0, but 11 is held
    // back and gives 2. Likewise 22 gives 1, while 12 falls into 12 to 14 and gives 2. Taking the
    // remainder by 100 makes 111 behave like 11.
    const int zehner = n % 100;
    if (n % 10 == 1 && zehner != 11) {
        return 0;
    }
    return n % 10 >= 2 && n % 10 <= 4 && (zehner < 12 || zehner > 14) ? 1 : 2;
}

// Installs a translator that knows one counted sentence in three forms and logs each request in
// gefragt as context|source|disambiguation|count.
class MitDreiFormen : public testing::Test {
protected:
    void SetUp() override {
        UebersetzerSetzen([this](const char* kontext, const char* quelle,
                                 const char* unterscheidung, int anzahl) -> std::string {
            // A null disambiguation is logged as "-", since building a string from a null pointer
            // is undefined.
            gefragt.push_back(std::string(kontext) + "|" + quelle + "|" +
                              (unterscheidung ? unterscheidung : "-") + "|" +
                              std::to_string(anzahl));
            // The string_view makes this compare the characters; two const char pointers would
            // compare addresses.
            if (std::string_view(quelle) == "%n Gruppen sind markiert") {
                static const char* const formen[] = {"позначено %n групу", "позначено %n групи",
                                                     "позначено %n груп"};
                return formen[DreiFormen(anzahl)];
            }
            // Any other source comes back unchanged, so tests can use German texts with this
            // translator too.
            return quelle;
        });
    }
    // The translator holds this fixture's address, so it must be gone before the fixture is
    // destroyed; a later lookup would otherwise write into a dead gefragt.
    void TearDown() override { UebersetzerSetzen({}); }

    std::vector<std::string> gefragt;
};

TEST_F(MitDreiFormen, TheTranslationsFormForTheCountIsFilledIn) {
    const struct {
        int anzahl;
        const char* text;
    } faelle[] = {
        {0, "позначено 0 груп"},    {1, "позначено 1 групу"},  {2, "позначено 2 групи"},
        {5, "позначено 5 груп"},    {11, "позначено 11 груп"}, {21, "позначено 21 групу"},
        {22, "позначено 22 групи"}, {25, "позначено 25 груп"},
    };
    // The translator returns the form with %n still in it, and UebersetztAnzahl puts the number
    // in: 21 picks form 0 and becomes "позначено 21 групу".
    for (const auto& f : faelle) {
        EXPECT_EQ(UebersetztAnzahl("Bilder", "%n Gruppen sind markiert", nullptr, f.anzahl), f.text)
            << f.anzahl;
    }
}

TEST_F(MitDreiFormen, TheTranslatorIsAskedForTheCountAndTheDisambiguation) {
    // A lookup without a count reaches the translator with a null disambiguation and the count -1,
    // which the log shows as "-|-1".
    Uebersetzt("Uebungen", "Richtig!");
    UebersetztAnzahl("Bilder", "Viertel", "after a number", 3);
    const Gezaehlt gezaehlt = UebersetztGezaehlt("Bilder", "%n Gruppen sind markiert", nullptr, 22);
    EXPECT_EQ(gefragt,
              (std::vector<std::string>{"Uebungen|Richtig!|-|-1", "Bilder|Viertel|after a number|3",
                                        "Bilder|%n Gruppen sind markiert|-|22"}));
    // the form chosen, the count left to the filler
    EXPECT_EQ(gezaehlt.form, "позначено %n групи");
    EXPECT_EQ(gezaehlt.anzahl, 22);
}

// The count goes in first, then the values: a name is never read as a
// marker, neither %n in it nor %1.
TEST_F(MitDreiFormen, AValueIsNeverReadAsTheCount) {
    // This source is unknown to the translator and comes back as it is. The count turns it into
    // "%1 hat 3 Aufgaben gelöst", then the name goes in. The other way round, the %n in the name
    // would become 3 as well.
    EXPECT_EQ(Ausgefuellt(UebersetztAnzahl("Test", "%1 hat %n Aufgaben gelöst", nullptr, 3),
                          {"Anna %n %1"}),
              "Anna %n %1 hat 3 Aufgaben gelöst");
}

TEST(Uebersetzung, OhneUebersetzerIstDieAnzahlImDeutschen) {
    // Without a translator there is one German form for every count, so 1, 21 and even -3 only
    // change the number.
    UebersetzerSetzen({});
    const struct {
        int anzahl;
        const char* text;
    } faelle[] = {
        {0, "0 Prozent richtig"}, {1, "1 Prozent richtig"},   {2, "2 Prozent richtig"},
        {5, "5 Prozent richtig"}, {21, "21 Prozent richtig"}, {-3, "-3 Prozent richtig"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(UebersetztAnzahl("Uebungen", "%n Prozent richtig", nullptr, f.anzahl), f.text);
    }
}

// The count is 12 in each row and werte stays empty, as only %n is filled here. In "%n% richtig"
// the second percent sign is plain text, and %1, %2 and %N are left standing.
TEST(Uebersetzung, AnzahlEingesetztFuelltNurProzentN) {
    const Fall faelle[] = {
        {"ohne Marke", "Richtig!", {}, "Richtig!"},
        {"zweimal", "Hauptnenner %n: in %n Teile", {}, "Hauptnenner 12: in 12 Teile"},
        {"andere Marken bleiben", "%1 passt %n-mal in %2.", {}, "%1 passt 12-mal in %2."},
        {"Prozent davor und danach", "%n% richtig, 100 %", {}, "12% richtig, 100 %"},
        {"gross geschrieben ist keine", "%N und %", {}, "%N und %"},
        {"nur das Zeichen", "%n", {}, "12"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AnzahlEingesetzt(f.format, 12), f.ergebnis) << f.name;
    }
}

} // namespace
} // namespace quorimo
