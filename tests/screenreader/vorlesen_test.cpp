// The sentences a screen reader says of a task and of a verdict, for real tasks
// of every kind laid out as their dialogs lay them out.
#include "screenreader/vorlesen.h"

#include "engine/uebersetzung.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorimo {
namespace {

// The fields of each exercise's template that a task or an answer fills:
// number, top-left corner in dialog units, name.
const Feldlagen kuerzenLagen{
    {1009, 21, 41, "Zähler der Aufgabe"},
    {1010, 21, 67, "Nenner der Aufgabe"},
    {1011, 65, 54, "Gleichheitszeichen"},
    {1016, 101, 35, "Zähler"},
    {1017, 100, 67, "Nenner"}, // a unit left of its numerator
};
const Feldlagen erweiternLagen{
    {1009, 21, 41, "Zähler der Aufgabe"},
    {1010, 21, 67, "Nenner der Aufgabe"},
    {1011, 65, 54, "Gleichheitszeichen"},
    {1016, 95, 35, "Zähler"},
    {1017, 95, 67, "Nenner"},
};
const Feldlagen kehrbruchLagen{
    {1029, 9, 52, "Ganze Zahl der Aufgabe"},
    {1009, 39, 41, "Zähler der Aufgabe"},
    {1010, 39, 67, "Nenner der Aufgabe"},
    {1011, 81, 54, "Pfeil"},
    {1016, 112, 35, "Zähler"},
    {1017, 112, 67, "Nenner"},
};
const Feldlagen grundLagen{
    {1009, 23, 41, "Erster Zähler"},   {1010, 23, 67, "Erster Nenner"},
    {1030, 75, 55, "Rechenzeichen"},   {1028, 107, 42, "Zweiter Zähler"},
    {1029, 107, 68, "Zweiter Nenner"}, {1011, 153, 55, "Gleichheitszeichen"},
    {1016, 182, 36, "Zähler"},         {1017, 182, 68, "Nenner"},
};
const Feldlagen bruchteilLagen{
    {1060, 9, 52, "Frage"},
    {1009, 113, 41, "Zähler der Aufgabe"},
    {1010, 113, 67, "Nenner der Aufgabe"},
    {1061, 155, 54, "Menge"},
    {1063, 239, 49, "Antwort"},
};
const Feldlagen textaufgabenLagen{
    {1025, 7, 38, "Einleitung"},       {1038, 210, 23, "Erster Zähler"},
    {1039, 210, 49, "Erster Nenner"},  {1026, 258, 39, "und"},
    {1019, 292, 22, "Zweiter Zähler"}, {1020, 292, 49, "Zweiter Nenner"},
    {1027, 336, 39, "Punkt"},          {1028, 7, 69, "Anweisung"},
    {1016, 40, 84, "Zähler"},          {1017, 40, 117, "Nenner"},
};

struct Fall {
    const char* name;
    std::string gesagt;
    std::string erwartet;
};

void ErwarteFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.gesagt, f.erwartet);
    }
}

grundrechenarten::Aufgabe GrundAufgabe(int rechenart) {
    return {.rechenart = rechenart, .zaehler1 = 5, .nenner1 = 7, .zaehler2 = 2, .nenner2 = 7};
}

TEST(Vorlesen, TheTaskOfEveryKindInReadingOrder) {
    const erweitern::Aufgabe erweitert{.zaehler = 2,
                                       .nenner = 3,
                                       .faktor = 4,
                                       .ergebnisZaehler = 8,
                                       .ergebnisNenner = 12,
                                       .modus = 1};
    erweitern::Aufgabe erweitertAndersherum = erweitert;
    erweitertAndersherum.modus = 2;
    const textaufgaben::Aufgabe text{
        .zaehler1 = 1, .nenner1 = 2, .zaehler2 = 3, .nenner2 = 4, .zahl = 5, .satzNummer = 12};
    ErwarteFaelle({
        {"Kuerzen", AufgabeVorgelesen(kuerzen::Aufgabentexte({12, 18}), kuerzenLagen),
         "Aufgabe: Zähler der Aufgabe 12, Nenner der Aufgabe 18."},
        // the given half of the answer belongs to the task
        {"Erweitern, denominator given",
         AufgabeVorgelesen(erweitern::Aufgabentexte(erweitert), erweiternLagen),
         "Aufgabe: Zähler der Aufgabe 2, Nenner der Aufgabe 3, Nenner 12."},
        {"Erweitern, numerator given",
         AufgabeVorgelesen(erweitern::Aufgabentexte(erweitertAndersherum), erweiternLagen),
         "Aufgabe: Zähler der Aufgabe 2, Nenner der Aufgabe 3, Zähler 8."},
        {"Kehrbruch with a whole number",
         AufgabeVorgelesen(kehrbruch::Aufgabentexte({1, 3, 2}), kehrbruchLagen),
         "Aufgabe: Ganze Zahl der Aufgabe 2, Zähler der Aufgabe 1, Nenner der Aufgabe 3."},
        // the empty whole-number field is not read
        {"Kehrbruch without",
         AufgabeVorgelesen(kehrbruch::Aufgabentexte({4, 5, 0}), kehrbruchLagen),
         "Aufgabe: Zähler der Aufgabe 4, Nenner der Aufgabe 5."},
        // signs as words: a screen reader says "*" as "Stern"
        {"Grund1 plus",
         AufgabeVorgelesen(grund1::Aufgabentexte(GrundAufgabe(grundrechenarten::plus)), grundLagen),
         "Aufgabe: Erster Zähler 5, Erster Nenner 7, plus, Zweiter Zähler 2, Zweiter Nenner 7."},
        {"Grund1 minus",
         AufgabeVorgelesen(grund1::Aufgabentexte(GrundAufgabe(grundrechenarten::minus)),
                           grundLagen),
         "Aufgabe: Erster Zähler 5, Erster Nenner 7, minus, Zweiter Zähler 2, Zweiter Nenner 7."},
        {"Grund2 mal",
         AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::mal, 1, 2, 3, 4}), grundLagen),
         "Aufgabe: Erster Zähler 1, Erster Nenner 2, mal, Zweiter Zähler 3, Zweiter Nenner 4."},
        {"Grund2 geteilt",
         AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::geteilt, 1, 2, 3, 4}),
                           grundLagen),
         "Aufgabe: Erster Zähler 1, Erster Nenner 2, geteilt durch, Zweiter Zähler 3, "
         "Zweiter Nenner 4."},
        // a question ends in its own mark, without a full stop after it
        {"Bruchteil", AufgabeVorgelesen(bruchteil::Aufgabentexte({3, 4, 30, 120}), bruchteilLagen),
         "Aufgabe: Wie viel sind, Zähler der Aufgabe 3, Nenner der Aufgabe 4, von 120?"},
        // the sentence at the left comes first and ends in its own full stop
        {"Textaufgaben", AufgabeVorgelesen(textaufgaben::Aufgabentexte(text), textaufgabenLagen),
         "Aufgabe: Multipliziere den ersten Bruch mit 5 und addiere dann das Ergebnis zum "
         "zweiten Bruch. Erster Zähler 1, Erster Nenner 2, Zweiter Zähler 3, Zweiter Nenner 4."},
    });
}

TEST(Vorlesen, TheVerdictNamesTheRightAnswer) {
    const erweitern::Aufgabe erweitert{.zaehler = 2,
                                       .nenner = 3,
                                       .faktor = 4,
                                       .ergebnisZaehler = 8,
                                       .ergebnisNenner = 12,
                                       .modus = 1};
    ErwarteFaelle({
        {"right", UrteilVorgelesen(true, kuerzen::Musterantwort({12, 18}), kuerzenLagen),
         "Richtig!"},
        // numerator before denominator, though the denominator stands a unit further left
        {"Kuerzen", UrteilVorgelesen(false, kuerzen::Musterantwort({12, 18}), kuerzenLagen),
         "Falsch. Richtig wäre: Zähler 2, Nenner 3."},
        {"Erweitern", UrteilVorgelesen(false, erweitern::Musterantwort(erweitert), erweiternLagen),
         "Falsch. Richtig wäre: Zähler 8."},
        {"Kehrbruch", UrteilVorgelesen(false, kehrbruch::Musterantwort({1, 3, 2}), kehrbruchLagen),
         "Falsch. Richtig wäre: Zähler 3, Nenner 7."},
        {"Grund1",
         UrteilVorgelesen(false, grund1::Musterantwort(GrundAufgabe(grundrechenarten::minus)),
                          grundLagen),
         "Falsch. Richtig wäre: Zähler 3, Nenner 7."},
        {"Bruchteil",
         UrteilVorgelesen(false, bruchteil::Musterantwort({3, 4, 30, 120}), bruchteilLagen),
         "Falsch. Richtig wäre: Antwort 90."},
    });
}

TEST(Vorlesen, FieldTexts) {
    ErwarteFaelle({
        {"blanks around a text are not read, a blank field not at all",
         Vorgelesen({{1009, " 7 "}, {1010, "   "}}, kuerzenLagen), "Zähler der Aufgabe 7"},
        {"a field the dialog does not lay out is left out",
         Vorgelesen({{4711, "5"}, {1010, "9"}}, kuerzenLagen), "Nenner der Aufgabe 9"},
        {"a decimal number is a number", Vorgelesen({{1063, "7,5"}}, bruchteilLagen),
         "Antwort 7,5"},
        {"a negative number is a number, not a sign", Vorgelesen({{1063, "-3"}}, bruchteilLagen),
         "Antwort -3"},
        {"a sign is said as a word",
         Vorgelesen({Zeichenfeld(1030, Rechenzeichen::geteilt)}, grundLagen), "geteilt durch"},
        {"a sign's text without its meaning is read as it stands",
         Vorgelesen({{1030, ":"}}, grundLagen), ":"},
        {"a sign within a text stays as it is", Vorgelesen({{1060, "1 + 2"}}, bruchteilLagen),
         "1 + 2"},
        {"after a colon a space, not a comma",
         Vorgelesen({{1060, "Rechne:"}, {1009, "3"}}, bruchteilLagen),
         "Rechne: Zähler der Aufgabe 3"},
        {"nothing to read", Vorgelesen({}, kuerzenLagen), ""},
    });
}

// In a language that writes its own signs the sign is shown and said in it.
TEST(Vorlesen, SignsOfTheLanguage) {
    UebersetzerSetzen([](const char* kontext, const char* quelle) -> std::string {
        const std::string k = kontext;
        const std::string q = quelle;
        if (k == "Zeichen") {
            return q == "*" ? "×" : q == "/" ? "÷" : q == "-" ? "−" : q;
        }
        return q == "mal" ? "times" : q == "geteilt durch" ? "divided by" : q;
    });
    ErwarteFaelle({
        {"times", Vorgelesen({Zeichenfeld(1030, Rechenzeichen::mal)}, grundLagen), "times"},
        {"divided by", Vorgelesen({Zeichenfeld(1030, Rechenzeichen::geteilt)}, grundLagen),
         "divided by"},
        {"the minus sign", Vorgelesen({Zeichenfeld(1030, Rechenzeichen::minus)}, grundLagen),
         "minus"},
        {"shown in the language's own sign", Zeichenfeld(1030, Rechenzeichen::mal).text, "×"},
        {"the task in words",
         AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::mal, 1, 2, 3, 4}), grundLagen),
         "Aufgabe: Erster Zähler 1, Erster Nenner 2, times, Zweiter Zähler 3, Zweiter Nenner 4."},
    });
    UebersetzerSetzen({});
}

} // namespace
} // namespace quorimo
