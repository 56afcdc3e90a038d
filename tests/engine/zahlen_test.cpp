/*
 * Checks the conversions between typed text and numbers in both directions. Pupils' answers are
 * read as an integer and as a decimal from the same text; numbers are written as plain integers,
 * as rounded values and as a percentage sentence. Most checks are tables of input and expected
 * result, while values that compare badly or lie outside the normal range have tests of their own.
 * The rounding table also switches the floating-point rounding mode, which is state shared with
 * whatever runs afterwards, and puts it back.
 */
#include "engine/zahlen.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <string>

namespace quorimo {
namespace {

// text is a std::string so that it can hold a NUL in the middle. In the table some literals are
// split in two because an escape would otherwise swallow the digit after it: "\xa4" followed by 5
// would be read as one longer hex escape.
struct Eingabe {
    const char* name;
    std::string text;
    int ganzzahl;
    double dezimalzahl;
};

class AntwortLesen : public testing::TestWithParam<Eingabe> {};

TEST_P(AntwortLesen, AsIntegerAndAsDecimal) {
    const Eingabe& e = GetParam();
    EXPECT_EQ(AntwortAlsGanzzahl(e.text), e.ganzzahl);
    // Exact comparison is intended, and infinity equals itself, so HUGE_VAL works as an expected
    // value too.
    EXPECT_EQ(AntwortAlsDezimalzahl(e.text), e.dezimalzahl);
}

// Both readers look at the first nine characters only, blanks and sign included: "-123456789"
// loses its 9, and after eight blanks just the 1 of "12" is left. Reading stops at the first
// character that does not fit, and text without a number gives 0. The two differ where a decimal
// goes on: "2e3" is 2 or 2000, "0x10" is 0 or 16, and "1e9999999", exactly nine characters long,
// is 1 or infinity.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AntwortLesen,
    testing::Values(Eingabe{"Empty", "", 0, 0}, Eingabe{"BlanksOnly", "   ", 0, 0},
                    Eingabe{"Digits", "15", 15, 15}, Eingabe{"LeadingZero", "015", 15, 15},
                    Eingabe{"LeadingWhiteSpace", " \t\n12", 12, 12},
                    Eingabe{"PlusSign", "+7", 7, 7}, Eingabe{"MinusSign", "-42", -42, -42},
                    Eingabe{"SignAlone", "-", 0, 0}, Eingabe{"DoubleSign", "+-3", 0, 0},
                    Eingabe{"Letters", "abc", 0, 0}, Eingabe{"DigitsThenLetters", "12abc", 12, 12},
                    Eingabe{"NineDigits", "999999999", 999999999, 999999999},
                    Eingabe{"TenthCharacterIgnored", "1234567895", 123456789, 123456789},
                    Eingabe{"SignCountsAsCharacter", "-123456789", -12345678, -12345678},
                    Eingabe{"BlanksPushDigitsOut", "        12", 1, 1},
                    Eingabe{"DecimalPoint", "1.5", 1, 1.5},
                    Eingabe{"DecimalCommaStops", "1,5", 1, 1}, Eingabe{"Exponent", "2e3", 2, 2000},
                    Eingabe{"HugeExponent", "1e9999999", 1, HUGE_VAL},
                    Eingabe{"HexPrefix", "0x10", 0, 16},
                    Eingabe{"FullwidthDigits", "\xef\xbc\x91\xef\xbc\x92", 0, 0},
                    Eingabe{"Umlaut",
                            "\xc3\xa4"
                            "5",
                            0, 0},
                    Eingabe{"TenThousandDigits", std::string(10000, '7'), 777777777, 777777777},
                    Eingabe{"EmbeddedNul",
                            std::string("4\0"
                                        "2",
                                        3),
                            4, 4}),
    [](const testing::TestParamInfo<Eingabe>& info) { return info.param.name; });

// NaN is unequal even to itself, so it cannot be a row of the table above.
TEST(AntwortLesen, NotANumberTextReadsAsNan) {
    EXPECT_TRUE(std::isnan(AntwortAlsDezimalzahl("nan")));
    EXPECT_EQ(AntwortAlsGanzzahl("nan"), 0);
}

TEST(GanzzahlText, FormatsLikePercentI) {
    EXPECT_EQ(GanzzahlText(0), "0");
    EXPECT_EQ(GanzzahlText(-17), "-17");
    EXPECT_EQ(GanzzahlText(INT_MAX), "2147483647");
    // INT_MIN has no positive counterpart in int, so negating it first to print the digits would
    // overflow.
    EXPECT_EQ(GanzzahlText(INT_MIN), "-2147483648");
}

struct Rundung {
    double zahl;
    const char* text;
};

class GerundetTextTabelle : public testing::TestWithParam<Rundung> {};

TEST_P(GerundetTextTabelle, RoundsHalvesUpInEveryRoundingMode) {
    const Rundung r = GetParam();
    for (const int modus : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        // The mode applies to all later arithmetic on this thread, so it has to be set back after
        // the loop. EXPECT_EQ does not leave the function, which means the reset is reached even
        // after a failure.
        std::fesetround(modus);
        EXPECT_EQ(GerundetText(r.zahl), r.text) << "rounding mode " << modus;
    }
    std::fesetround(FE_TONEAREST);
}

// Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2, and -0.4 gives "0" without a
// minus sign. 0.49999999999999994 is the largest double below one half; adding 0.5 and cutting off
// would round it to 1 in the default mode. 1e20 does not fit a 64-bit integer, so its text cannot
// come from a cast to one.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GerundetTextTabelle,
    testing::Values(Rundung{0, "0"}, Rundung{-0.0, "0"}, Rundung{-0.4, "0"}, Rundung{0.5, "1"},
                    Rundung{1.5, "2"}, Rundung{2.5, "3"}, Rundung{12.5, "13"}, Rundung{37.5, "38"},
                    Rundung{2.4999999, "2"}, Rundung{0.49999999999999994, "0"}, Rundung{100, "100"},
                    Rundung{1e20, "100000000000000000000"}, Rundung{-2.5, "-2"}),
    [](const testing::TestParamInfo<Rundung>& info) {
        // Test names may hold only letters, digits and underscores, so the index is used instead
        // of a value such as -2.5.
        return "Fall" + std::to_string(info.index);
    });

TEST(GerundetText, NonFiniteValuesGiveText) {
    EXPECT_EQ(GerundetText(HUGE_VAL), "inf");
    EXPECT_EQ(GerundetText(-HUGE_VAL), "-inf");
    // The spelling of NaN is left open; it only has to give some text.
    EXPECT_FALSE(GerundetText(std::nan("")).empty());
}

struct Anteil {
    double richtig, gesamt;
    const char* text;
};

class ProzentTextTabelle : public testing::TestWithParam<Anteil> {};

TEST_P(ProzentTextTabelle, ShareOfRightAnswers) {
    const Anteil a = GetParam();
    EXPECT_EQ(ProzentText(Prozent(a.richtig, a.gesamt)), a.text);
}

// Halves go up here as well: 1 of 8 is 12.5 and shows 13, 1 of 200 is 0.5 and shows 1. Before the
// first answer 0 of 0 must give 0, not the NaN of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProzentTextTabelle,
    testing::Values(Anteil{0, 0, "0 Prozent richtig"}, Anteil{1, 1, "100 Prozent richtig"},
                    Anteil{0, 1, "0 Prozent richtig"}, Anteil{1, 8, "13 Prozent richtig"},
                    Anteil{3, 8, "38 Prozent richtig"}, Anteil{1, 3, "33 Prozent richtig"},
                    Anteil{2, 3, "67 Prozent richtig"}, Anteil{1, 200, "1 Prozent richtig"}),
    [](const testing::TestParamInfo<Anteil>& info) { return "Fall" + std::to_string(info.index); });

// A share is 0 to 100; what lies outside, or is no number, is shown at the
// nearest end, not as a count no form fits.
TEST(ProzentText, ShareOutsideItsRange) {
    EXPECT_EQ(ProzentText(150.0), "100 Prozent richtig");
    EXPECT_EQ(ProzentText(-0.4), "0 Prozent richtig");
    EXPECT_EQ(ProzentText(-7.0), "0 Prozent richtig");
    EXPECT_EQ(ProzentText(std::nan("")), "0 Prozent richtig");
    EXPECT_EQ(ProzentText(HUGE_VAL), "100 Prozent richtig");
    // Inside the range but rounded up, so 100 can appear although not every answer was right.
    EXPECT_EQ(ProzentText(99.5), "100 Prozent richtig");
}

} // namespace
} // namespace quorimo
