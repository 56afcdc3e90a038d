/*
 * Checks the pictures that BildZu makes for a fraction exercise, for its task and for its
 * solution. Tests with fixed cases compare exact texts, while the others draw tasks from
 * generators with fixed seeds and check rules that must hold whatever was drawn. Small helpers
 * first turn a Bild into something comparable: a short form of its elements, its sentences, or the
 * numbers a pupil can read or hear. A Frage joins both pictures of one task with the answers that
 * must stay hidden and the numbers that may be repeated. Loops that search for a certain element
 * mostly count their finds, so that they cannot pass by finding nothing.
 */
#include "illustration/beschreibung.h"
#include "illustration/bild.h"
#include "illustration/geteilt.h"

#include "engine/uebersetzung.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"
#include "illustration/bild_zu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorimo {
namespace {

using namespace bild;

// Tasks drawn for the properties.
constexpr std::uint32_t saaten = 5'000;

// The switch has no default, so a value outside the four enumerators ends at '?', a letter no
// expected text uses for a colour.
char Buchstabe(Farbe f) {
    switch (f) {
    case Farbe::erste:
        return 'e';
    case Farbe::zweite:
        return 'z';
    case Farbe::weggenommen:
        return 'w';
    case Farbe::beide:
        return 'b';
    }
    return '?';
}

// Writes the fraction as it stands, without reducing it: 12/18 stays "12/18" and never becomes
// "2/3". The expected texts and the answer lists rely on this, since they compare strings and must
// tell an unreduced result from its reduced form.
std::string T(Bruch b) {
    return std::to_string(b.zaehler) + "/" + std::to_string(b.nenner);
}

// The picture in short: each element, its parts and what is shaded in parts,
// and the lines of equal length; texts only as "Text".
std::string Kurz(const Bild& bild) {
    // The heading is left out of the short form, so a test that cares about the result written
    // there has to compare it separately.
    std::string s;
    const auto weiter = [&s](const std::string& teil) { s += (s.empty() ? "" : " | ") + teil; };
    for (const Element& e : bild.elemente) {
        if (const auto* st = std::get_if<Streifen>(&e.inhalt)) {
            // The numbers are wholes times parts per whole: 12/3 gives "4x3", four wholes in
            // thirds. A strip whose parts are not drawn has 0 parts and reads "1x0".
            std::string t = "Streifen " + AlsText(st->name) + " " + std::to_string(st->ganze) +
                            "x" + std::to_string(st->teile);
            for (const Abschnitt& a : st->abschnitte) {
                // Start and end are both written, so a sum shows where its second colour begins:
                // 5/9 + 7/9 gives "e0/1-5/9 z5/9-12/9".
                t += std::string(" ") + Buchstabe(a.farbe) + T(a.von) + "-" + T(a.bis);
            }
            for (std::size_t i = 0; i < st->ganzeNamen.size(); ++i) {
                // An empty name still adds its separator. With 2 6/5 the name 6/5 covers the third
                // and fourth whole and the fourth name is empty, so the list ends in "6/5, " and
                // the expected texts need that trailing space.
                t += (i == 0 ? " wholes " : ", ") + AlsText(st->ganzeNamen[i]);
            }
            weiter(t);
        } else if (const auto* b = std::get_if<Boegen>(&e.inhalt)) {
            // The rest is a share of the arc's own length and not of a whole: 7/9 : 4/9 gives "4/9
            // x1 +3/4", because the 3/9 left over are three quarters of 4/9.
            weiter("Boegen " + T(b->laenge) + " x" + std::to_string(b->anzahl) + " +" + T(b->rest));
        } else if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            // Both shares count per whole, so they can exceed one: 7/3 · 4/3 is "7/3 x 4/3" spread
            // over 3x2 squares. The word "doppelt" marks the overlap, the one thing here that
            // tells a product's solution from its task.
            weiter("Flaeche " + std::to_string(f->gefaerbteSpalten) + "/" +
                   std::to_string(f->spalten) + " x " + std::to_string(f->gefaerbteZeilen) + "/" +
                   std::to_string(f->zeilen) + " in " + std::to_string(f->ganzeBreit) + "x" +
                   std::to_string(f->ganzeHoch) + (f->ueberlappung ? " doppelt" : ""));
        } else if (const auto* g = std::get_if<Steine>(&e.inhalt)) {
            // Whether the counters are filled in is not part of the short form, so the task and
            // the solution of 3/4 of 20 both read "Steine 4x5 markiert 3".
            weiter("Steine " + std::to_string(g->gruppen) + "x" + std::to_string(g->jeGruppe) +
                   " markiert " + std::to_string(g->markiert));
        } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            std::string t = "Zahlenstrahl 0-" + std::to_string(z->bis);
            for (const Strecke& st : z->strecken) {
                // The count appears from two jumps on, so a single jump looks like a plain
                // stretch. Where a stretch starts and whether it goes back are not written either;
                // the test of jumps on the number line checks both.
                t += std::string(" ") + Buchstabe(st.farbe) + T(st.wert) +
                     (st.anzahl > 1 ? "x" + std::to_string(st.anzahl) : "");
            }
            weiter(t);
        } else {
            // Whatever is none of the five kinds above ends up here, so a new kind of element
            // would also read as "Text" until it gets a branch of its own.
            weiter("Text");
        }
    }
    // Lines come after all elements and name the two they join by index, counted from 0 with the
    // sentences included. In "Text | Text | Streifen 1/4 | Streifen 3/12" the joined strips are
    // therefore 2 and 3.
    for (const Gleichlinie& l : bild.linien) {
        weiter("gleich " + std::to_string(l.von) + "-" + std::to_string(l.bis) + " bei " +
               T(l.wert));
    }
    return s;
}

// The picture is kept as a function and built inside the loop, so a failure while building it is
// reported under the case's name.
struct Fall {
    const char* name;
    std::function<Bild()> bild;
    std::string ueberschrift;
    std::string kurz;
};

// Each of the seeds' tasks of both basic-operations exercises, of kind `art`,
// with whether its denominators differ.
template <typename Pruefen>
void JedeGrundaufgabe(std::initializer_list<int> arten, Pruefen pruefen) {
    // Each seed starts a fresh generator, from which the exercise with equal denominators draws
    // first and the one with different denominators second. Swapping the two, or drawing once more
    // in between, changes the tasks that all callers see.
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        for (const bool verschieden : {false, true}) {
            const grundrechenarten::Aufgabe a =
                verschieden ? grund2::NeueAufgabe(generator) : grund1::NeueAufgabe(generator);
            // The filter comes after the draw, so which tasks a seed gives does not depend on the
            // operations asked for. A failed ASSERT inside the callback leaves the callback alone;
            // the remaining tasks are still checked.
            if (std::find(arten.begin(), arten.end(), a.rechenart) != arten.end()) {
                pruefen(a, verschieden);
            }
        }
    }
}

// Takes the values in reading order, 5/9 plus 7/9, and puts the operation first as the aggregate
// wants it. All five are plain ints, so a mixed-up order would still compile and just draw another
// task.
grundrechenarten::Aufgabe Grund(int z1, int n1, int art, int z2, int n2) {
    return {art, z1, n1, z2, n2};
}

// Compares heading and short form with exact texts, exercise by exercise. The pairs of task and
// solution show what the solution may add: the result in the heading, a second strip, the overlap
// of a product, the arcs of a division or the lines of equal length.
TEST(Bild, EachExerciseDrawsItsTaskAndItsSolution) {
    using grundrechenarten::geteilt;
    using grundrechenarten::mal;
    using grundrechenarten::minus;
    using grundrechenarten::plus;
    // Results appear as the exercise computes them, then reduced. For 6/7 : 3/7 that is 6 · 7 = 42
    // over 7 · 3 = 21, then 2. Where the picture counts in smaller common parts, the exercise's
    // form follows in brackets: 1/4 + 1/6 is 5/12 (= 10/24).
    const Fall faelle[] = {
        {"Kuerzen 12/18, task: the given strip only",
         [] {
             return BildZu(kuerzen::Aufgabe{12, 18}, Stand::aufgabe);
         },
         "Aufgabe: 12/18 = ?/?", "Streifen 12/18 1x18 e0/1-12/18 | Text"},
        {"Kuerzen 12/18, solution: 2/3 below, the same length",
         [] {
             return BildZu(kuerzen::Aufgabe{12, 18}, Stand::loesung);
         },
         "Lösung: 12/18 = 2/3",
         "Streifen 12/18 1x18 e0/1-12/18 | Streifen 2/3 1x3 z0/1-2/3 | Text | Text | gleich 0-1 "
         "bei "
         "2/3"},
        {"Kuerzen 15/3 is five wholes: the number line",
         [] {
             // 15/3 is five wholes, one more than strips are used for, so both values lie on one
             // number line and end at the same point, written as 15/3 and 5/1.
             return BildZu(kuerzen::Aufgabe{15, 3}, Stand::loesung);
         },
         "Lösung: 15/3 = 5/1 = 5", "Zahlenstrahl 0-5 e15/3 z5/1 | Text | Text"},
        {"Kuerzen 12/3 is four wholes: still strips",
         [] {
             return BildZu(kuerzen::Aufgabe{12, 3}, Stand::aufgabe);
         },
         "Aufgabe: 12/3 = ?/?", "Streifen 12/3 4x3 e0/1-12/3 | Text"},
        {"Erweitern 3/4 to ?/12: the same length in 12 parts, nothing shaded",
         [] {
             // After 3/4 come the factor 3, the expanded fraction 9/12 and the mode. In mode 1 the
             // 12 is shown and the 9 is asked, so the lower strip has its 12 parts but nothing
             // shaded: shading would give the 9 away.
             return BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 1}, Stand::aufgabe);
         },
         "Aufgabe: 3/4 = ?/12", "Streifen 3/4 1x4 e0/1-3/4 | Streifen ?/12 1x12 | Text"},
        {"Erweitern 3/4 to 9/?: the same length, its parts not drawn",
         [] {
             // In mode 2 the 9 is shown and the 12 is asked. The shaded length may be drawn
             // because it equals 3/4, but the number of parts is the answer, hence the 0 parts.
             return BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 2}, Stand::aufgabe);
         },
         "Aufgabe: 3/4 = 9/?",
         "Streifen 3/4 1x4 e0/1-3/4 | Streifen 9/? 1x0 z0/1-3/4 | Text | gleich 0-1 bei 3/4"},
        {"Erweitern 3/4 = 9/12, solution",
         [] {
             return BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 2}, Stand::loesung);
         },
         "Lösung: 3/4 = 9/12",
         "Streifen 3/4 1x4 e0/1-3/4 | Streifen 9/12 1x12 z0/1-9/12 | Text | Text | gleich 0-1 bei "
         "9/12"},
        {"Kehrbruch 2 1/3: three wholes in thirds",
         [] {
             // The whole number stands last in the aggregate: {1, 3, 2} is 2 1/3. That is (2 · 3 +
             // 1)/3 = 7/3, more than two wholes, so three are drawn.
             return BildZu(kehrbruch::Aufgabe{1, 3, 2}, Stand::aufgabe);
         },
         "Aufgabe: der Kehrbruch von 2 1/3",
         "Streifen 2 1/3 3x3 e0/1-7/3 wholes 1 Ganzes, 1 Ganzes, 1/3 | Text | Text"},
        {"Kehrbruch 2 1/3, solution: 7/3 counted, and 3/7 drawn below it",
         [] {
             return BildZu(kehrbruch::Aufgabe{1, 3, 2}, Stand::loesung);
         },
         "Lösung: 2 1/3 = 7/3, der Kehrbruch ist 3/7",
         "Streifen 2 1/3 3x3 e0/1-7/3 wholes 1 Ganzes, 1 Ganzes, 1/3 | Text | Text | Streifen 3/7 "
         "1x7 z0/1-3/7 | Text"},
        {"Kehrbruch 3/5: 5/3 drawn too",
         [] {
             return BildZu(kehrbruch::Aufgabe{3, 5, 0}, Stand::loesung);
         },
         "Lösung: der Kehrbruch von 3/5 ist 5/3",
         "Streifen 3/5 1x5 e0/1-3/5 | Text | Streifen 5/3 2x3 z0/1-5/3 | Text"},
        {"Kehrbruch 8/3: 3/8 drawn too, in eighths",
         [] {
             return BildZu(kehrbruch::Aufgabe{8, 3, 0}, Stand::loesung);
         },
         "Lösung: der Kehrbruch von 8/3 ist 3/8",
         "Streifen 8/3 3x3 e0/1-8/3 wholes 1 Ganzes, 1 Ganzes, 2/3 | Text | Streifen 3/8 1x8 "
         "z0/1-3/8 | Text"},
        {"Kehrbruch 2 6/5: the task's strips kept, 5/16 in parts only shown; 6/5 named over "
         "two wholes",
         [] {
             // 2 6/5 is 16/5, a little over three wholes, so four strips are drawn. The reciprocal
             // 5/16 needs 16 parts, more than the 9 that count as countable beside four wholes, so
             // its parts are merely shown.
             return BildZu(kehrbruch::Aufgabe{6, 5, 2}, Stand::loesung);
         },
         "Lösung: 2 6/5 = 16/5, der Kehrbruch ist 5/16",
         "Streifen 2 6/5 4x5 e0/1-16/5 wholes 1 Ganzes, 1 Ganzes, 6/5,  | Text | Text | Text | "
         "Streifen 5/16 1x16 z0/1-5/16 | Text"},
        {"Grund1 5/9 + 7/9, task",
         [] { return BildZu(Grund(5, 9, plus, 7, 9), false, Stand::aufgabe); },
         "Aufgabe: 5/9 + 7/9 = ?/?",
         "Streifen 5/9 1x9 e0/1-5/9 | Streifen 7/9 1x9 z0/1-7/9 | Text"},
        {"Grund1 5/9 + 7/9, solution: the sum of both colours",
         [] { return BildZu(Grund(5, 9, plus, 7, 9), false, Stand::loesung); },
         "Lösung: 5/9 + 7/9 = 12/9 = 4/3",
         "Streifen 5/9 1x9 e0/1-5/9 | Streifen 7/9 1x9 z0/1-7/9 | Streifen 12/9 2x9 e0/1-5/9 "
         "z5/9-12/9 | Text"},
        {"Grund1 5/7 - 2/7, solution: 2 parts taken away",
         [] { return BildZu(Grund(5, 7, minus, 2, 7), false, Stand::loesung); },
         "Lösung: 5/7 − 2/7 = 3/7",
         "Streifen 5/7 1x7 e0/1-5/7 | Streifen 2/7 1x7 z0/1-2/7 | Streifen 3/7 1x7 e0/1-3/7 "
         "w3/7-5/7 | Text"},
        {"Grund1 7/12 - 7/12: nothing left",
         [] { return BildZu(Grund(7, 12, minus, 7, 12), false, Stand::loesung); },
         "Lösung: 7/12 − 7/12 = 0/12 = 0",
         "Streifen 7/12 1x12 e0/1-7/12 | Streifen 7/12 1x12 z0/1-7/12 | Streifen 0/12 1x12 "
         "w0/12-7/12 | Text"},
        {"Grund1 3/5 * 2/5, task: the area model without its product",
         [] { return BildZu(Grund(3, 5, mal, 2, 5), false, Stand::aufgabe); },
         "Aufgabe: 3/5 · 2/5 = ?/?", "Text | Flaeche 3/5 x 2/5 in 1x1"},
        {"Grund1 3/5 * 2/5, solution: the overlap is the product",
         [] { return BildZu(Grund(3, 5, mal, 2, 5), false, Stand::loesung); },
         "Lösung: 3/5 · 2/5 = 6/25", "Text | Flaeche 3/5 x 2/5 in 1x1 doppelt | Text"},
        {"Grund1 7/3 * 4/3: wholes side by side and one above the other",
         [] { return BildZu(Grund(7, 3, mal, 4, 3), false, Stand::loesung); },
         "Lösung: 7/3 · 4/3 = 28/9", "Text | Flaeche 7/3 x 4/3 in 3x2 doppelt | Text"},
        {"Grund1 6/7 / 3/7, task",
         [] { return BildZu(Grund(6, 7, geteilt, 3, 7), false, Stand::aufgabe); },
         "Aufgabe: 6/7 : 3/7 = ?/?",
         "Streifen 6/7 1x7 e0/1-6/7 | Streifen 3/7 1x7 z0/1-3/7 | Text"},
        {"Grund1 6/7 / 3/7, solution: 3/7 fits twice",
         [] { return BildZu(Grund(6, 7, geteilt, 3, 7), false, Stand::loesung); },
         "Lösung: 6/7 : 3/7 = 42/21 = 2",
         "Streifen 6/7 1x7 e0/1-6/7 | Boegen 3/7 x2 +0/1 | Streifen 3/7 1x7 z0/1-3/7 | Text"},
        {"Grund1 7/9 / 4/9: once and 3/4 of once more",
         [] { return BildZu(Grund(7, 9, geteilt, 4, 9), false, Stand::loesung); },
         "Lösung: 7/9 : 4/9 = 63/36 = 7/4",
         "Streifen 7/9 1x9 e0/1-7/9 | Boegen 4/9 x1 +3/4 | Streifen 4/9 1x9 z0/1-4/9 | Text | "
         "Text"},
        {"Grund1 30/1 + 20/1: the number line",
         [] { return BildZu(Grund(30, 1, plus, 20, 1), false, Stand::loesung); },
         "Lösung: 30/1 + 20/1 = 50/1 = 50", "Zahlenstrahl 0-50 e30/1 z20/1 b50/1 | Text"},
        {"Grund2 1/4 + 1/6, task: each in its own parts",
         [] { return BildZu(Grund(1, 4, plus, 1, 6), true, Stand::aufgabe); },
         "Aufgabe: 1/4 + 1/6 = ?/?",
         "Streifen 1/4 1x4 e0/1-1/4 | Streifen 1/6 1x6 z0/1-1/6 | Text"},
        {"Grund2 1/4 + 1/6, solution: both cut into twelfths first, the least common parts",
         [] { return BildZu(Grund(1, 4, plus, 1, 6), true, Stand::loesung); },
         "Lösung: 1/4 + 1/6 = 5/12 (= 10/24)",
         "Text | Text | Streifen 1/4 1x4 e0/1-1/4 | Streifen 3/12 1x12 e0/1-3/12 | Streifen 1/6 "
         "1x6 z0/1-1/6 | Streifen 2/12 1x12 z0/1-2/12 | Streifen 5/12 1x12 e0/1-3/12 z3/12-5/12 | "
         "Text | Text | gleich 2-3 bei 3/12 | gleich 4-5 bei 2/12"},
        {"Grund2 3/4 - 1/2, solution: quarters, 3/4 is already in them",
         [] { return BildZu(Grund(3, 4, minus, 1, 2), true, Stand::loesung); },
         "Lösung: 3/4 − 1/2 = 1/4 (= 2/8)",
         "Text | Text | Streifen 3/4 1x4 e0/1-3/4 | Streifen 1/2 1x2 z0/1-1/2 | Streifen 2/4 1x4 "
         "z0/1-2/4 | Streifen 1/4 1x4 e0/1-1/4 w1/4-3/4 | Text | Text | gleich 3-4 bei 2/4"},
        {"Grund2 9/10 + 7/9: 90ths are too many, the number line, each value once",
         [] { return BildZu(Grund(9, 10, plus, 7, 9), true, Stand::loesung); },
         "Lösung: 9/10 + 7/9 = 151/90", "Text | Text | Zahlenstrahl 0-2 e9/10 z7/9 b151/90 | Text"},
        {"Grund2 2/3 * 3/4", [] { return BildZu(Grund(2, 3, mal, 3, 4), true, Stand::loesung); },
         "Lösung: 2/3 · 3/4 = 6/12 = 1/2", "Text | Flaeche 2/3 x 3/4 in 1x1 doppelt | Text"},
        {"Grund2 2/3 / 4/5: both in fifteenths",
         [] { return BildZu(Grund(2, 3, geteilt, 4, 5), true, Stand::loesung); },
         "Lösung: 2/3 : 4/5 = 10/12 = 5/6",
         "Text | Text | Streifen 2/3 1x15 e0/1-2/3 | Boegen 4/5 x0 +5/6 | Streifen 4/5 1x15 "
         "z0/1-4/5 | Text | Text"},
        {"Bruchteil 3/4 of 20, task",
         [] {
             // The values are numerator, denominator, group size and total: 20 counters lie in 4
             // groups of 5 and 3 groups are marked. The answer is 3 · 5 = 15.
             return BildZu(bruchteil::Aufgabe{3, 4, 5, 20}, Stand::aufgabe);
         },
         "Aufgabe: 3/4 von 20 = ?", "Text | Steine 4x5 markiert 3 | Text"},
        {"Bruchteil 3/4 of 20, solution",
         [] {
             return BildZu(bruchteil::Aufgabe{3, 4, 5, 20}, Stand::loesung);
         },
         "Lösung: 3/4 von 20 = 15", "Text | Steine 4x5 markiert 3 | Text"},
        {"Textaufgaben, task: the instruction and the two given fractions",
         [] {
             return BildZu(textaufgaben::Aufgabe{2, 3, 5, 4, 1, 11}, Stand::aufgabe);
         },
         "Gegeben: 2/3 und 5/4",
         "Text | Text | Streifen 2/3 1x3 e0/1-2/3 | Streifen 5/4 2x4 z0/1-5/4"},
        {"Textaufgaben row 11, solution: the reciprocals, then their quotient",
         [] {
             // The last two values are the number k and the row of the instruction. Row 11 turns
             // both fractions over, 3/2 and 5/4, and divides: 3 · 4 = 12 over 2 · 5 = 10, reduced
             // 6/5.
             return BildZu(textaufgaben::Aufgabe{2, 3, 4, 5, 1, 11}, Stand::loesung);
         },
         "Gegeben: 2/3 und 4/5; Lösung: 12/10 = 6/5",
         "Text | Text | Text | Streifen 3/2 2x2 e0/1-3/2 | Streifen 5/4 2x4 z0/1-5/4 | Text | "
         "Streifen 12/10 2x10 b0/1-12/10"},
        {"Textaufgaben row 1, 9 times 2/3: nine jumps on the number line",
         [] {
             // Row 1 adds the denominators, 3 + 6 = 9, and takes 2/3 that often. The nine jumps
             // reach 18/3 = 6, which is also where the line ends.
             return BildZu(textaufgaben::Aufgabe{2, 3, 1, 6, 1, 1}, Stand::loesung);
         },
         "Gegeben: 2/3 und 1/6; Lösung: 18/3 = 6",
         "Text | Text | Text | Text | Zahlenstrahl 0-6 e2/3 b2/3x9 | Text"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bild bild = fall.bild();
        EXPECT_EQ(AlsText(bild.ueberschrift), fall.ueberschrift);
        // EXPECT instead of ASSERT lets the remaining cases run after a mismatch, so one change in
        // the drawing shows all the pictures it touches.
        EXPECT_EQ(Kurz(bild), fall.kurz);
    }
}

// Strips of equal value must end on the same pixel, or the lines of equal length between them
// would be crooked. This checks that X depends on the value alone and not on how the fraction is
// written.
TEST(Bild, AValueEndsOnThePixelOfEveryFractionEqualToIt) {
    for (const int ganze : {1, 2, 3, 4}) {
        Bild bild;
        // The width of one whole depends on how many wholes have to fit. It is the only field set
        // here, so X is checked without any drawn elements.
        bild.ganzes = GanzesFuer(ganze);
        for (int n = 1; n <= 12; ++n) {
            for (int z = 0; z <= ganze * n; ++z) {
                // Adding up rounded part widths would fail here. With a whole of 100 px, thirds of
                // 33 px put 2/3 at 66, while 24 parts of 100/36 = 2 px put the equal 24/36 at 48.
                for (int k = 2; k <= 12; ++k) {
                    // ASSERT stops at the first mismatch, since one wrong rounding could otherwise
                    // report thousands of lines.
                    ASSERT_EQ(X(bild, {z * k, n * k}), X(bild, {z, n}))
                        << z << "/" << n << " times " << k << ", " << ganze << " wholes";
                }
            }
        }
        // and a whole ends where the strip of that many wholes ends
        EXPECT_EQ(X(bild, {ganze, 1}) - X(bild, {0, 1}), ganze * bild.ganzes);
    }
}

// Fixes the border between strips and number line. Two things decide: the wholes the longest value
// needs, four at most, and the parts per whole of the finest strip, of which fewer are allowed the
// more wholes there are.
TEST(Bild, StripsUpToFourWholesAndCountablePartsThenTheNumberLine) {
    struct Fall {
        const char* name;
        std::vector<Bruch> werte;
        std::vector<int> teile;
        bool streifen;
    };
    // The largest counts that still pass are 24, 18, 12 and 9 parts for one, two, three and four
    // wholes, each tested with the next one up. Values such as 19/18 or 25/12 lie just above a
    // whole number so that they open one whole more.
    const Fall faelle[] = {
        {"four wholes", {{4, 1}}, {1}, true},
        {"just over four wholes", {{17, 4}}, {4}, false},
        {"nine halves", {{9, 2}}, {2}, false},
        {"one long value among short ones", {{1, 2}, {21, 5}}, {2, 5}, false},
        {"one whole of 24 parts", {{1, 24}}, {24}, true},
        {"one whole of 25 parts: too many to count", {{1, 25}}, {25}, false},
        {"two wholes of 18 parts, 15 px each", {{19, 18}}, {18}, true},
        {"two wholes of 19 parts", {{20, 19}}, {19}, false},
        {"three wholes of 12 parts", {{25, 12}}, {12}, true},
        {"three wholes of 13 parts", {{27, 13}}, {13}, false},
        {"four wholes of 9 parts", {{36, 9}}, {9}, true},
        {"four wholes of 10 parts", {{40, 10}}, {10}, false},
        {"the finest strip decides", {{1, 2}, {1, 25}}, {2, 25}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(AlsStreifen(fall.werte, fall.teile), fall.streifen);
    }
    // and in the pictures themselves: 12/3 is strips, 15/3 the number line
    EXPECT_TRUE(std::holds_alternative<Streifen>(
        BildZu(kuerzen::Aufgabe{12, 3}, Stand::loesung).elemente.front().inhalt));
    // Five wholes are too many even though thirds are coarse: the limit on wholes holds whatever
    // the parts are.
    EXPECT_TRUE(std::holds_alternative<Zahlenstrahl>(
        BildZu(kuerzen::Aufgabe{15, 3}, Stand::loesung).elemente.front().inhalt));
    // 24 parts in one whole fit; 36 do not
    EXPECT_TRUE(std::holds_alternative<Streifen>(
        BildZu(erweitern::Aufgabe{3, 4, 6, 18, 24, 1}, Stand::loesung).elemente.front().inhalt));
    EXPECT_TRUE(std::holds_alternative<Zahlenstrahl>(
        BildZu(erweitern::Aufgabe{3, 4, 9, 27, 36, 1}, Stand::loesung).elemente.front().inhalt));
}

// Compares complete descriptions, so besides the words the order is fixed too: the heading first,
// then elements and sentences as they come in the picture, each closed by a full stop.
TEST(Bild, TheScreenReaderHearsWhatIsDrawn) {
    const Bild bild = BildZu(kuerzen::Aufgabe{6, 8}, Stand::loesung);
    EXPECT_EQ(Beschreibung(bild),
              "Lösung: 6/8 = 3/4. 6 von 8 Teilen sind gefärbt (6/8); darunter 3 von 4 Teilen "
              "(3/4), gleich lang. Je 2 Teile oben (dicke Linien) sind ein Teil unten: gleich "
              "lang, gleich viel. Wir teilen Zähler und Nenner durch 2, das heißt: wir kürzen "
              "mit 2.");
    // The heading ends in a question mark and gets no full stop after it. The group size is the
    // pupil's step, so the task says "4 gleichen Gruppen", whereas a solution says how many each
    // group holds.
    EXPECT_EQ(Beschreibung(BildZu(bruchteil::Aufgabe{3, 4, 5, 20}, Stand::aufgabe)),
              "Aufgabe: 3/4 von 20 = ? 20 Plättchen in 4 gleichen Gruppen; 3 Gruppen sind "
              "markiert. Wie viele Plättchen sind in den markierten Gruppen zusammen?");
    // one marked group, in the singular, and its count said once
    EXPECT_EQ(Beschreibung(BildZu(bruchteil::Aufgabe{1, 7, 9, 63}, Stand::loesung)),
              "Lösung: 1/7 von 63 = 9. 63 Plättchen in 7 Gruppen zu je 9; 1 Gruppe ist markiert. "
              "Eine Gruppe hat 9 Plättchen.");
    EXPECT_EQ(
        Beschreibung(BildZu(Grund(7, 9, grundrechenarten::geteilt, 4, 9), false, Stand::loesung)),
        "Lösung: 7/9 : 4/9 = 63/36 = 7/4. 7 von 9 Teilen sind gefärbt (7/9); 4/9 passt "
        "einmal hinein, dazu noch 3/4 davon; darunter 4 von 9 Teilen (4/9). Der Rest ist 3/4 "
        "von 4/9 (3 von 4 Teilen). 4/9 passt 1 3/4-mal in 7/9.");
    // The cells come from the parts of both factors: 5 · 5 = 25 make a whole and 3 · 2 = 6 are
    // hatched twice. So 6/25 can be read from the description without seeing the picture.
    EXPECT_EQ(Beschreibung(BildZu(Grund(3, 5, grundrechenarten::mal, 2, 5), false, Stand::loesung)),
              "Lösung: 3/5 · 2/5 = 6/25. 3/5 der Breite mal 2/5 der Höhe; das große Quadrat ist "
              "ein Ganzes. Ein Rechteck aus 5 mal 5 Feldern; 3 Spalten sind schraffiert, 2 "
              "Zeilen andersherum schraffiert; 6 Felder sind doppelt schraffiert. Doppelt "
              "schraffiert (kariert): 6 Felder; 25 Felder sind ein Ganzes: 6/25.");
    // A row of equal jumps is summed up once, with its count, start and end, instead of listing
    // nine stretches.
    EXPECT_EQ(Beschreibung(BildZu(textaufgaben::Aufgabe{2, 3, 1, 6, 1, 1}, Stand::loesung)),
              "Gegeben: 2/3 und 1/6; Lösung: 18/3 = 6. Addiere die beiden Nenner und "
              "multipliziere das Ergebnis mit dem ersten Bruch. 1. Wir addieren die Nenner: "
              "3 + 6 = 9. 2. Wir nehmen 9-mal 2/3: 9 · 2/3 = 18/3. Ein Zahlenstrahl von 0 bis 6, "
              "jedes Ganze in 3 Teile geteilt; 2/3 reicht von 0 bis 2/3; 9-mal: 9 Sprünge, von 0 "
              "bis 6. Die Sprünge enden bei 6.");
    // a jump on from the end of the first, and one back
    EXPECT_EQ(
        Beschreibung(BildZu(Grund(5, 1, grundrechenarten::minus, 1, 7), true, Stand::loesung)),
        "Lösung: 5/1 − 1/7 = 34/7. Hauptnenner 7: Wir teilen jedes Ganze in 7 gleich große "
        "Teile. 5/1 = 35/7. Ein Zahlenstrahl von 0 bis 5, jedes Ganze in 7 Teile geteilt; "
        "5/1 reicht von 0 bis 5; − 1/7: ein Sprung zurück von 5 bis 4 6/7; 34/7 reicht von "
        "0 bis 4 6/7. Wir zählen Siebtel: 35 − 1 = 34, also 5/1 − 1/7 = 34/7.");
}

// The numbers and fractions in a text, as a pupil reads them: "3/4", "12".
std::vector<std::string> Zahlen(const std::string& text) {
    std::vector<std::string> zahlen;
    std::string zahl;
    // The added space closes a number standing at the very end of the text, which would otherwise
    // never be stored.
    for (const char c : text + " ") {
        // A slash counts only after a digit, so "3/4" stays one entry and its 3 and 4 do not turn
        // up alone. From "?/12" just the "12" is kept.
        if ((c >= '0' && c <= '9') || (c == '/' && !zahl.empty())) {
            zahl += c;
            continue;
        }
        // A slash with no number behind it is dropped again: "9/?" is collected as "9/" and stored
        // as "9".
        while (!zahl.empty() && zahl.back() == '/') {
            zahl.pop_back();
        }
        if (!zahl.empty()) {
            // The exchange hands over the finished number and leaves an empty string for the next
            // one.
            zahlen.push_back(std::exchange(zahl, {}));
        }
    }
    return zahlen;
}

// Every number and fraction written in a picture's lines and labels: the
// heading, the sentences, the names of strips, stretches, factors and arcs,
// and the names under a mixed number's wholes. (The whole numbers under a
// strip or the number line are positions; see Beschriftet below.)
std::vector<std::string> Geschrieben(const Bild& bild) {
    std::vector<std::string> alle;
    const auto sammeln = [&alle](const Zeile& zeile) {
        for (const Stueck& s : zeile) {
            // A fraction piece holds its two halves as text and is stored whole, in the same "a/b"
            // form that T gives. This is what makes the later string comparison with the answers
            // work.
            if (s.bruch) {
                alle.push_back(s.oben + "/" + s.unten);
            } else {
                // The vector returned by Zahlen lives until the loop ends, so its strings can be
                // moved out instead of copied.
                for (std::string& z : Zahlen(s.text)) {
                    alle.push_back(std::move(z));
                }
            }
        }
    };
    sammeln(bild.ueberschrift);
    for (const Element& e : bild.elemente) {
        if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
            sammeln(s->name);
            for (const Zeile& n : s->ganzeNamen) {
                sammeln(n);
            }
        } else if (const auto* t = std::get_if<Text>(&e.inhalt)) {
            sammeln(t->zeile);
            // A sentence can have a spoken wording beside the written one. Both are collected, so
            // an answer cannot slip into the one that is not seen on screen.
            sammeln(t->gesprochen);
        } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            for (const Strecke& st : z->strecken) {
                sammeln(st.name);
            }
        } else if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            sammeln(f->spaltenName);
            sammeln(f->zeilenName);
        } else if (const auto* b = std::get_if<Boegen>(&e.inhalt)) {
            for (const Zeile& n : b->namen) {
                sammeln(n);
            }
        }
    }
    return alle;
}

// Matches whole entries and not parts of them: an answer "5" is not found in "15" or "5/3". Texts
// therefore have to be split into numbers before they are passed in.
bool Enthaelt(const std::vector<std::string>& alle, const std::string& was) {
    return std::find(alle.begin(), alle.end(), was) != alle.end();
}

// The whole numbers written exactly where a value of the picture ends: there
// a label reads as the value (the bar of 100/20 ending on a printed 5).
std::vector<std::string> Beschriftet(const Bild& bild) {
    std::vector<std::string> zahlen;
    const auto pruefen = [&zahlen](const std::vector<int>& ganze, const std::vector<Bruch>& enden) {
        for (const int w : ganze) {
            for (const Bruch e : enden) {
                // Compares without dividing, so no rounding can produce a false hit: the label 5
                // lies at the end of 100/20 because 5 · 20 = 100, while for 101/20 it does not.
                // The wider type keeps the product from overflowing.
                if (static_cast<long long>(w) * e.nenner == e.zaehler) {
                    zahlen.push_back(std::to_string(w));
                }
            }
        }
    };
    for (const Element& e : bild.elemente) {
        if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
            std::vector<Bruch> enden;
            for (const Abschnitt& a : s->abschnitte) {
                enden.push_back(a.bis);
            }
            // GeschriebeneGanze gives the whole numbers that really get a label. A value ending on
            // an unlabelled whole gives nothing away and is not reported.
            pruefen(GeschriebeneGanze(*s), enden);
        } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            std::vector<Bruch> enden;
            for (const Strecke& st : z->strecken) {
                // A jump back lands to the left of where it starts, so both points of a stretch
                // are compared with the labels.
                enden.push_back(Rechts(st));
                enden.push_back(Ende(st));
            }
            pruefen(GeschriebeneGanze(*z), enden);
        }
    }
    return zahlen;
}

// A task with its pictures, what it asks for (as a pupil writes it: the
// result, reduced, a whole number as a number, and the steps the exercise
// asks for) and what the task shows itself, which a picture may repeat.
struct Frage {
    std::string name;
    Bild aufgabe;
    Bild loesung;
    // Both lists hold text in the form T and std::to_string give, so they can be compared directly
    // with the numbers taken from a picture.
    std::vector<std::string> antworten;
    std::vector<std::string> gegeben;
};

// Lists the ways a pupil may write one result: 15/3 gives "15/3", "5/1" and "5", while 12/18 gives
// "12/18" and "2/3". If the fraction is already reduced the first two are equal, which does no
// harm in a list that is only searched.
std::vector<std::string> AntwortenZu(Bruch e) {
    const Bruch g = Primkuerzung(e.zaehler, e.nenner).ergebnis();
    std::vector<std::string> a{T(e), T(g)};
    if (g.nenner == 1) {
        a.push_back(std::to_string(g.zaehler));
    }
    return a;
}

// The given fractions, their numbers, 0 and 1, and a whole one as its number
// where it is not asked for (a whole factor: "5/1 = 5", the value 10/5 that
// Erweitern keeps); 100/20 = 5 is Kürzen's answer.
std::vector<std::string> Gegeben(std::initializer_list<Bruch> brueche,
                                 std::initializer_list<int> zahlen = {}, bool ganzeZahlen = false) {
    std::vector<std::string> g{"0", "1"};
    for (const Bruch b : brueche) {
        // 3/4 allows "3/4", "3" and "4". An answer that happens to equal one of these is not
        // checked at all, since the task shows that number anyway.
        g.insert(g.end(), {T(b), std::to_string(b.zaehler), std::to_string(b.nenner)});
        // The test for 0 has to come first, because a remainder by zero is undefined.
        if (ganzeZahlen && b.nenner != 0 && b.zaehler % b.nenner == 0) {
            g.push_back(std::to_string(b.zaehler / b.nenner));
        }
    }
    for (const int z : zahlen) {
        g.push_back(std::to_string(z));
    }
    return g;
}

Frage KuerzenFrage(kuerzen::Aufgabe k) {
    const Bruch b{k.zaehler, k.nenner};
    // The whole-number option stays off here. For 100/20 the 5 is the result, so it must remain an
    // answer that the picture is not allowed to show.
    return {"Kuerzen " + T(b), BildZu(k, Stand::aufgabe), BildZu(k, Stand::loesung),
            AntwortenZu(kuerzen::Ergebnis(k)), Gegeben({b})};
}

Frage ErweiternFrage(erweitern::Aufgabe e) {
    const Bruch b{e.zaehler, e.nenner};
    std::vector<std::string> antworten = AntwortenZu({e.ergebnisZaehler, e.ergebnisNenner});
    const bool nennerGegeben = e.modus == 1;
    // The missing half of the fraction is an answer by itself: with 3/4 = ?/12 it is "9". The
    // other half, 12, is handed to Gegeben below because the task prints it.
    antworten.push_back(std::to_string(nennerGegeben ? e.ergebnisZaehler : e.ergebnisNenner));
    return {"Erweitern " + T(b), BildZu(e, Stand::aufgabe), BildZu(e, Stand::loesung), antworten,
            Gegeben({b}, {nennerGegeben ? e.ergebnisNenner : e.ergebnisZaehler}, true)};
}

// The reciprocal of the mixed number as an improper fraction: the improper
// fraction itself, its numerator and a whole number it is are the pupil's step.
Frage KehrbruchFrage(kehrbruch::Aufgabe r) {
    // 2 1/3 becomes (1 + 2 · 3)/3 = 7/3. Without a whole number the fraction stays as it is, so
    // 3/5 passes through unchanged.
    const Bruch unecht{r.zaehler + r.ganzes * r.nenner, r.nenner};
    // Swapping the two halves gives the reciprocal, here 3/7. The lines that follow add the step
    // before it, 7/3 and its numerator 7, since a task that showed either would have done half the
    // work.
    std::vector<std::string> antworten = AntwortenZu({unecht.nenner, unecht.zaehler});
    const std::vector<std::string> schritt = AntwortenZu(unecht);
    antworten.insert(antworten.end(), schritt.begin(), schritt.end());
    antworten.push_back(std::to_string(unecht.zaehler));
    return {"Kehrbruch " + std::to_string(r.ganzes) + " " + T({r.zaehler, r.nenner}),
            BildZu(r, Stand::aufgabe), BildZu(r, Stand::loesung), antworten,
            Gegeben({{r.zaehler, r.nenner}}, {r.ganzes})};
}

// A basic operation: the parts the picture cuts wholes into and counts over
// all wholes are the model, not an answer (the area model of 4/2 · 6/2 has 6
// rows; its product is 6 as well).
Frage GrundFrage(grundrechenarten::Aufgabe a, bool verschieden) {
    // The result comes from the exercise itself, so for different denominators it may be an
    // unreduced form such as 10/24. AntwortenZu adds the reduced 5/12, and neither may show up in
    // the task.
    Frage f{"Grund " + T({a.zaehler1, a.nenner1}) + " " + std::to_string(a.rechenart) + " " +
                T({a.zaehler2, a.nenner2}),
            BildZu(a, verschieden, Stand::aufgabe), BildZu(a, verschieden, Stand::loesung),
            AntwortenZu(verschieden ? grund2::Ergebnis(a) : grund1::Ergebnis(a)),
            Gegeben({{a.zaehler1, a.nenner1}, {a.zaehler2, a.nenner2}}, {}, true)};
    // These numbers are read from the task's own picture. They have to be allowed because counting
    // parts is the point of the model, and a part count can happen to equal the result.
    for (const Element& el : f.aufgabe.elemente) {
        if (const auto* z = std::get_if<Zahlenstrahl>(&el.inhalt)) {
            f.gegeben.push_back(std::to_string(z->teile));
        } else if (const auto* st = std::get_if<Streifen>(&el.inhalt)) {
            f.gegeben.push_back(std::to_string(st->teile));
            f.gegeben.push_back(std::to_string(st->ganze * st->teile));
        } else if (const auto* fl = std::get_if<Flaeche>(&el.inhalt)) {
            // Parts per whole times wholes gives everything drawn: 3 columns a square in a 3x2
            // arrangement make 9 columns, and 3 rows a square make 6 rows.
            f.gegeben.push_back(std::to_string(fl->spalten * fl->ganzeBreit));
            f.gegeben.push_back(std::to_string(fl->zeilen * fl->ganzeHoch));
        }
    }
    return f;
}

// Fractions of a quantity: the answer and the size of one group.
Frage BruchteilFrage(bruchteil::Aufgabe b) {
    return {"Bruchteil " + T({b.zaehler, b.nenner}) + " von " +
                std::to_string(b.nenner * b.vielfaches),
            BildZu(b, Stand::aufgabe),
            BildZu(b, Stand::loesung),
            {std::to_string(b.zaehler * b.vielfaches), std::to_string(b.vielfaches)},
            Gegeben({{b.zaehler, b.nenner}}, {b.nenner * b.vielfaches})};
}

Frage TextaufgabenFrage(textaufgaben::Aufgabe t) {
    // The name carries the row, both fractions and k, which is enough to rebuild a failing task by
    // hand. The answers hold the final result alone, not the values between the steps.
    return {"Textaufgabe " + std::to_string(t.satzNummer) + " " + T({t.zaehler1, t.nenner1}) + " " +
                T({t.zaehler2, t.nenner2}) + " k=" + std::to_string(t.zahl),
            BildZu(t, Stand::aufgabe), BildZu(t, Stand::loesung),
            AntwortenZu(textaufgaben::Ergebnis(t)),
            Gegeben({{t.zaehler1, t.nenner1}, {t.zaehler2, t.nenner2}}, {t.zahl}, true)};
}

// Every exercise's task of the seeds, and the cases teachers found.
std::vector<Frage> Fragen() {
    // Eight fixed questions come first, then seven for each seed, so one call builds 35,008
    // questions with two pictures each. Two tests call this, which is worth knowing before raising
    // the number of seeds.
    std::vector<Frage> fragen{
        KehrbruchFrage({9, 1, 1}), KehrbruchFrage({8, 4, 1}),     KehrbruchFrage({3, 11, 1}),
        KehrbruchFrage({6, 3, 0}), KuerzenFrage({100, 20}),       KuerzenFrage({36, 18}),
        KuerzenFrage({42, 14}),    BruchteilFrage({1, 2, 8, 16}),
    };
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        // One generator runs through the seven exercises in this order. Moving a line or adding a
        // draw changes the tasks of every exercise after it.
        Zufallsgenerator generator(saat);
        fragen.push_back(KuerzenFrage(kuerzen::NeueAufgabe(generator)));
        fragen.push_back(ErweiternFrage(erweitern::NeueAufgabe(generator)));
        fragen.push_back(KehrbruchFrage(kehrbruch::NeueAufgabe(generator)));
        fragen.push_back(GrundFrage(grund1::NeueAufgabe(generator), false));
        fragen.push_back(GrundFrage(grund2::NeueAufgabe(generator), true));
        fragen.push_back(BruchteilFrage(bruchteil::NeueAufgabe(generator)));
        fragen.push_back(TextaufgabenFrage(textaufgaben::NeueAufgabe(generator)));
    }
    return fragen;
}

// A task's picture shows the model and lets the pupil count, but never
// writes a value the task asks for: not in a sentence or a name, not as a
// label where a value ends, not in what a screen reader says; nothing is laid
// along or marked as a product, and counters are not filled in for the pupil.
// Values the task shows itself may be repeated.
TEST(Bild, ATasksPictureNeverShowsItsAnswer) {
    // Three views of the task are searched: what is written in it, which labels stand under the
    // end of a value, and what is read aloud. The answer 5 to 100/20, for instance, could appear
    // as a word, as the label under the bar or in the description.
    for (const Frage& f : Fragen()) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.aufgabe.loesung);
        EXPECT_TRUE(f.loesung.loesung);
        const std::vector<std::string> geschrieben = Geschrieben(f.aufgabe);
        const std::vector<std::string> beschriftet = Beschriftet(f.aufgabe);
        const std::vector<std::string> gesagt = Zahlen(Beschreibung(f.aufgabe));
        for (const std::string& a : f.antworten) {
            // An answer the task prints itself cannot be told from a harmless repetition, so it is
            // skipped.
            if (Enthaelt(f.gegeben, a)) {
                continue;
            }
            ASSERT_FALSE(Enthaelt(geschrieben, a)) << a << " written in " << Kurz(f.aufgabe);
            ASSERT_FALSE(Enthaelt(beschriftet, a)) << a << " under the end of " << Kurz(f.aufgabe);
            ASSERT_FALSE(Enthaelt(gesagt, a)) << a << " said in " << Beschreibung(f.aufgabe);
        }
        for (const Element& e : f.aufgabe.elemente) {
            // Arcs show how often the divisor fits, and their number is the quotient: two arcs for
            // 6/7 : 3/7. For the same reason the overlap of a product and filled-in counters are
            // refused below.
            ASSERT_FALSE(std::holds_alternative<Boegen>(e.inhalt));
            if (const auto* fl = std::get_if<Flaeche>(&e.inhalt)) {
                ASSERT_FALSE(fl->ueberlappung);
            }
            if (const auto* st = std::get_if<Steine>(&e.inhalt)) {
                ASSERT_FALSE(st->ausgemalt);
            }
        }
        // Task and solution sit in the same place on screen, so at least their headings have to
        // differ.
        EXPECT_NE(AlsText(f.aufgabe.ueberschrift), AlsText(f.loesung.ueberschrift));
    }
}

// Whatever is drawn lies inside the picture and below the one before it;
// equal lines join strips that end where the line is.
TEST(Bild, EveryPictureIsLaidOutInsideItsFrame) {
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        std::vector<Bild> bilder;
        for (const Stand stand : {Stand::aufgabe, Stand::loesung}) {
            // Copying the generator makes both rounds draw the same tasks, one as task and one as
            // solution. Drawing from the original would compare pictures of different exercises.
            Zufallsgenerator g = generator;
            bilder.push_back(BildZu(kuerzen::NeueAufgabe(g), stand));
            bilder.push_back(BildZu(erweitern::NeueAufgabe(g), stand));
            bilder.push_back(BildZu(kehrbruch::NeueAufgabe(g), stand));
            bilder.push_back(BildZu(grund1::NeueAufgabe(g), false, stand));
            bilder.push_back(BildZu(grund2::NeueAufgabe(g), true, stand));
            bilder.push_back(BildZu(bruchteil::NeueAufgabe(g), stand));
            bilder.push_back(BildZu(textaufgaben::NeueAufgabe(g), stand));
        }
        for (const Bild& bild : bilder) {
            // Walks down the picture: unten is the lower edge of what has been placed so far,
            // starting below the heading. An element may leave a gap but must not begin above that
            // edge.
            int unten = bildrand + ueberschriftHoehe;
            for (const Element& e : bild.elemente) {
                ASSERT_GE(e.y, unten) << Kurz(bild);
                ASSERT_GT(e.hoehe, 0);
                unten = e.y + e.hoehe;
                if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
                    // no part narrower than a class can count, no strip past the frame
                    ASSERT_LE(s->ganze, hoechstensGanze) << Kurz(bild);
                    ASSERT_LE(s->teile, hoechstensTeile) << Kurz(bild);
                    // All parts of a whole must fit into its width. Parts to be counted need
                    // mindestensTeilbreite each, and parts that are only shown may go down to
                    // mindestensStrichabstand. A strip with no drawn parts passes, as 0 times
                    // either is 0.
                    ASSERT_GE(bild.ganzes, s->teile * (s->teileNurGezeigt ? mindestensStrichabstand
                                                                          : mindestensTeilbreite))
                        << Kurz(bild);
                    ASSERT_LE(X(bild, {s->ganze, 1}), bild.breite - bildrand) << Kurz(bild);
                    for (const Abschnitt& a : s->abschnitte) {
                        // A shaded stretch may reach the end of the last whole but not pass it;
                        // both sides go through X, so they are compared as drawn.
                        ASSERT_LE(X(bild, a.bis), X(bild, {s->ganze, 1})) << Kurz(bild);
                    }
                }
                if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                    for (const Strecke& st : z->strecken) {
                        ASSERT_LE(X(bild, st.wert), X(bild, {z->bis, 1})) << Kurz(bild);
                    }
                }
            }
            // The margin below the last element belongs to the picture as well, otherwise the last
            // line could touch the frame.
            ASSERT_LE(unten + bildrand, bild.hoehe);
            for (const Gleichlinie& l : bild.linien) {
                // The line stores positions in the element list. The checked access with at()
                // turns a wrong index into a reported failure instead of a read outside the list.
                for (const std::size_t i : {l.von, l.bis}) {
                    const auto* s = std::get_if<Streifen>(&bild.elemente.at(i).inhalt);
                    ASSERT_NE(s, nullptr) << Kurz(bild);
                    // Compared as pixels, because the two strips carry different fractions: 12/18
                    // and 2/3 both have to end where the line stands. The last section counts, as
                    // it is the one that ends the shaded length.
                    ASSERT_EQ(X(bild, s->abschnitte.back().bis), X(bild, l.wert)) << Kurz(bild);
                }
            }
        }
    }
}

// The sentences of a picture, in order.
std::vector<std::string> Texte(const Bild& bild) {
    std::vector<std::string> texte;
    for (const Element& e : bild.elemente) {
        if (const auto* t = std::get_if<Text>(&e.inhalt)) {
            // Takes the written line and not the spoken wording, so the expected sentences below
            // are those seen on screen.
            texte.push_back(AlsText(t->zeile));
        }
    }
    return texte;
}

// Sums and differences are drawn in the least common denominator and say so;
// equal denominators are counted as they are. Where the exercise's own
// solution has the product of the denominators, the picture names both forms.
TEST(Bild, SumsAndDifferencesCountInTheLeastCommonDenominator) {
    using grundrechenarten::minus;
    using grundrechenarten::plus;
    struct Fall {
        const char* name;
        grundrechenarten::Aufgabe aufgabe;
        bool verschieden;
        std::vector<std::string> texte;
    };
    // The last sentence appears where the product of the denominators is larger than the common
    // one: 3/4 − 1/2 counts in quarters, but the exercise works with 4 · 2 = 8. For 3/9 + 5/10
    // both are 90, so there is nothing to add.
    const Fall faelle[] = {
        {"3/4 - 1/2 in quarters, not eighths",
         Grund(3, 4, minus, 1, 2),
         true,
         {"Hauptnenner 4: Wir teilen jedes Ganze in 4 gleich große Teile.", "1/2 = 2/4.",
          "Wir zählen Viertel: 3 − 2 = 1, also 3/4 − 1/2 = 1/4.",
          "Mit dem Nenner 4 · 2 = 8 ist es dasselbe: 1/4 = 2/8."}},
        {"6/7 + 5/7 with different denominators asked: counted in sevenths",
         Grund(6, 7, plus, 5, 7),
         true,
         {"Wir zählen Siebtel: 6 + 5 = 11, also 6/7 + 5/7 = 11/7.",
          "Mit dem Nenner 7 · 7 = 49 ist es dasselbe: 11/7 = 77/49."}},
        {"5/9 + 7/9: the exercise's own form, nothing more to say",
         Grund(5, 9, plus, 7, 9),
         false,
         {"Wir zählen Neuntel: 5 + 7 = 12, also 5/9 + 7/9 = 12/9."}},
        {"1/4 + 1/6 in twelfths",
         Grund(1, 4, plus, 1, 6),
         true,
         {"Hauptnenner 12: Wir teilen jedes Ganze in 12 gleich große Teile.",
          "1/4 = 3/12 und 1/6 = 2/12.", "Wir zählen Zwölftel: 3 + 2 = 5, also 1/4 + 1/6 = 5/12.",
          "Mit dem Nenner 4 · 6 = 24 ist es dasselbe: 5/12 = 10/24."}},
        {"coprime denominators: the product is the least common one",
         Grund(1, 2, plus, 1, 3),
         true,
         {"Hauptnenner 6: Wir teilen jedes Ganze in 6 gleich große Teile.",
          "1/2 = 3/6 und 1/3 = 2/6.", "Wir zählen Sechstel: 3 + 2 = 5, also 1/2 + 1/3 = 5/6."}},
        {"3/9 + 5/10: 90ths are the least, on the number line",
         Grund(3, 9, plus, 5, 10),
         true,
         {"Hauptnenner 90: Wir teilen jedes Ganze in 90 gleich große Teile.",
          "3/9 = 30/90 und 5/10 = 45/90.",
          "Wir zählen Teile der Größe 1/90: 30 + 45 = 75, also 3/9 + 5/10 = 75/90."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bild bild = BildZu(fall.aufgabe, fall.verschieden, Stand::loesung);
        EXPECT_EQ(Texte(bild), fall.texte);
    }
    // and over drawn tasks no strip is cut into more than the least common parts
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        const grundrechenarten::Aufgabe a = grund2::NeueAufgabe(generator);
        // The draw happens before this test, so every seed keeps its task whether it is used or
        // skipped.
        if (a.rechenart != plus && a.rechenart != minus) {
            continue;
        }
        const int kgv = std::lcm(a.nenner1, a.nenner2);
        const Bild bild = BildZu(a, true, Stand::loesung);
        for (const Element& e : bild.elemente) {
            if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
                // A strip shows either a given fraction in its own parts or a value in the common
                // ones. With 1/4 and 1/6 that allows 4, 6 and 12 parts; 24, the product of the
                // denominators, would fail.
                ASSERT_TRUE(s->teile == a.nenner1 || s->teile == a.nenner2 || s->teile == kgv)
                    << Kurz(bild);
            }
        }
    }
}

// On the number line the second summand jumps on from where the first ends,
// and a subtrahend jumps back from there; both land on the result, and no
// value appears twice.
TEST(Bild, OnTheNumberLineTheSecondValueJumpsFromTheEndOfTheFirst) {
    using grundrechenarten::minus;
    using grundrechenarten::plus;
    int gesehen = 0;
    JedeGrundaufgabe({plus, minus}, [&](const grundrechenarten::Aufgabe& a, bool verschieden) {
        const Bild bild = BildZu(a, verschieden, Stand::loesung);
        for (const Element& e : bild.elemente) {
            const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt);
            if (!z) {
                continue;
            }
            ++gesehen;
            // The three stretches are the first value, the jump and the result, in that order. The
            // indices below depend on it, so the size has to be settled first.
            ASSERT_EQ(z->strecken.size(), 3u) << Kurz(bild);
            const Strecke& zweite = z->strecken[1];
            const Strecke& ergebnis = z->strecken[2];
            // Reducing the exercise's result keeps its numbers small before they are multiplied
            // crosswise below. The comparison is by value, since the jump's end and the exercise
            // may use different denominators.
            const Bruch erwartet =
                Primkuerzung((verschieden ? grund2::Ergebnis(a) : grund1::Ergebnis(a)).zaehler,
                             (verschieden ? grund2::Ergebnis(a) : grund1::Ergebnis(a)).nenner)
                    .ergebnis();
            ASSERT_EQ(zweite.von, (Bruch{a.zaehler1, a.nenner1})) << Kurz(bild);
            // The direction is a flag of its own and the size of the jump stays positive: 5/1 −
            // 1/7 starts at 5, jumps 1/7 back and lands on 4 6/7.
            ASSERT_EQ(zweite.zurueck, a.rechenart == minus) << Kurz(bild);
            const Bruch ende = Ende(zweite);
            ASSERT_EQ(static_cast<long long>(ende.zaehler) * erwartet.nenner,
                      static_cast<long long>(erwartet.zaehler) * ende.nenner)
                << Kurz(bild);
            // Jump and result must also end on the same pixel, so that the eye sees them meet.
            ASSERT_EQ(X(bild, Ende(ergebnis)), X(bild, ende)) << Kurz(bild);
        }
    });
    // Strips are used for many sums, and the callback skips those. Without this count the test
    // would still pass if no number line were ever drawn.
    EXPECT_GT(gesehen, 0);
}

// Kürzen and Erweitern bundle the small parts with thick lines, k to one big
// part; finer strips than a class can count go on the number line, bundled by
// longer marks.
TEST(Bild, SmallPartsAreBundledIntoTheBigOnes) {
    struct Fall {
        const char* name;
        std::function<Bild()> bild;
        int buendel;
        bool streifen;
    };
    // The bundle is the number of small parts in one big part, the factor of the step: 18/3 = 6
    // for 12/18 = 2/3 and 68/4 = 17 for 17/68 = 1/4. As 68 parts are over the limit of 24, that
    // case moves to the number line.
    const Fall faelle[] = {
        {"12/18 = 2/3: bundles of 6",
         [] {
             return BildZu(kuerzen::Aufgabe{12, 18}, Stand::loesung);
         },
         6, true},
        {"17/68 = 1/4: 68 parts are too many, bundles of 17 on the line",
         [] {
             return BildZu(kuerzen::Aufgabe{17, 68}, Stand::loesung);
         },
         17, false},
        {"3/4 = 9/12: bundles of 3",
         [] {
             return BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 2}, Stand::loesung);
         },
         3, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bild bild = fall.bild();
        int buendel = 0;
        bool streifen = false;
        for (const Element& e : bild.elemente) {
            if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
                streifen = true;
                // Not every element has to carry the bundling, so the largest value found in the
                // picture is the one compared.
                buendel = std::max(buendel, s->buendel);
            } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                buendel = std::max(buendel, z->buendel);
            }
        }
        EXPECT_EQ(buendel, fall.buendel) << Kurz(bild);
        EXPECT_EQ(streifen, fall.streifen) << Kurz(bild);
    }
}

// Division lays the divisor along the dividend with both in the common parts,
// so every arc ends on a part line of the strip above it, and says what the
// rest is a share of.
TEST(Bild, TheDivisorsArcsEndOnPartLines) {
    using grundrechenarten::geteilt;
    // In fortieths this is 40 : 35. The divisor fits once and 5 parts are left, and those are 5/35
    // = 1/7 of the divisor, not of a whole.
    const Bild zehn = BildZu(Grund(10, 10, geteilt, 7, 8), true, Stand::loesung);
    const std::vector<std::string> texte = Texte(zehn);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Der Rest ist 1/7 von 7/8 (5 von 35 Teilen)."),
              texte.end())
        << Kurz(zehn);
    // Here the divisor is longer than the dividend. In thirtieths it is 6 : 50, so it does not fit
    // even once and the sentence gives the share 6/50 = 3/25.
    const Bild zwei = BildZu(Grund(2, 10, geteilt, 10, 6), true, Stand::loesung);
    const std::vector<std::string> texteZwei = Texte(zwei);
    EXPECT_NE(std::find(texteZwei.begin(), texteZwei.end(),
                        "10/6 passt nicht ganz hinein, nur 3/25 davon (6 von 50 Teilen)."),
              texteZwei.end())
        << Kurz(zwei);
    int gesehen = 0;
    JedeGrundaufgabe({geteilt}, [&](const grundrechenarten::Aufgabe& a, bool verschieden) {
        const Bild bild = BildZu(a, verschieden, Stand::loesung);
        // Begins at 1 because each element is looked at together with the one before it; arcs
        // count when they come directly below a strip.
        for (std::size_t i = 1; i < bild.elemente.size(); ++i) {
            const auto* b = std::get_if<Boegen>(&bild.elemente[i].inhalt);
            const auto* s = std::get_if<Streifen>(&bild.elemente[i - 1].inhalt);
            if (!b || !s) {
                continue;
            }
            ++gesehen;
            // Each full arc has a name and a rest adds one more. 7/9 : 4/9 has one arc and a rest
            // of 3/4, so two names.
            ASSERT_EQ(b->namen.size(),
                      static_cast<std::size_t>(b->anzahl) + (b->rest.zaehler > 0 ? 1 : 0));
            // For 10/10 : 7/8 the strip is cut into 40 parts: 1 · 7 · 40 divided by 8 is 35 with
            // no remainder, so the arc ends on a line. With the dividend's own 10 parts, 70
            // divided by 8 would leave 6 and the arc would end between two lines.
            for (int k = 1; k <= b->anzahl; ++k) {
                // k times the divisor, in the strip's parts, is a whole number of them
                ASSERT_EQ(
                    static_cast<long long>(k) * b->laenge.zaehler * s->teile % b->laenge.nenner, 0)
                    << Kurz(bild);
            }
        }
    });
    EXPECT_GT(gesehen, 0);
}

// Products above one whole: the area model over several squares, or whole
// jumps on the number line when a factor is a whole number, and a sentence.
TEST(Bild, ProductsAboveOneAreExplained) {
    using grundrechenarten::mal;
    // The factors cover 8 columns and 6 rows, so 48 cells are hatched twice. A whole is one square
    // of 3 · 3 = 9 cells, not the full drawing of 3x2 squares, which is why the last sentence says
    // 48/9.
    const Bild flaeche = BildZu(Grund(8, 3, mal, 6, 3), true, Stand::loesung);
    EXPECT_EQ(Kurz(flaeche), "Text | Flaeche 8/3 x 6/3 in 3x2 doppelt | Text");
    // 8/3 is a length in the squares' sides, not a share of the drawn width
    EXPECT_EQ(Texte(flaeche).front(),
              "8/3 breit und 6/3 hoch (die Seite eines dick umrandeten Quadrats ist 1).");
    EXPECT_EQ(Texte(BildZu(Grund(2, 3, mal, 3, 4), true, Stand::loesung)).front(),
              "2/3 der Breite mal 3/4 der Höhe; das große Quadrat ist ein Ganzes.");
    EXPECT_EQ(Texte(flaeche).back(), "Doppelt schraffiert (kariert): 48 Felder; 9 Felder sind ein "
                                     "Ganzes: 48/9.");
    const Bild spruenge = BildZu(Grund(9, 1, mal, 8, 1), false, Stand::loesung);
    // Element 0 is the sentence that introduces the jumps; the line follows it.
    const auto* z = std::get_if<Zahlenstrahl>(&spruenge.elemente.at(1).inhalt);
    ASSERT_NE(z, nullptr) << Kurz(spruenge);
    // the count is said, not drawn as a length: one jump's length, then the jumps
    ASSERT_EQ(z->strecken.size(), 2u);
    EXPECT_EQ(z->strecken[0].wert, (Bruch{9, 1}));
    EXPECT_EQ(z->strecken[1].anzahl, 8);
    // Ende takes the number of jumps into account: eight jumps of 9/1 from 0 reach 72, although
    // wert still holds a single jump.
    EXPECT_EQ(Ende(z->strecken[1]), (Bruch{72, 1}));
    EXPECT_EQ(Texte(spruenge).front(),
              "8/1 = 8, also 8-mal 9/1: 8 Sprünge von je 9/1 hintereinander.");
    // where the jumps end between whole numbers, the fraction before the mixed number
    const Bild zwischen = BildZu(Grund(9, 7, mal, 5, 1), true, Stand::loesung);
    // 45/7 lies between 6 and 7, where no label helps, so the sentence gives both the fraction and
    // 6 3/7.
    EXPECT_EQ(Texte(zwischen).back(), "Die Sprünge enden bei 45/7 = 6 3/7.") << Kurz(zwischen);
    // and no product is left without a sentence
    JedeGrundaufgabe({mal}, [&](const grundrechenarten::Aufgabe& a, bool verschieden) {
        ASSERT_FALSE(Texte(BildZu(a, verschieden, Stand::loesung)).empty());
    });
}

// The model a product is drawn with: the area model, "jumps" of one factor
// as often as the other says, or "" for bars and the rule alone. The area
// model's columns must be the factor with more wholes (the first of two as
// long), its rows the other, the jumps must end on the product; a task's
// line shows the jump and never the jumps.
std::string Modell(const Bild& bild, Bruch erster, Bruch zweiter, Bruch produkt) {
    // Factors are compared by value, because the picture may write them differently from the task:
    // a factor 3/3 and a jump count of 1 are the same.
    const auto gleich = [](Bruch a, Bruch b) {
        return static_cast<long long>(a.zaehler) * b.nenner ==
               static_cast<long long>(b.zaehler) * a.nenner;
    };
    // The comparison is strict, so with equally many wholes the first factor stays across. For 4/6
    // · 9/2 the second needs five wholes and the first one, so they swap and 9/2 lies across.
    const bool gedreht = GanzeFuer(zweiter) > GanzeFuer(erster);
    const Bruch quer = gedreht ? zweiter : erster;
    const Bruch hoch = gedreht ? erster : zweiter;
    for (const Element& e : bild.elemente) {
        if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            const bool passt = gleich({f->gefaerbteSpalten, f->spalten}, quer) &&
                               gleich({f->gefaerbteZeilen, f->zeilen}, hoch) &&
                               f->ueberlappung == bild.loesung;
            // A wrong area model gets a name of its own. No caller accepts that text, and it shows
            // up in the failure message instead of looking like a picture without a model.
            return passt ? "Flaeche" : "falsche Flaeche";
        }
        if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            if (z->strecken.empty()) {
                continue;
            }
            const Strecke& sprung = z->strecken.front();
            // Either factor may be the one that is repeated: 7/1 · 1/2 is drawn as jumps of 1/2
            // and 9/1 · 8/1 as jumps of 9/1.
            const bool faktor = gleich(sprung.wert, erster) || gleich(sprung.wert, zweiter);
            if (!bild.loesung) {
                // In a task a second stretch would already show how far the jumps get, so exactly
                // one is accepted.
                return faktor && z->strecken.size() == 1 ? "Spruenge" : "";
            }
            const Strecke& letzte = z->strecken.back();
            // A solution has two stretches, one jump to show its length and then the row of jumps.
            // Both have the same length, and the row must land on the product.
            if (faktor && z->strecken.size() == 2 && letzte.wert == sprung.wert &&
                gleich(Ende(letzte), produkt)) {
                return "Spruenge";
            }
        }
    }
    return "";
}

// Which model a product gets, the first that fits: a count as jumps; the
// area model of a few squares; a whole factor's jumps; the area model over
// more, smaller squares.
TEST(Bild, AProductGetsTheFirstModelThatFits) {
    using grundrechenarten::mal;
    struct Fall {
        const char* name;
        std::function<Bild(Stand)> bild;
        std::string kurz; // of the solution
    };
    // The end of each line is the next whole number at or after the product: seven jumps of 1/2
    // reach 3 1/2 on a line to 4, and six jumps of 1/10 stay below 1.
    const Fall faelle[] = {
        {"2/3 * 3/4: one square", [](Stand s) { return BildZu(Grund(2, 3, mal, 3, 4), true, s); },
         "Text | Flaeche 2/3 x 3/4 in 1x1 doppelt | Text"},
        {"7/1 * 1/2: seven wholes are too wide, 7 jumps of 1/2",
         [](Stand s) { return BildZu(Grund(7, 1, mal, 1, 2), true, s); },
         "Text | Zahlenstrahl 0-4 z1/2 b1/2x7 | Text"},
        {"1/10 * 6/1: six jumps of 1/10, no longer a bar of 6",
         [](Stand s) { return BildZu(Grund(1, 10, mal, 6, 1), true, s); },
         "Text | Zahlenstrahl 0-1 e1/10 b1/10x6 | Text"},
        {"4/6 * 9/2: five squares high would be too many, laid across them",
         [](Stand s) { return BildZu(Grund(4, 6, mal, 9, 2), true, s); },
         "Text | Flaeche 9/2 x 4/6 in 5x1 doppelt | Text"},
        {"1/9 * 7/2: ninths too narrow in the large squares, laid across them",
         [](Stand s) { return BildZu(Grund(1, 9, mal, 7, 2), true, s); },
         "Text | Flaeche 7/2 x 1/9 in 4x1 doppelt | Text"},
        {"9/2 * 4/6: the longer factor already across",
         [](Stand s) { return BildZu(Grund(9, 2, mal, 4, 6), true, s); },
         "Text | Flaeche 9/2 x 4/6 in 5x1 doppelt | Text"},
        {"word problem row 1, 8 times 3/2: eight jumps",
         [](Stand s) {
             return BildZu(textaufgaben::Aufgabe{3, 2, 1, 6, 1, 1}, s);
         },
         "Text | Text | Text | Text | Zahlenstrahl 0-12 e3/2 b3/2x8 | Text"},
        {"word problem row 2, 3 times 1/2: a count is jumps, though a square would fit",
         [](Stand s) {
             // Row 2 adds the denominators, 1 + 2 = 3, and takes the second fraction that often,
             // so 1/2 is jumped three times and ends at 3/2.
             return BildZu(textaufgaben::Aufgabe{1, 1, 1, 2, 1, 2}, s);
         },
         "Text | Text | Text | Text | Zahlenstrahl 0-2 z1/2 b1/2x3 | Text"},
        {"word problem row 18: (1/3 + 2) * 2/5 as the area model",
         [](Stand s) {
             return BildZu(textaufgaben::Aufgabe{1, 3, 2, 5, 2, 18}, s);
         },
         "Text | Text | Text | Text | Text | Flaeche 7/3 x 2/5 in 3x1 doppelt | Text"},
        {"word problem row 10: the reciprocals multiplied, 6/1 * 5/2 in squares",
         [](Stand s) {
             // Row 10 turns both fractions over first: 1/6 and 2/5 become 6/1 and 5/2. Six wholes
             // across and three high still fit as squares, while seven wholes in a case above do
             // not.
             return BildZu(textaufgaben::Aufgabe{1, 6, 2, 5, 1, 10}, s);
         },
         "Text | Text | Text | Text | Text | Flaeche 6/1 x 5/2 in 6x3 doppelt | Text"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Kurz(fall.bild(Stand::loesung)), fall.kurz);
    }
    // a scaled area model has smaller squares than the large one
    const auto seite = [](const Bild& b) {
        for (const Element& e : b.elemente) {
            if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
                return f->seite;
            }
        }
        // A picture without an area model gives 0, which matches neither side length expected
        // below.
        return 0;
    };
    EXPECT_EQ(seite(BildZu(Grund(2, 3, mal, 3, 4), true, Stand::loesung)), 320);
    // 9/2 needs five squares side by side, which at 112 px come to 560 px; five of the large ones
    // would take 1600 px.
    EXPECT_EQ(seite(BildZu(Grund(4, 6, mal, 9, 2), true, Stand::loesung)), 112);
}

// Every product a pupil is given, in the basic operations and as a word
// problem's last step, has a model, task and solution the same one, never
// only bars and the rule; its cells and jumps are large enough to count.
TEST(Bild, EveryProductHasAModel) {
    using grundrechenarten::mal;
    const std::string regel = "Wir multiplizieren Zähler mit Zähler";
    // a word problem's count as close as the number line's marks
    const auto zaehlbar = [](const Bild& bild, int sprung) {
        for (const Element& e : bild.elemente) {
            if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
                // Side divided by parts gives the width of one cell: 112 px in 6 rows are 18 px
                // each. Below 6 px the cells could not be counted by eye.
                ASSERT_GE(f->seite / f->spalten, 6) << Kurz(bild);
                ASSERT_GE(f->seite / f->zeilen, 6) << Kurz(bild);
            } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                // The first stretch is a single jump, so its length on screen is the distance
                // between two landings. Basic operations ask for 10 px here, word problems only
                // for the closest spacing of marks.
                ASSERT_GE(X(bild, z->strecken.front().wert) - X(bild, {0, 1}), sprung)
                    << Kurz(bild);
            }
        }
    };
    std::map<std::string, int> modelle;
    JedeGrundaufgabe({mal}, [&](const grundrechenarten::Aufgabe& a, bool verschieden) {
        const Bruch erster{a.zaehler1, a.nenner1};
        const Bruch zweiter{a.zaehler2, a.nenner2};
        const Bruch produkt = verschieden ? grund2::Ergebnis(a) : grund1::Ergebnis(a);
        const Bild aufgabe = BildZu(a, verschieden, Stand::aufgabe);
        const Bild loesung = BildZu(a, verschieden, Stand::loesung);
        const std::string modell = Modell(loesung, erster, zweiter, produkt);
        ASSERT_TRUE(modell == "Flaeche" || modell == "Spruenge") << Kurz(loesung);
        // A pupil should meet the same drawing before and after solving, so the task has to give
        // the same name as the solution, though Modell expects less in it.
        ASSERT_EQ(Modell(aufgabe, erster, zweiter, produkt), modell) << Kurz(aufgabe);
        for (const Bild* b : {&aufgabe, &loesung}) {
            zaehlbar(*b, 10);
            for (const std::string& t : Texte(*b)) {
                // This sentence merely states the rule of multiplying. Finding it would mean the
                // picture fell back on words because no model fitted.
                ASSERT_EQ(t.find(regel), std::string::npos) << t;
            }
        }
        ++modelle[modell];
    });
    int textaufgaben = 0;
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        const textaufgaben::Aufgabe t = textaufgaben::NeueAufgabe(generator);
        // art2 is the operation of a word problem's last step; problems that end in a sum, a
        // difference or a quotient are left out.
        if (textaufgaben::Beschreibung(t.satzNummer).art2 != Rechenzeichen::mal) {
            continue;
        }
        ++textaufgaben;
        // Weg gives the two values that go into the last step and its result. These can differ
        // from the given fractions: in row 18 the left one is 1/3 + 2 = 7/3.
        const textaufgaben::Rechenweg weg = textaufgaben::Weg(t);
        const Bild loesung = BildZu(t, Stand::loesung);
        const std::string modell = Modell(loesung, weg.links, weg.rechts, weg.ergebnis);
        ASSERT_TRUE(modell == "Flaeche" || modell == "Spruenge")
            << t.satzNummer << ": " << Kurz(loesung);
        zaehlbar(loesung, mindestensStrichabstand);
        ++modelle["Textaufgabe " + modell];
    }
    // thousands of products, each model seen
    EXPECT_GT(modelle["Flaeche"] + modelle["Spruenge"] + textaufgaben, 2000);
    // Looking up a missing key creates it with 0, so a model that never occurred fails here under
    // its own name.
    for (const char* m : {"Flaeche", "Spruenge", "Textaufgabe Flaeche", "Textaufgabe Spruenge"}) {
        EXPECT_GT(modelle[m], 0) << m;
    }
}

// A word problem's picture says its instruction; its solution follows the
// instruction's steps, each a sentence above the value it gives.
TEST(Bild, AWordProblemShowsItsInstructionAndItsSteps) {
    struct Fall {
        const char* name;
        textaufgaben::Aufgabe aufgabe;
        // All sentences of the solution in order. The first two are always the instruction, and
        // the test also uses them as what the task has to say, so a new case needs at least two
        // entries.
        std::vector<std::string> texte;
        std::vector<Bruch> werte;
    };
    const Fall faelle[] = {
        {"row 9: the reciprocals, then their sum",
         {5, 6, 2, 2, 1, 9},
         {"Bilde jeweils den Kehrbruch und addiere dann", "die beiden (neuen) Brüche miteinander.",
          "1. Wir bilden die Kehrbrüche: 6/5 und 2/2.", "2. Wir addieren sie: 6/5 + 2/2.",
          "Hauptnenner 10: Wir teilen jedes Ganze in 10 gleich große Teile.",
          "6/5 = 12/10 und 2/2 = 10/10.",
          "Wir zählen Zehntel: 12 + 10 = 22, also 6/5 + 2/2 = 22/10."},
         {{6, 5}, {12, 10}, {2, 2}, {10, 10}, {22, 10}}},
        {"row 9, equal denominators: counted in sixths, then the exercise's 36ths",
         {6, 1, 6, 2, 1, 9},
         {"Bilde jeweils den Kehrbruch und addiere dann", "die beiden (neuen) Brüche miteinander.",
          "1. Wir bilden die Kehrbrüche: 1/6 und 2/6.", "2. Wir addieren sie: 1/6 + 2/6.",
          "Wir zählen Sechstel: 1 + 2 = 3, also 1/6 + 2/6 = 3/6.",
          "Mit dem Nenner 6 · 6 = 36 ist es dasselbe: 3/6 = 18/36."},
         {{1, 6}, {2, 6}, {3, 6}}},
        {"row 12: 4 times the first, then the second added in the Hauptnenner",
         {4, 5, 2, 6, 4, 12},
         {"Multipliziere den ersten Bruch mit 4 und",
          "addiere dann das Ergebnis zum zweiten Bruch.",
          "1. Wir multiplizieren 4/5 mit 4: 4 · 4/5 = 16/5.", "2. Wir addieren 2/6: 16/5 + 2/6.",
          "Hauptnenner 30: Wir teilen jedes Ganze in 30 gleich große Teile.",
          "16/5 = 96/30 und 2/6 = 10/30.",
          "Wir zählen Teile der Größe 1/30: 96 + 10 = 106, also 16/5 + 2/6 = 106/30."},
         {{16, 5}, {106, 30}, {106, 30}}},
        {"row 1: the denominators added, then that many times the first",
         {4, 1, 3, 3, 1, 1},
         {"Addiere die beiden Nenner und multipliziere", "das Ergebnis mit dem ersten Bruch.",
          "1. Wir addieren die Nenner: 1 + 3 = 4.", "2. Wir nehmen 4-mal 4/1: 4 · 4/1 = 16/1.",
          "Die Sprünge enden bei 16."},
         {{4, 1}, {16, 1}}},
        {"row 18: k added to the first, then times the second",
         {1, 3, 2, 5, 2, 18},
         {"Addiere zum ersten Bruch 2 und multipliziere",
          "dann das Ergebnis mit dem zweiten Bruch.", "1. Wir addieren 2 zu 1/3: 1/3 + 2 = 7/3.",
          "2. Wir multiplizieren mit 2/5: 7/3 · 2/5 = 14/15.",
          "7/3 breit und 2/5 hoch (die Seite eines dick umrandeten Quadrats ist 1).",
          "Doppelt schraffiert (kariert): 14 Felder; 15 Felder sind ein Ganzes: 14/15."},
         {{7, 3}, {2, 5}, {14, 15}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bild aufgabe = BildZu(fall.aufgabe, Stand::aufgabe);
        const std::vector<std::string> anweisung(fall.texte.begin(), fall.texte.begin() + 2);
        // The task may say its instruction and nothing more; a step or a common denominator here
        // would begin the solution for the pupil.
        EXPECT_EQ(Texte(aufgabe), anweisung);
        const Bild loesung = BildZu(fall.aufgabe, Stand::loesung);
        EXPECT_EQ(Texte(loesung), fall.texte);
        std::vector<Bruch> werte;
        for (const Element& e : loesung.elemente) {
            if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
                // The end of the last section is the value the strip shows. For a sum with two
                // colours that is the total: sections up to 12/10 and on to 22/10 give 22/10.
                werte.push_back(s->abschnitte.back().bis);
            } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                for (const Strecke& st : z->strecken) {
                    // For jumps the landing point counts and not the length. Adding 2/6 to 16/5 is
                    // therefore listed as 106/30, and the result after it once more as 106/30.
                    werte.push_back(Ende(st));
                }
            } else if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
                // the factors, then their overlap: the product
                werte.push_back({f->gefaerbteSpalten, f->spalten});
                werte.push_back({f->gefaerbteZeilen, f->zeilen});
                // The product is the overlap: 7 columns times 2 rows are 14 cells, out of 3 · 5 =
                // 15 in one whole.
                werte.push_back({f->gefaerbteSpalten * f->gefaerbteZeilen, f->spalten * f->zeilen});
            }
        }
        // Must be fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(werte.size(), fall.werte.size()) << Kurz(loesung);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // Multiplied crosswise, so the picture may write a value in other parts than the table
            // does, as long as it is the same value.
            EXPECT_EQ(static_cast<long long>(werte[i].zaehler) * fall.werte[i].nenner,
                      static_cast<long long>(fall.werte[i].zaehler) * werte[i].nenner)
                << i << ": " << Kurz(loesung);
        }
        // the last step ends on the exercise's result
        EXPECT_EQ(Primkuerzung(werte.back().zaehler, werte.back().nenner).ergebnis(),
                  Primkuerzung(textaufgaben::Ergebnis(fall.aufgabe).zaehler,
                               textaufgaben::Ergebnis(fall.aufgabe).nenner)
                      .ergebnis());
    }
}

// In a word problem the same fraction keeps its colour from the task to the
// solution (the second fraction worked on first stays orange), and its
// instruction reads as one sentence: its two lines close together.
TEST(Bild, AWordProblemKeepsItsColoursAndItsInstructionTogether) {
    int gesehen = 0;
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        const textaufgaben::Aufgabe t = textaufgaben::NeueAufgabe(generator);
        SCOPED_TRACE(TextaufgabenFrage(t).name);
        const Bild aufgabe = BildZu(t, Stand::aufgabe);
        const Bild loesung = BildZu(t, Stand::loesung);
        // the colour of each fraction by its name, in one picture; not the
        // same value again in the common parts (1/1 as 3/3), nor a sum's
        const auto farben = [](const Bild& bild) {
            // Pairs in a list and not a map, since two elements can have the same name in
            // different colours and a map would keep just one of them.
            std::vector<std::pair<std::string, Farbe>> f;
            for (std::size_t i = 0; i < bild.elemente.size(); ++i) {
                const Element& e = bild.elemente[i];
                // A line of equal length runs from the given strip to the same value in common
                // parts below it. The strip at its lower end is thus a repetition and is left out,
                // as is a strip with two colours further down.
                const bool umgerechnet =
                    std::any_of(bild.linien.begin(), bild.linien.end(),
                                [i](const Gleichlinie& l) { return l.bis == i; });
                if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
                    if (!umgerechnet && s->abschnitte.size() == 1) {
                        f.emplace_back(AlsText(s->name), s->abschnitte.front().farbe);
                    }
                } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                    for (const Strecke& st : z->strecken) {
                        f.emplace_back(AlsText(st.name), st.farbe);
                    }
                }
            }
            return f;
        };
        const auto vorher = farben(aufgabe);
        ASSERT_EQ(vorher.size(), 2u) << Kurz(aufgabe);
        EXPECT_EQ(vorher[0].second, Farbe::erste);
        EXPECT_EQ(vorher[1].second, Farbe::zweite);
        // a fraction given twice, or reached again by a step, is two fractions
        const textaufgaben::Rechenweg weg = textaufgaben::Weg(t);
        // Tells whether a step arrives at a fraction that is written like a given one. The left
        // value is skipped where the first step works on numerators or denominators, as it is then
        // a count and not a fraction in the picture.
        const auto auchSchritt = [&](const std::string& name) {
            return T(weg.ergebnis) == name ||
                   (textaufgaben::Beschreibung(t.satzNummer).erster !=
                        textaufgaben::Satzbeschreibung::Erster::nenner &&
                    textaufgaben::Beschreibung(t.satzNummer).erster !=
                        textaufgaben::Satzbeschreibung::Erster::zaehler &&
                    T(weg.links) == name);
        };
        // Names are the only link between the two pictures. If a name stands for two different
        // fractions its colour proves nothing, so such tasks are passed over.
        if (vorher[0].first == vorher[1].first || auchSchritt(vorher[0].first) ||
            auchSchritt(vorher[1].first)) {
            continue;
        }
        for (const auto& [name, farbe] : farben(loesung)) {
            for (const auto& [gegeben, wie] : vorher) {
                if (name == gegeben) {
                    // Counts the fractions that were really found again in the solution. The bound
                    // at the end, a quarter of the seeds or 1250, shows whether too many tasks
                    // were skipped.
                    ++gesehen;
                    ASSERT_EQ(farbe, wie) << name << " in " << Kurz(loesung);
                }
            }
        }
        // the instruction: a sentence in two lines has no gap inside it
        for (const Bild* bild : {&aufgabe, &loesung}) {
            for (std::size_t i = 1; i < bild->elemente.size(); ++i) {
                const auto* t2 = std::get_if<Text>(&bild->elemente[i].inhalt);
                if (t2 && t2->fortsetzung) {
                    const Element& davor = bild->elemente[i - 1];
                    // The second line of a sentence must start exactly where the first ends. The
                    // height check after it keeps a gap from hiding inside one of the two
                    // elements.
                    ASSERT_EQ(bild->elemente[i].y, davor.y + davor.hoehe) << Kurz(*bild);
                    ASSERT_LE(davor.hoehe + bild->elemente[i].hoehe, 2 * satzzeileHoehe);
                }
            }
        }
    }
    EXPECT_GT(gesehen, saaten / 4);
    // the second fraction worked on first: 1/3 stays orange, 1/2 blue
    const Bild bild = BildZu(textaufgaben::Aufgabe{1, 2, 1, 3, 2, 13}, Stand::loesung);
    EXPECT_NE(Kurz(bild).find("Streifen 1/2 1x2 e0/1-1/2"), std::string::npos) << Kurz(bild);
    // 2/3 is twice the given 1/3 and keeps the colour of the second fraction, although it is
    // worked out in the first step.
    EXPECT_NE(Kurz(bild).find("Streifen 2/3 1x3 z0/1-2/3"), std::string::npos) << Kurz(bild);
}

// The number line's ticks stand no closer than a pupil can count, the parts'
// and the wholes' (a word problem reaches hundreds of wholes), and its labels
// do not run together.
TEST(Bild, NumberLineTicksStayCountable) {
    int strahlen = 0;
    const auto pruefen = [&strahlen](const Bild& bild) {
        for (const Element& e : bild.elemente) {
            const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt);
            if (!z) {
                continue;
            }
            ++strahlen;
            ASSERT_GE(bild.ganzes, 1) << Kurz(bild);
            // A line without marked parts has 0 here and only needs its whole numbers to be far
            // enough apart.
            if (z->teile > 0) {
                ASSERT_GE(bild.ganzes, z->teile * mindestensStrichabstand) << Kurz(bild);
            }
            // StrichSchritt says how many wholes lie between two ticks. With long lines a whole
            // can shrink to a few pixels, so the step times the width of a whole has to keep the
            // distance.
            ASSERT_GE(StrichSchritt(bild.ganzes) * bild.ganzes, mindestensStrichabstand);
            const std::vector<int> ganze = GeschriebeneGanze(*z);
            for (std::size_t i = 1; i < ganze.size(); ++i) {
                // Labels take more room than ticks: neighbouring ones need 40 px, so with wholes
                // of 10 px at most every fourth can be labelled.
                ASSERT_GE((ganze[i] - ganze[i - 1]) * bild.ganzes, 40) << Kurz(bild);
            }
        }
    };
    for (const Frage& f : Fragen()) {
        SCOPED_TRACE(f.name);
        pruefen(f.aufgabe);
        pruefen(f.loesung);
    }
    EXPECT_GT(strahlen, 0);
    // 7/1 · 49 wholes and more: every 50th whole ticked at 1 px a whole
    EXPECT_EQ(StrichSchritt(1), 10);
    // With 3 px a whole, ticks at every second whole are 6 px apart; with 6 px a whole the same
    // distance is reached at every whole.
    EXPECT_EQ(StrichSchritt(3), 2);
    EXPECT_EQ(StrichSchritt(6), 1);
}

// A mixed number whose fraction is a whole or more is drawn as what it is;
// the solution says the step from the one to the other, the task only that
// the fraction is a whole or more (the step is the pupil's).
TEST(Bild, AMixedNumberWithTooLargeAFractionIsWrittenAsDrawn) {
    const Bild bild = BildZu(kehrbruch::Aufgabe{6, 5, 2}, Stand::loesung);
    const std::vector<std::string> texte = Texte(bild);
    ASSERT_GE(texte.size(), 2u);
    // 6/5 holds one whole more, so 2 6/5 becomes 3 1/5, and the next sentence counts on from
    // there: 3 · 5 = 15 fifths and one more make 16/5.
    EXPECT_EQ(texte[0], "6/5 = 1 1/5, also 2 6/5 = 3 1/5.");
    EXPECT_EQ(texte[1], "3 Ganze sind 15 Fünftel, dazu 1/5: zusammen 16/5.");
    // in the task's parts, as the strip shows them: sixths stay sixths
    EXPECT_EQ(Texte(BildZu(kehrbruch::Aufgabe{9, 6, 1}, Stand::loesung)).front(),
              "9/6 = 1 3/6, also 1 9/6 = 2 3/6.");
    const Bild aufgabe = BildZu(kehrbruch::Aufgabe{6, 5, 2}, Stand::aufgabe);
    // Cuts off everything after the first separator, which leaves the strip alone. The space at
    // the end belongs to the empty name of the fourth whole.
    EXPECT_EQ(Kurz(aufgabe).substr(0, Kurz(aufgabe).find(" | ")),
              "Streifen 2 6/5 4x5 e0/1-16/5 wholes 1 Ganzes, 1 Ganzes, 6/5, ");
    EXPECT_EQ(Texte(aufgabe),
              (std::vector<std::string>{"6/5 ist ein Ganzes oder mehr.", "Jedes Ganze hat 5 Teile.",
                                        "Schreibe die gemischte Zahl zuerst als einen Bruch."}));
    // read as it is written, not regrouped into 3 1/5 for the pupil
    EXPECT_EQ(Beschreibung(aufgabe),
              "Aufgabe: der Kehrbruch von 2 6/5. Ganze zu je 5 Teilen, gefärbt: 1 Ganzes, 1 "
              "Ganzes, 6/5 (2 6/5). 6/5 ist ein Ganzes oder mehr. Jedes Ganze hat 5 Teile. "
              "Schreibe die gemischte Zahl zuerst als einen Bruch.");
}

// The solution of the last task, while the next is on screen, says whose it is.
TEST(Bild, TheLastTasksSolutionSaysSo) {
    Bild bild = BildZu(Grund(3, 4, grundrechenarten::minus, 1, 2), true, Stand::loesung);
    AlsLetzteAufgabe(bild);
    EXPECT_TRUE(bild.letzteAufgabe);
    EXPECT_EQ(AlsText(bild.ueberschrift), "Lösung der letzten Aufgabe: 3/4 − 1/2 = 1/4 (= 2/8)");
    // Calling it a second time must change nothing; otherwise the heading would collect its
    // addition twice.
    AlsLetzteAufgabe(bild);
    EXPECT_EQ(AlsText(bild.ueberschrift), "Lösung der letzten Aufgabe: 3/4 − 1/2 = 1/4 (= 2/8)");
    Bild aufgabe = BildZu(Grund(3, 4, grundrechenarten::minus, 1, 2), true, Stand::aufgabe);
    AlsLetzteAufgabe(aufgabe);
    // A task has no solution to label, so the flag stays off.
    EXPECT_FALSE(aufgabe.letzteAufgabe);
}

// Every sentence with a number that can be 1 says it in the singular, and
// none says a thing twice ("10 Ganze sind 10 Ganze").
// In a line of a picture the count is a piece of its own, as a value is, so
// that the words around it stay one piece each; a value is never read as it.
TEST(Bild, ACountIsAPieceOfItsOwn) {
    // Fractions are put in square brackets, so a piece that is a fraction cannot be mistaken for
    // plain text with a slash in it.
    const auto stuecke = [](const Zeile& zeile) {
        std::vector<std::string> texte;
        for (const Stueck& s : zeile) {
            texte.push_back(s.bruch ? "[" + s.oben + "/" + s.unten + "]" : s.text);
        }
        return texte;
    };
    using Texte = std::vector<std::string>;
    EXPECT_EQ(stuecke(Satz(Gezaehlt{"Je %n Teile oben", 4})), (Texte{"Je ", "4", " Teile oben"}));
    EXPECT_EQ(stuecke(Satz(Gezaehlt{"Hauptnenner %n: in %n Teile, %1.", 12}, {Satz("%1", {})})),
              (Texte{"Hauptnenner ", "12", ": in ", "12", " Teile, ", "%1", "."}));
    // Values are put in after the sentence has been cut into pieces. A value that itself contains
    // "%n" or "%1" therefore stays as it is and is not filled in again.
    EXPECT_EQ(
        stuecke(Satz(Gezaehlt{"%1 passt %n-mal in %2.", 3}, {Satz("%1", {}), Satz("%n %1", {})})),
        (Texte{"%1", " passt ", "3", "-mal in ", "%n %1", "."}));
    // A count of 0 is still a count and is written out, and the empty text around it leaves no
    // pieces.
    EXPECT_EQ(stuecke(Satz(Gezaehlt{"%n", 0})), (Texte{"0"}));
}

// Each sentence with a count asks for the form of its own count: the shaded
// parts for "are shaded", all parts for "of … parts", the marked groups for
// "are marked".
TEST(Bild, EachCountedSentenceAsksForItsCount) {
    using Gefragt = std::set<std::pair<std::string, int>>;
    Gefragt gefragt;
    // Stands in for the translation and writes down which sentence was asked for with which count.
    // It returns the source text unchanged, so the pictures are built as usual.
    UebersetzerSetzen(
        [&gefragt](const char*, const char* quelle, const char*, int anzahl) -> std::string {
            // Sentences without a count arrive with a negative number and are not recorded. Zero
            // would be, since it is a real count.
            if (anzahl >= 0) {
                gefragt.insert({quelle, anzahl});
            }
            return quelle;
        });
    struct Fall {
        const char* name;
        // Has to be a function: building the picture already asks for sentences, and those
        // requests must fall between the clearing and the comparison of their own case.
        std::function<Bild()> bild;
        Gefragt erwartet;
    };
    const Fall faelle[] = {
        {"6/8 simplified",
         [] {
             return BildZu(kuerzen::Aufgabe{6, 8}, Stand::loesung);
         },
         {{"%n von %1 Teilen sind gefärbt", 6},
          {"darunter %1 von %n Teilen", 4},
          {"Je %n Teile oben (dicke Linien) sind ein Teil unten: gleich lang, gleich viel.", 2}}},
        {"1/7 of 63",
         [] {
             // Both wordings for the groups are asked for, though the finished description uses
             // only the one with the group size. The set therefore lists requests, not the
             // sentences that are finally shown.
             return BildZu(bruchteil::Aufgabe{1, 7, 9, 63}, Stand::loesung);
         },
         {{"%n Plättchen in %1 gleichen Gruppen", 63},
          {"%n Plättchen in %1 Gruppen zu je %2", 63},
          {"Eine Gruppe hat %n Plättchen", 9}}},
        {"3/4 of 20, task",
         [] {
             return BildZu(bruchteil::Aufgabe{3, 4, 5, 20}, Stand::aufgabe);
         },
         {{"%n Plättchen in %1 gleichen Gruppen", 20}, {"%n Gruppen sind markiert", 3}}},
        {"3/5 * 2/5",
         [] { return BildZu(Grund(3, 5, grundrechenarten::mal, 2, 5), false, Stand::loesung); },
         {{"%n Spalten sind schraffiert", 3},
          {"%n Zeilen andersherum schraffiert", 2},
          {"Ein Rechteck aus %1 mal %n Feldern; %2, %3", 5},
          {"; %n Felder sind doppelt schraffiert", 6},
          {"%n Felder", 6},
          {"%n Felder sind ein Ganzes", 25}}},
        {"7/9 : 4/9",
         [] { return BildZu(Grund(7, 9, grundrechenarten::geteilt, 4, 9), false, Stand::loesung); },
         {{"%n von %1 Teilen sind gefärbt", 7},
          {"darunter %1 von %n Teilen", 9},
          {"Der Rest ist %1 von %2 (%3 von %n Teilen).", 4},
          {"%n-mal", 1}}},
        {"2 3/4 as a fraction: the wholes' parts, and 4/11 under it",
         [] {
             // 2 3/4 is 2 · 4 = 8 quarters and 3 more, so 11 parts are shaded. The reciprocal 4/11
             // below it asks for its 4 shaded parts separately.
             return BildZu(kehrbruch::Aufgabe{3, 4, 2}, Stand::loesung);
         },
         {{"%1 Ganze zu je %n Teilen", 4},
          {"%n Teile sind gefärbt", 11},
          {"%n Ganze sind %1 %2, dazu %3: zusammen %4.", 2},
          {"Viertel", 8},
          {"%n von %1 Teilen sind gefärbt", 4}}},
        {"2 3/4, task",
         [] {
             return BildZu(kehrbruch::Aufgabe{3, 4, 2}, Stand::aufgabe);
         },
         {{"Ganze zu je %n Teilen, gefärbt: %1", 4}, {"Jedes Ganze hat %n Teile.", 4}}},
    };
    for (const Fall& f : faelle) {
        gefragt.clear();
        const Bild bild = f.bild();
        // Called for its requests alone; the text it returns is not needed.
        Beschreibung(bild);
        EXPECT_EQ(gefragt, f.erwartet) << f.name;
    }
    // The function installed above refers to a local variable of this test, so it must be replaced
    // before the test ends. The checks in the loop do not stop the test, so this line is still
    // reached after a mismatch.
    UebersetzerSetzen({});
}

// Checks cases in which some count is 1, first as exact sentences and then over drawn tasks by
// searching for plural forms after a 1.
TEST(Bild, OneIsSaidInTheSingular) {
    using grundrechenarten::mal;
    struct Fall {
        const char* name;
        std::function<Bild()> bild;
        std::string satz;
        bool beschreibung; // in the screen reader's text instead of the picture's lines
    };
    const Fall faelle[] = {
        {"Kehrbruch 3 7/1: wholes are not cut into 1 part",
         [] {
             // Sevenths of one part do not exist for a pupil, so with the denominator 1 the whole
             // numbers are added: 3 + 7 = 10.
             return BildZu(kehrbruch::Aufgabe{7, 1, 3}, Stand::loesung);
         },
         "7/1 = 7, also 3 7/1 = 10.", false},
        {"Kehrbruch 3 7/1, solution: the wholes added",
         [] {
             return BildZu(kehrbruch::Aufgabe{7, 1, 3}, Stand::loesung);
         },
         "3 + 7 = 10 Ganze, also 10/1.", false},
        {"1/2 * 1/3: one cell", [] { return BildZu(Grund(1, 2, mal, 1, 3), true, Stand::loesung); },
         "Doppelt schraffiert (kariert): 1 Feld; 6 Felder sind ein Ganzes: 1/6.", false},
        {"1/2 * 1/3 read out: one column, one row, one cell",
         [] { return BildZu(Grund(1, 2, mal, 1, 3), true, Stand::loesung); },
         "Ein Rechteck aus 2 mal 3 Feldern; 1 Spalte ist schraffiert, 1 Zeile andersherum "
         "schraffiert; 1 Feld ist doppelt schraffiert.",
         true},
        {"1/40 * 3/3: one jump",
         [] { return BildZu(Grund(1, 40, mal, 3, 3), true, Stand::loesung); },
         "3/3 = 1, also 1-mal 1/40: ein Sprung von 1/40.", false},
        {"1/40 * 3/3: where the one jump ends",
         [] { return BildZu(Grund(1, 40, mal, 3, 3), true, Stand::loesung); },
         "Der Sprung endet bei 1/40.", false},
        {"1/40 * 3/3, task", [] { return BildZu(Grund(1, 40, mal, 3, 3), true, Stand::aufgabe); },
         "3/3 = 1: Wie weit kommst du mit einem Sprung von 1/40?", false},
        {"1/7 of 7: one counter",
         [] {
             return BildZu(bruchteil::Aufgabe{1, 7, 1, 7}, Stand::loesung);
         },
         "Eine Gruppe hat 1 Plättchen.", false},
        {"2/3 of 3: one counter a group",
         [] {
             // Two of three counters are marked, one in each group. The sentence needs both forms
             // at once: one group has 1, two groups have 2.
             return BildZu(bruchteil::Aufgabe{2, 3, 1, 3}, Stand::loesung);
         },
         "Eine Gruppe hat 1 Plättchen, 2 Gruppen haben 2.", false},
        {"9/4 - 8/4: one part left of three wholes, read after the others",
         [] { return BildZu(Grund(9, 4, grundrechenarten::minus, 8, 4), false, Stand::loesung); },
         "darunter 3 Ganze zu je 4 Teilen, 1 gefärbt, 8 Teile sind weggenommen (durchgestrichen) "
         "(1/4)",
         true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Bild bild = fall.bild();
        if (fall.beschreibung) {
            // A description is one long text, so the sentence is searched for inside it. A line of
            // the picture has to match as a whole, in the branch below.
            EXPECT_NE(Beschreibung(bild).find(fall.satz), std::string::npos) << Beschreibung(bild);
        } else {
            const std::vector<std::string> texte = Texte(bild);
            EXPECT_NE(std::find(texte.begin(), texte.end(), fall.satz), texte.end())
                << Beschreibung(bild);
        }
    }
    // and nowhere "1 Teile", "1 Felder", "1 Sprünge", "1 Ganze " over the seeds
    const auto pruefen = [](const Bild& bild) {
        // The added space lets the patterns match at the very beginning too. They all begin with a
        // space themselves, so that "11 Teile" is not taken for "1 Teile".
        const std::string text = " " + Beschreibung(bild);
        for (const char* falsch :
             {" 1 Teile", " 1 Felder ", " 1 Felder;", " 1 Sprünge", " 1 Sprüngen", " 1 Ganze ",
              " 1 Spalten", " 1 Zeilen", " 1 Gruppen"}) {
            ASSERT_EQ(text.find(falsch), std::string::npos) << falsch << " in " << text;
        }
        // a number and the same number again, as if it were news
        for (const Element& e : bild.elemente) {
            if (const auto* t = std::get_if<Text>(&e.inhalt)) {
                const std::string satz = AlsText(t->zeile);
                for (int n = 1; n <= 100; ++n) {
                    const std::string zweimal =
                        std::to_string(n) + " Ganze sind " + std::to_string(n) + " Ganze";
                    ASSERT_EQ(satz.find(zweimal), std::string::npos) << satz;
                }
            }
        }
    };
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        for (const Stand stand : {Stand::aufgabe, Stand::loesung}) {
            // Both rounds work on a copy, so the task and the solution checked here belong to the
            // same drawn exercise.
            Zufallsgenerator g = generator;
            pruefen(BildZu(kuerzen::NeueAufgabe(g), stand));
            pruefen(BildZu(erweitern::NeueAufgabe(g), stand));
            pruefen(BildZu(kehrbruch::NeueAufgabe(g), stand));
            pruefen(BildZu(grund1::NeueAufgabe(g), false, stand));
            pruefen(BildZu(grund2::NeueAufgabe(g), true, stand));
            pruefen(BildZu(bruchteil::NeueAufgabe(g), stand));
            pruefen(BildZu(textaufgaben::NeueAufgabe(g), stand));
        }
        kehrbruch::NeueAufgabe(generator);
    }
}

// The words of a screen reader's text, without the punctuation around them.
std::vector<std::string> Woerter(const std::string& text) {
    std::vector<std::string> woerter;
    std::string wort;
    for (const char c : text + " ") {
        // The slash and the hyphen do not separate, so "3/4" and "9-mal" stay whole words. An
        // answer "9" is then found as a number standing alone and not inside "9-mal"; Zahlen, by
        // contrast, would take the 9 out.
        if (c == ' ' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == '?') {
            // Full stops are removed at the end of a word only, so "63." at the end of a sentence
            // still equals "63".
            while (!wort.empty() && wort.back() == '.') {
                wort.pop_back();
            }
            if (!wort.empty()) {
                woerter.push_back(std::exchange(wort, {}));
            }
            continue;
        }
        wort += c;
    }
    return woerter;
}

// What a screen reader says of a task's picture never gives its answer: not
// the result, not where a task's value ends on the number line, not the size
// of a group of counters. Only numbers the task itself shows may be said.
TEST(Bild, ATasksDescriptionNeverSaysItsAnswer) {
    const auto pruefen = [](const Bild& bild, std::vector<std::string> antworten,
                            const std::vector<std::string>& gegeben) {
        const std::vector<std::string> woerter = Woerter(Beschreibung(bild));
        for (const std::string& a : antworten) {
            // As in the test of the written numbers, an answer that the task shows itself is not
            // held against the description.
            if (std::find(gegeben.begin(), gegeben.end(), a) != gegeben.end()) {
                continue;
            }
            ASSERT_FALSE(Enthaelt(woerter, a)) << a << " in " << Beschreibung(bild);
        }
    };
    const auto zahl = [](int n) { return std::to_string(n); };
    // Gives the result as computed, reduced and, where it is one, as a whole number, so that none
    // of the three spellings is overlooked.
    const auto antwortenZu = [&zahl](Bruch e) {
        const Bruch g = Primkuerzung(e.zaehler, e.nenner).ergebnis();
        std::vector<std::string> a{T(e), T(g)};
        if (g.nenner == 1) {
            a.push_back(zahl(g.zaehler));
        }
        return a;
    };
    int strahlen = 0;
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        const kuerzen::Aufgabe k = kuerzen::NeueAufgabe(generator);
        pruefen(BildZu(k, Stand::aufgabe), antwortenZu(kuerzen::Ergebnis(k)),
                {zahl(k.zaehler), zahl(k.nenner), T({k.zaehler, k.nenner})});
        const bruchteil::Aufgabe b = bruchteil::NeueAufgabe(generator);
        // The size of a group counts as an answer too: for 3/4 of 20 neither 15 nor 5 may be said,
        // while 3, 4, 20 and 3/4 may.
        pruefen(BildZu(b, Stand::aufgabe), {zahl(b.zaehler * b.vielfaches), zahl(b.vielfaches)},
                {zahl(b.zaehler), zahl(b.nenner), zahl(b.nenner * b.vielfaches),
                 T({b.zaehler, b.nenner})});
        for (const bool verschieden : {false, true}) {
            const grundrechenarten::Aufgabe a =
                verschieden ? grund2::NeueAufgabe(generator) : grund1::NeueAufgabe(generator);
            const Bild bild = BildZu(a, verschieden, Stand::aufgabe);
            const Bruch e = verschieden ? grund2::Ergebnis(a) : grund1::Ergebnis(a);
            const Bruch g = Primkuerzung(e.zaehler, e.nenner).ergebnis();
            // 0 where the line starts; 1, the side of a square
            std::vector<std::string> gegeben{"0",
                                             "1",
                                             zahl(a.zaehler1),
                                             zahl(a.nenner1),
                                             zahl(a.zaehler2),
                                             zahl(a.nenner2),
                                             T({a.zaehler1, a.nenner1}),
                                             T({a.zaehler2, a.nenner2})};
            // a whole factor, named as a number, and the parts of a whole
            for (const Bruch f : {Bruch{a.zaehler1, a.nenner1}, Bruch{a.zaehler2, a.nenner2}}) {
                // A factor such as 5/1 is named "5" in the sentence about the jumps, so that
                // number is no hint. The remainder needs a denominator other than 0.
                if (f.zaehler % f.nenner == 0) {
                    gegeben.push_back(zahl(f.zaehler / f.nenner));
                }
            }
            for (const Element& el : bild.elemente) {
                if (const auto* z = std::get_if<Zahlenstrahl>(&el.inhalt)) {
                    gegeben.push_back(zahl(z->teile));
                    // the line does not end on the product
                    if (a.rechenart == grundrechenarten::mal) {
                        ++strahlen;
                        // If a product is a whole number, a line ending exactly there would show
                        // it: for 18/3 = 6 the task's line must not stop at 6. If it is not a
                        // whole number, the two sides can never be equal.
                        ASSERT_NE(static_cast<long long>(z->bis) * g.nenner, g.zaehler)
                            << Kurz(bild);
                    }
                } else if (const auto* st = std::get_if<Streifen>(&el.inhalt)) {
                    gegeben.push_back(zahl(st->teile));
                    gegeben.push_back(zahl(st->ganze * st->teile));
                } else if (const auto* f = std::get_if<Flaeche>(&el.inhalt)) {
                    gegeben.push_back(zahl(f->spalten * f->ganzeBreit));
                    gegeben.push_back(zahl(f->zeilen * f->ganzeHoch));
                }
            }
            pruefen(bild, antwortenZu(e), gegeben);
        }
    }
    EXPECT_GT(strahlen, 0);
}

// What Kürzen and Erweitern say, as a class says it; where the big part is a
// whole and the small ones are too fine to draw, they are named, not counted.
TEST(Bild, KuerzenAndErweiternSayWhatTheyDo) {
    struct Fall {
        const char* name;
        Bild bild;
        std::vector<std::string> texte;
    };
    // 100/20 is five wholes and so lies on the number line, where twentieths are too fine to mark.
    // The sentence therefore names them and does not point to drawn parts, as it does for 36/18 on
    // strips.
    const std::vector<Fall> faelle{
        {"100/20 = 5: twentieths, none drawn",
         BildZu(kuerzen::Aufgabe{100, 20}, Stand::loesung),
         {"Je 20 Zwanzigstel sind ein Ganzes.",
          "Wir teilen Zähler und Nenner durch 20, das heißt: wir kürzen mit 20."}},
        {"36/18 = 2 on strips: the parts are drawn",
         BildZu(kuerzen::Aufgabe{36, 18}, Stand::loesung),
         {"Je 18 Teile oben (dicke Linien) sind ein Teil unten: gleich lang, gleich viel.",
          "Wir teilen Zähler und Nenner durch 18, das heißt: wir kürzen mit 18."}},
        {"3/4 = ?/12, the numerator asked",
         BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 0}, Stand::aufgabe),
         {"Unten sollen 9 gleich große Teile zusammen so lang sein wie der gefärbte Streifen "
          "oben."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Texte(fall.bild), fall.texte) << Kurz(fall.bild);
    }
}

// Parts too fine to draw leave the given fraction's parts drawn, and the
// sentence says what is drawn: 8/6 = 72/54 has sixths on the number line.
TEST(Bild, TooFinePartsLeaveTheCoarserOnesDrawn) {
    const Bild bild = BildZu(erweitern::Aufgabe{8, 6, 9, 72, 54, 2}, Stand::loesung);
    const auto* z = std::get_if<Zahlenstrahl>(&bild.elemente.front().inhalt);
    ASSERT_NE(z, nullptr) << Kurz(bild);
    // 8/6 needs two wholes, and 54 parts in each are far above the 18 allowed for strips. The
    // number line cannot mark 54 either, so the sixths of the given fraction remain.
    EXPECT_EQ(z->teile, 6);
    EXPECT_EQ(Texte(bild), (std::vector<std::string>{
                               "Die Striche teilen jedes Ganze in 6 Teile.",
                               "Wir teilen jeden Teil in 9 gleich große Teile: 54 je Ganzes, zu "
                               "fein zum Zeichnen.",
                               "Wir multiplizieren Zähler und Nenner mit 9, das heißt: wir "
                               "erweitern mit 9."}));
    // over the seeds: on the number line of an expanded or reduced fraction
    // some parts are marked whenever the coarser ones are wide enough
    int gesehen = 0;
    // grob is the denominator of the coarser of the two equal fractions. When that many marks fit
    // into a whole, a line without marked parts would withhold something that could have been
    // shown.
    const auto pruefen = [&gesehen](const Bild& b, int grob) {
        for (const Element& e : b.elemente) {
            if (const auto* strahl = std::get_if<Zahlenstrahl>(&e.inhalt)) {
                if (grob > 1 && grob * mindestensStrichabstand <= b.ganzes) {
                    ++gesehen;
                    ASSERT_GT(strahl->teile, 1) << Kurz(b);
                }
            }
        }
    };
    for (std::uint32_t saat = 1; saat <= saaten; ++saat) {
        Zufallsgenerator generator(saat);
        const erweitern::Aufgabe e = erweitern::NeueAufgabe(generator);
        // Expanding starts from the coarser fraction, so its denominator is the given one.
        // Reducing ends at the coarser fraction, which is why the result's denominator is passed
        // for it below.
        pruefen(BildZu(e, Stand::loesung), e.nenner);
        const kuerzen::Aufgabe k = kuerzen::NeueAufgabe(generator);
        pruefen(BildZu(k, Stand::loesung), kuerzen::Ergebnis(k).nenner);
    }
    EXPECT_GT(gesehen, 0);
}

} // namespace
} // namespace quorimo
