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

namespace quorimo {
namespace {

int Gelesen(const Feldtexte& antwort, int feld) {
    const std::string* text = TextVon(antwort, feld);
    return text ? AntwortAlsGanzzahl(*text) : 0;
}

// Every field of the answer is one the pupil can type into.
template <typename Felder>
void ErwarteAntwortfelder(const Feldtexte& antwort, const Felder& felder) {
    ASSERT_FALSE(antwort.empty());
    for (const Feldtext& t : antwort) {
        ASSERT_NE(std::find(felder.begin(), felder.end(), t.feld), felder.end()) << t.feld;
        ASSERT_LE(t.text.size(), maxAntwortZeichen) << t.text;
    }
}

template <typename Aufgabe, typename Neu, typename Pruefe, typename Felder>
void PruefeViele(Neu neueAufgabe, Feldtexte (*muster)(const Aufgabe&), Pruefe pruefe,
                 const Felder& felder) {
    Zufallsgenerator g(31337);
    for (int i = 0; i < test::eigenschaftsAufgaben / 10; ++i) {
        const Aufgabe a = neueAufgabe(g);
        const Feldtexte antwort = muster(a);
        ErwarteAntwortfelder(antwort, felder);
        ASSERT_TRUE(pruefe(a, antwort)) << i;
    }
}

TEST(Musterantwort, IsRightForEveryExercise) {
    {
        using namespace kuerzen;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return AntwortPruefen(a, Gelesen(t, 1016), Gelesen(t, 1017)).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace erweitern;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return t.size() == 1 && t[0].feld == Antwortfeld(a) &&
                       AntwortPruefen(a, Gelesen(t, Antwortfeld(a))).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace kehrbruch;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return AntwortPruefen(a, Gelesen(t, 1016), Gelesen(t, 1017)).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace grund1;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return AntwortPruefen(a, Gelesen(t, 1016), Gelesen(t, 1017)).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace grund2;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return AntwortPruefen(a, Gelesen(t, 1016), Gelesen(t, 1017)).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace bruchteil;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                const std::string* text = TextVon(t, 1063);
                return text && AntwortPruefen(a, AntwortAlsDezimalzahl(*text)).richtig;
            },
            Antwortfelder);
    }
    {
        using namespace textaufgaben;
        PruefeViele<Aufgabe>(
            NeueAufgabe, Musterantwort,
            [](const Aufgabe& a, const Feldtexte& t) {
                return AntwortPruefen(a, Gelesen(t, 1016), Gelesen(t, 1017)).richtig;
            },
            Antwortfelder);
    }
}

} // namespace
} // namespace quorimo
