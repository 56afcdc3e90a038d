// The answer each exercise offers as the right one is judged right when it is
// typed into the answer fields and read as the check reads them.
#include "engine/zahlen.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"
#include "hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorimo {
namespace {

// A field missing from the answer counts as 0, the number the other exercise tests use for an
// empty field.
int Gelesen(const Feldtexte& antwort, int feld) {
    const std::string* text = TextVon(antwort, feld);
    return text ? AntwortAlsGanzzahl(*text) : 0;
}

// Every field of the answer is one the pupil can type into.
template <typename Felder>
void ErwarteAntwortfelder(const Feldtexte& antwort, const Felder& felder) {
    // Without this an empty answer would pass, since the loop below would have nothing to look at.
    // A failed ASSERT leaves just this function; the caller carries on and judges the answer as
    // well.
    ASSERT_FALSE(antwort.empty());
    for (const Feldtext& t : antwort) {
        ASSERT_NE(std::find(felder.begin(), felder.end(), t.feld), felder.end()) << t.feld;
        ASSERT_LE(t.text.size(), maxAntwortStellen) << t.text;
    }
}

// Draws a task, asks for its model answer, checks the fields and hands both to the judging
// callable. That callable hides how an exercise reads its answer, so one loop serves exercises
// with one or two answer fields.
template <typename Aufgabe, typename Neu, typename Pruefe, typename Felder>
void PruefeViele(Neu neueAufgabe, Feldtexte (*muster)(const Aufgabe&), Pruefe pruefe,
                 const Felder& felder) {
    // Same seed on each call, so the index i printed on failure leads back to the same task.
    Zufallsgenerator g(31337);
    // A tenth of the usual count, 10,000 tasks per exercise.
    for (int i = 0; i < test::eigenschaftsAufgaben / 10; ++i) {
        const Aufgabe a = neueAufgabe(g);
        const Feldtexte antwort = muster(a);
        ErwarteAntwortfelder(antwort, felder);
        ASSERT_TRUE(pruefe(a, antwort)) << i;
    }
}

// Judged by an exercise whose answer is a numerator in its first answer field
// and a denominator in its second.
template <typename Aufgabe>
auto ZaehlerUndNenner(Pruefung (*pruefen)(const Aufgabe&, int, int),
                      std::array<int, 2> antwortfelder) {
    // Both captures are copies because the lambda is used after this function has returned.
    return [pruefen, antwortfelder](const Aufgabe& a, const Feldtexte& t) {
        const auto [zaehler, nenner] = antwortfelder;
        return pruefen(a, Gelesen(t, zaehler), Gelesen(t, nenner)).richtig;
    };
}

// A failed ASSERT inside PruefeViele ends the loop for that exercise alone; the exercises after it
// are still run.
TEST(Musterantwort, IsRightForEveryExercise) {
    PruefeViele<kuerzen::Aufgabe>(kuerzen::NeueAufgabe, kuerzen::Musterantwort,
                                  ZaehlerUndNenner(kuerzen::AntwortPruefen, kuerzen::Antwortfelder),
                                  kuerzen::Antwortfelder);
    PruefeViele<kehrbruch::Aufgabe>(
        kehrbruch::NeueAufgabe, kehrbruch::Musterantwort,
        ZaehlerUndNenner(kehrbruch::AntwortPruefen, kehrbruch::Antwortfelder),
        kehrbruch::Antwortfelder);
    PruefeViele<grund1::Aufgabe>(grund1::NeueAufgabe, grund1::Musterantwort,
                                 ZaehlerUndNenner(grund1::AntwortPruefen, grund1::Antwortfelder),
                                 grund1::Antwortfelder);
    PruefeViele<grund2::Aufgabe>(grund2::NeueAufgabe, grund2::Musterantwort,
                                 ZaehlerUndNenner(grund2::AntwortPruefen, grund2::Antwortfelder),
                                 grund2::Antwortfelder);
    PruefeViele<textaufgaben::Aufgabe>(
        textaufgaben::NeueAufgabe, textaufgaben::Musterantwort,
        ZaehlerUndNenner(textaufgaben::AntwortPruefen, textaufgaben::Antwortfelder),
        textaufgaben::Antwortfelder);
    PruefeViele<erweitern::Aufgabe>(
        erweitern::NeueAufgabe, erweitern::Musterantwort,
        [](const erweitern::Aufgabe& a, const Feldtexte& t) {
            // The field to fill in depends on the task, so the answer must hold exactly one entry
            // and it must be for that field.
            const int feld = erweitern::Antwortfeld(a);
            return t.size() == 1 && t[0].feld == feld &&
                   erweitern::AntwortPruefen(a, Gelesen(t, feld)).richtig;
        },
        erweitern::Antwortfelder);
    PruefeViele<bruchteil::Aufgabe>(
        bruchteil::NeueAufgabe, bruchteil::Musterantwort,
        [](const bruchteil::Aufgabe& a, const Feldtexte& t) {
            // This answer is read as a decimal number. A missing text fails outright instead of
            // being read as 0.
            const std::string* text = TextVon(t, bruchteil::felder::antwort);
            return text && bruchteil::AntwortPruefen(a, AntwortAlsDezimalzahl(*text)).richtig;
        },
        bruchteil::Antwortfelder);
}

} // namespace
} // namespace quorimo
