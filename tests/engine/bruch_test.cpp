/*
 * Pins down how fractions are shortened by small common primes and how an entered answer is judged
 * against an expected fraction. Tables of cases feed the parameterised tests, and one plain test
 * checks the intermediate stages of a reduction. The reduction cases also set the ground for the
 * judging cases, since accepted answers are described as multiples of the reduced pair. Extreme
 * int values appear throughout, so arithmetic that overflows or loops without end would show up
 * here.
 */
#include "engine/bruch.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quorimo {
namespace {

// Copies the span into a vector because std::span has no operator==, while EXPECT_EQ needs one.
std::vector<int> Liste(std::span<const int> s) {
    return {s.begin(), s.end()};
}

// The primes are listed in the order they are cancelled and repeated as often as they divide, so
// 12/36 expects 2, 2, 3.
struct KuerzungsFall {
    // Becomes the suffix of the test name, so it must be unique within its table and use only
    // letters, digits and underscores.
    const char* name;
    int z, n;
    Bruch ergebnis;
    std::vector<int> primzahlen;
};

class PrimkuerzungTabelle : public testing::TestWithParam<KuerzungsFall> {};

TEST_P(PrimkuerzungTabelle, ReducedPairAndCancelledPrimes) {
    const KuerzungsFall& f = GetParam();
    const Kuerzung k = Primkuerzung(f.z, f.n);
    EXPECT_EQ(k.ergebnis(), f.ergebnis);
    EXPECT_EQ(Liste(k.primzahlen()), f.primzahlen);
    // The single-value functions must agree with the pair from Primkuerzung for the same input,
    // signs included.
    EXPECT_EQ(GekuerzterZaehler(f.z, f.n), f.ergebnis.zaehler);
    EXPECT_EQ(GekuerzterNenner(f.z, f.n), f.ergebnis.nenner);
}

// Primes up to 47 are cancelled, so 53/106 stays as it is although 53 divides both. A zero is
// divisible by anything, so the other number decides: 0/12 loses 2, 2, 3 and ends at 0/1. With 0/0
// nothing would stop the division, hence the empty list. INT_MIN is -2^31, so 31 halvings leave
// -1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PrimkuerzungTabelle,
    testing::Values(
        KuerzungsFall{"TwelveThirtySix", 12, 36, {1, 3}, {2, 2, 3}},
        KuerzungsFall{"AlreadyLowest", 7, 5, {7, 5}, {}},
        KuerzungsFall{"PrimeAbove47NotCancelled", 53, 106, {53, 106}, {}},
        KuerzungsFall{"ZeroNumeratorLosesEverySmallPrime", 0, 12, {0, 1}, {2, 2, 3}},
        KuerzungsFall{"ZeroOverLargePrimeStays", 0, 53, {0, 53}, {}},
        KuerzungsFall{"ZeroDenominatorMirrors", 12, 0, {1, 0}, {2, 2, 3}},
        KuerzungsFall{"ZeroOverZeroTerminates", 0, 0, {0, 0}, {}},
        KuerzungsFall{"SignStaysWithNumerator", -4, 6, {-2, 3}, {2}},
        KuerzungsFall{"SignStaysWithDenominator", 4, -6, {2, -3}, {2}},
        KuerzungsFall{"LargestListedPrime", 47 * 3, 47 * 5, {3, 5}, {47}},
        KuerzungsFall{"TwentyForty", 20, 40, {1, 2}, {2, 2, 5}},
        KuerzungsFall{
            "IntMinHalvedThirtyOneTimes", INT_MIN, INT_MIN, {-1, -1}, std::vector<int>(31, 2)},
        KuerzungsFall{"ZeroOverIntMin", 0, INT_MIN, {0, -1}, std::vector<int>(31, 2)},
        KuerzungsFall{"IntMaxIsPrime", INT_MAX, INT_MAX, {INT_MAX, INT_MAX}, {}},
        KuerzungsFall{"IntMaxOverOne", INT_MAX, 1, {INT_MAX, 1}, {}}),
    [](const testing::TestParamInfo<KuerzungsFall>& info) { return info.param.name; });

// The unreduced task counts as the first stage, so three cancelled primes give four stages.
TEST(Primkuerzung, StagesRunFromTaskToReducedPair) {
    const Kuerzung k = Primkuerzung(12, 36);
    const std::vector<Bruch> stufen(k.stufen().begin(), k.stufen().end());
    EXPECT_EQ(stufen, (std::vector<Bruch>{{12, 36}, {6, 18}, {3, 9}, {1, 3}}));
}

// z and n are the expected fraction, ez and en the answer being judged. Both judging tables share
// this type.
struct Urteil {
    const char* name;
    int z, n, ez, en;
    bool erwartet;
};

class BruchStimmtTabelle : public testing::TestWithParam<Urteil> {};

TEST_P(BruchStimmtTabelle, Judges) {
    const Urteil& u = GetParam();
    EXPECT_EQ(BruchStimmt(u.z, u.n, u.ez, u.en), u.erwartet);
}

// 12/18 reduces to 2/3, and multiples of that pair count up to 99: 198/297 passes, 200/300 does
// not. The factor is never zero or negative, so 0/0 and -2/-3 fail.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BruchStimmtTabelle,
    testing::Values(Urteil{"ExpectedPairItself", 12, 18, 12, 18, true},
                    Urteil{"StageOfReduction", 12, 18, 6, 9, true},
                    Urteil{"FullyReduced", 12, 18, 2, 3, true},
                    Urteil{"MultipleTwoOfReduced", 12, 18, 4, 6, true},
                    Urteil{"MultipleFourOfReduced", 12, 18, 8, 12, true},
                    Urteil{"Multiple99IsLast", 12, 18, 198, 297, true},
                    Urteil{"Multiple100NotTried", 12, 18, 200, 300, false},
                    Urteil{"BothNegativeRejected", 12, 18, -2, -3, false},
                    Urteil{"OnlyNumeratorRight", 12, 18, 2, 4, false},
                    Urteil{"WholeNumberNeedsDenominator", 5, 1, 5, 0, false},
                    Urteil{"WholeNumberOverOne", 5, 1, 5, 1, true},
                    Urteil{"ZeroOverAnyMultiple", 0, 5, 0, 7, true},
                    Urteil{"ZeroOverZeroRejected", 0, 5, 0, 0, false},
                    Urteil{"EmptyAnswer", 3, 4, 0, 0, false},
                    Urteil{"UnreducedBeyond99", 1, 2, 100, 200, false},
                    Urteil{"HugeAnswer", 1, 2, 999999999, 999999999, false},
                    Urteil{"IntLimitsAsAnswer", 1, 2, INT_MIN, INT_MAX, false},
                    Urteil{"IntLimitsAsExpected", INT_MAX, INT_MIN, INT_MAX, INT_MIN, true},
                    // 2 * INT_MAX wraps to -2 in 32 bits
                    Urteil{"MultipleOfHugePairDoesNotWrap", INT_MAX, 1, -2, 2, false}),
    [](const testing::TestParamInfo<Urteil>& info) { return info.param.name; });

class GanzeZahlStimmtTabelle : public testing::TestWithParam<Urteil> {};

TEST_P(GanzeZahlStimmtTabelle, Judges) {
    const Urteil& u = GetParam();
    EXPECT_EQ(GanzeZahlStimmt(u.z, u.n, u.ez, u.en), u.erwartet);
}

// Here a denominator of 0 is accepted like 1, unlike in BruchStimmt, but 7 is not. 0/53 is whole
// even though the reduction leaves its denominator at 53, so a reduced denominator of 1 cannot be
// the sole test for wholeness.
INSTANTIATE_TEST_SUITE_P(Faelle, GanzeZahlStimmtTabelle,
                         testing::Values(Urteil{"EmptyDenominator", 5, 1, 5, 0, true},
                                         Urteil{"DenominatorOne", 5, 1, 5, 1, true},
                                         Urteil{"OtherDenominator", 5, 1, 5, 7, false},
                                         Urteil{"WrongNumber", 5, 1, 4, 0, false},
                                         Urteil{"ZeroBothEmpty", 0, 1, 0, 0, true},
                                         Urteil{"ZeroOverUnreducedDenominator", 0, 53, 0, 1, true},
                                         Urteil{"NotWhole", 2, 3, 2, 0, false},
                                         Urteil{"NotWholeOverOne", 2, 3, 2, 1, false},
                                         Urteil{"NegativeWhole", -3, 1, -3, 0, true},
                                         Urteil{"IntLimits", INT_MIN, 1, INT_MIN, 1, true}),
                         [](const testing::TestParamInfo<Urteil>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace quorimo
