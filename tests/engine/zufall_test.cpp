#include "engine/zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace quorimo {
namespace {

TEST(Zufallsgenerator, SeededOneGivesTheKnownRuntimeSequence) {
    Zufallsgenerator g(1);
    const std::array<int, 8> erwartet{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (const int r : erwartet) {
        EXPECT_EQ(g.Ziehen(), r);
    }
}

TEST(Zufallsgenerator, ReseedingRestartsTheSequence) {
    Zufallsgenerator g(12345);
    const int erste = g.Ziehen();
    g.Ziehen();
    g.Saeen(12345);
    EXPECT_EQ(g.Ziehen(), erste);
}

TEST(Zufallszahl, ZeroOnFirstTryWidensTheRange) {
    // Seed 1 draws 41 first: 41 * 21 / 32767 is 0, so the second try uses
    // 22 and 18467 * 22 / 32767 = 12.
    Zufallsgenerator g(1);
    EXPECT_EQ(Zufallszahl(g, 20), 12);
    // then 6334 * 6 / 32767 = 1
    EXPECT_EQ(Zufallszahl(g, 5), 1);
}

// A seed whose next draw is r.
std::uint32_t SaatFuer(int r) {
    for (std::uint32_t saat = 0;; ++saat) {
        Zufallsgenerator g(saat);
        if (g.Ziehen() == r) {
            return saat;
        }
    }
}

TEST(Zufallszahl, TopDrawOnFirstTryGivesRangePlusOne) {
    Zufallsgenerator g(SaatFuer(32767));
    EXPECT_EQ(Zufallszahl(g, 10), 11);
}

TEST(Zufallszahl, NeverZeroAndDefinedForEveryRange) {
    Zufallsgenerator g(7);
    for (const int n :
         {INT_MIN, -1000, -1, 0, 1, 2, 30, 32767, 32768, 1 << 20, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(n);
        for (int i = 0; i < 2000; ++i) {
            const int z = Zufallszahl(g, n);
            ASSERT_GE(z, 1);
            if (n >= 1 && n < INT_MAX - 100) {
                // a redraw widens the range by one each time; hundreds of zero
                // draws in a row do not happen
                ASSERT_LE(z, n + 100);
            }
        }
    }
}

// Chances with a uniform generator, in percent: each value 1..n, any value
// above n, and n + 1 alone.
struct Chancen {
    int n;
    double jederWert;
    double ueberN;
    double nPlusEins;
};

class ZufallszahlVerteilung : public testing::TestWithParam<Chancen> {};

TEST_P(ZufallszahlVerteilung, MatchesTheTableWithinSamplingError) {
    const Chancen c = GetParam();
    constexpr int ziehungen = 1'000'000;
    Zufallsgenerator g(20261217);
    std::vector<int> haeufigkeit(static_cast<std::size_t>(c.n) + 2, 0);
    int ueberN = 0;
    for (int i = 0; i < ziehungen; ++i) {
        const int z = Zufallszahl(g, c.n);
        if (z > c.n) {
            ++ueberN;
        }
        if (z <= c.n + 1) {
            ++haeufigkeit[static_cast<std::size_t>(z)];
        }
    }
    // Five standard deviations of a binomial count, plus the table's rounding.
    const auto pruefe = [&](int anzahl, double prozent, const char* was) {
        const double p = prozent / 100.0;
        const double toleranz = 5.0 * std::sqrt(p * (1 - p) / ziehungen) + 0.00005;
        EXPECT_NEAR(static_cast<double>(anzahl) / ziehungen, p, toleranz) << was;
    };
    for (int wert = 1; wert <= c.n; ++wert) {
        pruefe(haeufigkeit[static_cast<std::size_t>(wert)], c.jederWert, "value in 1..n");
    }
    pruefe(ueberN, c.ueberN, "above n");
    pruefe(haeufigkeit[static_cast<std::size_t>(c.n) + 1], c.nPlusEins, "n + 1");
    EXPECT_EQ(haeufigkeit[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZufallszahlVerteilung,
    testing::Values(Chancen{2, 43.65, 12.69, 10.33}, Chancen{4, 23.87, 4.50, 3.88},
                    Chancen{5, 19.38, 3.09, 2.72}, Chancen{6, 16.29, 2.25, 2.01},
                    Chancen{10, 9.91, 0.89, 0.82}, Chancen{19, 5.25, 0.26, 0.25},
                    Chancen{20, 4.99, 0.24, 0.23}, Chancen{30, 3.33, 0.11, 0.11}),
    [](const testing::TestParamInfo<Chancen>& info) { return "n" + std::to_string(info.param.n); });

} // namespace
} // namespace quorimo
