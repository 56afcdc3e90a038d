// The sentences a screen reader says of a task and of a verdict: the reading
// order, the numbers with their fields' names, the signs as words. Real tasks
// in their templates' layouts are read in tests/dialogs/uebung_dialog_test.cpp.
#include "screenreader/vorlesen.h"

#include "engine/uebersetzung.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorimo {
namespace {

// The four operations' fields at made-up places, not the template's (the
// dialog tests read the templates' own): a column each for the first
// fraction, the sign, the second fraction and the answer, whose denominator
// stands a unit left of its numerator. Dialog units.
namespace felder = grundrechenarten::felder;
const Feldlagen lagen{
    {felder::ersterZaehler, 0, 0, "Erster Zähler"},
    {felder::ersterNenner, 0, 20, "Erster Nenner"},
    {felder::rechenzeichen, 20, 10, "Rechenzeichen"},
    {felder::zweiterZaehler, 40, 0, "Zweiter Zähler"},
    {felder::zweiterNenner, 40, 20, "Zweiter Nenner"},
    {felder::zaehler, 80, 0, "Zähler"},
    {felder::nenner, 79, 20, "Nenner"},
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

// Left to right, column by column, top to bottom within a column, whatever
// order the texts come in.
TEST(Vorlesen, ReadingOrder) {
    // two fields, the second `abstand` units right of the first and higher
    const auto zwei = [](int abstand) {
        return Vorgelesen({{1, "1"}, {2, "2"}},
                          Feldlagen{{1, 0, 10, "unten"}, {2, abstand, 0, "oben"}});
    };
    ErwarteFaelle({
        {"a task",
         Vorgelesen({{felder::zweiterNenner, "4"},
                     {felder::ersterZaehler, "1"},
                     Zeichenfeld(felder::rechenzeichen, Rechenzeichen::plus),
                     {felder::zweiterZaehler, "3"},
                     {felder::ersterNenner, "2"}},
                    lagen),
         "Erster Zähler 1, Erster Nenner 2, plus, Zweiter Zähler 3, Zweiter Nenner 4"},
        {"numerator before denominator, though the denominator stands a unit further left",
         Vorgelesen({{felder::nenner, "3"}, {felder::zaehler, "2"}}, lagen), "Zähler 2, Nenner 3"},
        {"the left column first, though it stands lower",
         Vorgelesen({{felder::zweiterZaehler, "5"}, {felder::ersterNenner, "6"}}, lagen),
         "Erster Nenner 6, Zweiter Zähler 5"},
        {"8 units apart are one column", zwei(8), "oben 2, unten 1"},
        {"9 units apart are two", zwei(9), "unten 1, oben 2"},
    });
}

// "Aufgabe: …" and the verdict around the fields' texts.
TEST(Vorlesen, TaskAndVerdict) {
    const grundrechenarten::Aufgabe minus{.rechenart = grundrechenarten::minus,
                                          .zaehler1 = 5,
                                          .nenner1 = 7,
                                          .zaehler2 = 2,
                                          .nenner2 = 7};
    ErwarteFaelle({
        {"the task, ending in a full stop", AufgabeVorgelesen(grund1::Aufgabentexte(minus), lagen),
         "Aufgabe: Erster Zähler 5, Erster Nenner 7, minus, Zweiter Zähler 2, Zweiter Nenner 7."},
        {"a task ending in its own mark gets no full stop",
         AufgabeVorgelesen({{felder::ersterZaehler, "Wie viel?"}}, lagen), "Aufgabe: Wie viel?"},
        {"right", UrteilVorgelesen(true, grund1::Musterantwort(minus), lagen), "Richtig!"},
        {"wrong names the right answer",
         UrteilVorgelesen(false, grund1::Musterantwort(minus), lagen),
         "Falsch. Richtig wäre: Zähler 3, Nenner 7."},
    });
}

TEST(Vorlesen, FieldTexts) {
    ErwarteFaelle({
        {"blanks around a text are not read, a blank field not at all",
         Vorgelesen({{felder::ersterZaehler, " 7 "}, {felder::ersterNenner, "   "}}, lagen),
         "Erster Zähler 7"},
        {"a field the dialog does not lay out is left out",
         Vorgelesen({{4711, "5"}, {felder::ersterNenner, "9"}}, lagen), "Erster Nenner 9"},
        {"a decimal number is a number", Vorgelesen({{felder::zaehler, "7,5"}}, lagen),
         "Zähler 7,5"},
        {"a negative number is a number, not a sign", Vorgelesen({{felder::zaehler, "-3"}}, lagen),
         "Zähler -3"},
        {"a sign is said as a word",
         Vorgelesen({Zeichenfeld(felder::rechenzeichen, Rechenzeichen::geteilt)}, lagen),
         "geteilt durch"},
        {"a sign's text without its meaning is read as it stands",
         Vorgelesen({{felder::rechenzeichen, ":"}}, lagen), ":"},
        {"a sign within a text stays as it is",
         Vorgelesen({{felder::ersterZaehler, "1 + 2"}}, lagen), "1 + 2"},
        {"after a colon a space, not a comma",
         Vorgelesen({{felder::ersterZaehler, "Rechne:"}, {felder::ersterNenner, "3"}}, lagen),
         "Rechne: Erster Nenner 3"},
        {"nothing to read", Vorgelesen({}, lagen), ""},
    });
}

// In a language that writes its own signs the sign is shown and said in it.
TEST(Vorlesen, SignsOfTheLanguage) {
    UebersetzerSetzen([](const char* kontext, const char* quelle, const char*, int) -> std::string {
        const std::string k = kontext;
        const std::string q = quelle;
        if (k == "Zeichen") {
            return q == "*" ? "×" : q == "/" ? "÷" : q == "-" ? "−" : q;
        }
        return q == "mal" ? "times" : q == "geteilt durch" ? "divided by" : q;
    });
    ErwarteFaelle({
        {"times", Vorgelesen({Zeichenfeld(felder::rechenzeichen, Rechenzeichen::mal)}, lagen),
         "times"},
        {"divided by",
         Vorgelesen({Zeichenfeld(felder::rechenzeichen, Rechenzeichen::geteilt)}, lagen),
         "divided by"},
        {"the minus sign",
         Vorgelesen({Zeichenfeld(felder::rechenzeichen, Rechenzeichen::minus)}, lagen), "minus"},
        {"shown in the language's own sign",
         Zeichenfeld(felder::rechenzeichen, Rechenzeichen::mal).text, "×"},
        {"the task in words",
         AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::mal, 1, 2, 3, 4}), lagen),
         "Aufgabe: Erster Zähler 1, Erster Nenner 2, times, Zweiter Zähler 3, Zweiter Nenner 4."},
    });
    UebersetzerSetzen({});
}

} // namespace
} // namespace quorimo
