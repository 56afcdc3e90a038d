// Cost of the task logic: one draw, one reduction, one judgement, and for each
// exercise one task plus one check. The dialogs must never wait for this.
#include "engine/bruch.h"
#include "engine/zufall.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

#include <benchmark/benchmark.h>

namespace quorimo {
namespace {

void BM_Zufallszahl(benchmark::State& state) {
    // Built outside the loop with a fixed start value, so its construction is not timed.
    Zufallsgenerator g(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zufallszahl(g, 10));
    }
}
BENCHMARK(BM_Zufallszahl);

void BM_Primkuerzung(benchmark::State& state) {
    // 720 and 1080 share the divisor 360, so the fraction comes down to 2/3. Passing z through
    // DoNotOptimize keeps the compiler from working out the result in advance from a known
    // constant.
    int z = 720;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(Primkuerzung(z, 1080));
    }
}
BENCHMARK(BM_Primkuerzung);

void BM_BruchStimmt(benchmark::State& state) {
    // 12/18 is 2/3 and differs from 5/7: the cross products are 12 * 7 = 84 and 18 * 5 = 90.
    int z = 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        // a wrong answer runs through every stage and all 98 multiples
        benchmark::DoNotOptimize(BruchStimmt(z, 18, 5, 7));
    }
}
BENCHMARK(BM_BruchStimmt);

// Times drawing and checking together. Aufgabe is deduced from the return type of neu, so each
// exercise passes its own NeueAufgabe. The generator runs on between iterations, so the time is an
// average over the tasks drawn. The task is a named variable because the checks take it by
// non-const reference.
template <typename Aufgabe, typename Pruefen>
void AufgabeUndPruefung(benchmark::State& state, Aufgabe (*neu)(Zufallsgenerator&),
                        Pruefen pruefen) {
    Zufallsgenerator g(1);
    for (auto _ : state) {
        Aufgabe a = neu(g);
        benchmark::DoNotOptimize(pruefen(a));
    }
}

// The answer stays 1 and 2 whatever task is drawn, so the task decides whether it is right.
void BM_Kuerzen(benchmark::State& s) {
    AufgabeUndPruefung(s, kuerzen::NeueAufgabe,
                       [](kuerzen::Aufgabe& a) { return kuerzen::AntwortPruefen(a, 1, 2); });
}
void BM_Erweitern(benchmark::State& s) {
    AufgabeUndPruefung(s, erweitern::NeueAufgabe,
                       [](erweitern::Aufgabe& a) { return erweitern::AntwortPruefen(a, 7); });
}
void BM_Kehrbruch(benchmark::State& s) {
    AufgabeUndPruefung(s, kehrbruch::NeueAufgabe,
                       [](kehrbruch::Aufgabe& a) { return kehrbruch::AntwortPruefen(a, 1, 2); });
}
void BM_Grund1(benchmark::State& s) {
    AufgabeUndPruefung(s, grund1::NeueAufgabe,
                       [](grund1::Aufgabe& a) { return grund1::AntwortPruefen(a, 1, 2); });
}
void BM_Grund2(benchmark::State& s) {
    AufgabeUndPruefung(s, grund2::NeueAufgabe,
                       [](grund2::Aufgabe& a) { return grund2::AntwortPruefen(a, 1, 2); });
}
// This exercise, like Erweitern, takes a single number as its answer.
void BM_Bruchteil(benchmark::State& s) {
    AufgabeUndPruefung(s, bruchteil::NeueAufgabe,
                       [](bruchteil::Aufgabe& a) { return bruchteil::AntwortPruefen(a, 7); });
}
void BM_Textaufgaben(benchmark::State& s) {
    AufgabeUndPruefung(s, textaufgaben::NeueAufgabe, [](textaufgaben::Aufgabe& a) {
        return textaufgaben::AntwortPruefen(a, 1, 2);
    });
}
// A function runs only once it is registered here. No unit is set, so times appear in nanoseconds,
// the library's default.
BENCHMARK(BM_Kuerzen);
BENCHMARK(BM_Erweitern);
BENCHMARK(BM_Kehrbruch);
BENCHMARK(BM_Grund1);
BENCHMARK(BM_Grund2);
BENCHMARK(BM_Bruchteil);
BENCHMARK(BM_Textaufgaben);

} // namespace
} // namespace quorimo
