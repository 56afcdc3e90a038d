// Reading and writing UTF-8, and which characters a name loses.
#include "unicode/unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using unicode::AppendUtf8;
using unicode::IsInvisible;
using unicode::IsSpace;
using unicode::NextCodePoint;
using unicode::WithoutInvisible;

using namespace std::string_literals;

using Read = std::vector<std::optional<char32_t>>;
// Converts to an empty optional, so an expected list can mix characters and passed-over bytes, as
// in {U'a', skipped, U'b'}.
constexpr std::nullopt_t skipped = std::nullopt;

// Pads to at least four digits, so 0x41 gives U+0041. The largest 32-bit value gives ten
// characters, which fits the buffer with its terminator.
std::string Hex(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The bytes read as NextCodePoint reads them from the first to the last: a code
// point for each character, `skipped` for each byte it passes over alone.
Read ReadAll(std::string_view bytes) {
    Read read;
    // The loop has no step of its own: NextCodePoint moves `i` on through its reference.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t before = i;
        read.push_back(NextCodePoint(bytes, i));
        // A reader that stood still would keep this loop running and `read` growing for ever.
        // ADD_FAILURE only records the fault and does not return, so the break has to end the
        // loop; the caller then compares what was read so far.
        if (i <= before || i > bytes.size()) {
            ADD_FAILURE() << "stood still or ran past the end at byte " << before;
            break;
        }
    }
    return read;
}

// One row of the decoding tests. `name` becomes part of the test's name, so it may hold only
// letters, digits and underscores and must be unique within its suite.
struct Decoding {
    const char* name;
    std::string bytes;
    Read read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Decoding. Without it a failure would show the parameter as raw memory.
void PrintTo(const Decoding& d, std::ostream* os) {
    *os << d.name;
}

class NextCodePoint_ : public testing::TestWithParam<Decoding> {};

// Comparing the whole list checks the number of skips as well as the characters: two broken bytes
// passed over in one step would give one entry too few.
TEST_P(NextCodePoint_, ReadsCharactersWholeAndSkipsBrokenBytesOneByOne) {
    EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().read);
}

// The bytes C3 A4 give 3 * 64 + 0x24 = 0xE4, the letter ä. NulInside passes its length because a
// string made from the bare literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, NextCodePoint_,
    testing::Values(Decoding{"Ascii", "Ab", {U'A', U'b'}},
                    Decoding{"NulInside", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
                    Decoding{"EachLength",
                             "\x41\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80",
                             {U'A', U'ä', U'€', U'\U0001F600'}},
                    // the smallest and largest value of each length, and around the surrogates
                    Decoding{
                        "Edges",
                        "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"
                        "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                        {0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF}}),
    [](const testing::TestParamInfo<Decoding>& info) { return info.param.name; });

// Each list has one `skipped` per broken byte. The overlong C0 AF would otherwise decode to 0x2F,
// a slash, and F4 90 80 80 to 0x110000, one past the last code point. Some literals are split
// because a hex escape takes every hex digit that follows: "\x80b" would be read as one escape
// that is too large. In E2 82 E2 82 AC the second E2 shows the first character to be cut short; it
// must not be swallowed, since the euro sign begins there.
INSTANTIATE_TEST_SUITE_P(
    Malformed, NextCodePoint_,
    testing::Values(
        Decoding{"StrayContinuation",
                 "a\x80"
                 "b",
                 {U'a', skipped, U'b'}},
        Decoding{"NeverALeadByte",
                 "\xC0\xC1\xF5\xF8\xFE\xFF",
                 {skipped, skipped, skipped, skipped, skipped, skipped}},
        Decoding{"OverlongSlash", "\xC0\xAF", {skipped, skipped}},
        Decoding{"OverlongNul", "\xC0\x80", {skipped, skipped}},
        Decoding{"OverlongThreeBytes", "\xE0\x80\xAF", {skipped, skipped, skipped}},
        Decoding{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {skipped, skipped, skipped, skipped}},
        Decoding{"HighSurrogate", "\xED\xA0\x80", {skipped, skipped, skipped}},
        Decoding{"LowSurrogate", "\xED\xBF\xBF", {skipped, skipped, skipped}},
        // a character beyond the 16-bit plane written as two surrogates
        Decoding{"SurrogatePair",
                 "\xED\xA0\xBD\xED\xB8\x80",
                 {skipped, skipped, skipped, skipped, skipped, skipped}},
        Decoding{"BeyondTheLastPlane", "\xF4\x90\x80\x80", {skipped, skipped, skipped, skipped}},
        Decoding{"CutShortAtTheEnd", "a\xE2\x82", {U'a', skipped, skipped}},
        Decoding{"OnlyALeadByte", "\xF0", {skipped}},
        Decoding{"CutShortByALetter",
                 "\xC3"
                 "A\xF0\x9F\x98"
                 "B",
                 {skipped, U'A', skipped, skipped, skipped, U'B'}},
        // the character right after broken bytes is read whole
        Decoding{"CutShortByACharacter", "\xE2\x82\xE2\x82\xAC", {skipped, skipped, U'€'}},
        Decoding{
            "CutShortByAnEmoji", "\xF0\x9F\xF0\x9F\x98\x80", {skipped, skipped, U'\U0001F600'}}),
    [](const testing::TestParamInfo<Decoding>& info) { return info.param.name; });

// One row of the writing tests: a value and the exact bytes expected for it. It has no name, so
// the suites number their tests and PrintTo shows the code point.
struct Encoding {
    char32_t c;
    std::string bytes;
};

void PrintTo(const Encoding& e, std::ostream* os) {
    *os << Hex(e.c);
}

class AppendUtf8_ : public testing::TestWithParam<Encoding> {};

TEST_P(AppendUtf8_, AppendsTheCharactersBytes) {
    // The text starts out non-empty, so a function that replaced it instead of appending would
    // fail.
    std::string text = "x";
    AppendUtf8(text, GetParam().c);
    EXPECT_EQ(text, "x" + GetParam().bytes);
}

// The values sit on both sides of each change in length: 0x7FF still fits two bytes, as 0xC0 +
// 0x1F and 0x80 + 0x3F, which is DF BF, while 0x800 needs three. The zero byte is built by count
// because "\0" would convert to an empty string.
INSTANTIATE_TEST_SUITE_P(
    Characters, AppendUtf8_,
    testing::Values(Encoding{0x00, std::string(1, '\0')}, Encoding{0x7F, "\x7F"},
                    Encoding{0x80, "\xC2\x80"}, Encoding{0xE4, "\xC3\xA4"},
                    Encoding{0x7FF, "\xDF\xBF"}, Encoding{0x800, "\xE0\xA0\x80"},
                    Encoding{0xD7FF, "\xED\x9F\xBF"}, Encoding{0xE000, "\xEE\x80\x80"},
                    Encoding{0xFFFF, "\xEF\xBF\xBF"}, Encoding{0x10000, "\xF0\x90\x80\x80"},
                    Encoding{0x1F600, "\xF0\x9F\x98\x80"}, Encoding{0x10FFFF, "\xF4\x8F\xBF\xBF"}));

// What is no character comes out as the replacement character, never as bytes
// that a reader would reject.
INSTANTIATE_TEST_SUITE_P(NoCharacters, AppendUtf8_,
                         testing::Values(Encoding{0xD800, "\xEF\xBF\xBD"},
                                         Encoding{0xDFFF, "\xEF\xBF\xBD"},
                                         Encoding{0x110000, "\xEF\xBF\xBD"},
                                         Encoding{0xFFFFFFFF, "\xEF\xBF\xBD"}));

TEST(Utf8, EveryCharacterReadsBackAsWritten) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are left out because AppendUtf8 writes the replacement character for them, so
        // they could not read back as themselves.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        std::string bytes;
        AppendUtf8(bytes, c);
        std::size_t i = 0;
        const std::optional<char32_t> read = NextCodePoint(bytes, i);
        // An empty `read` is unequal to any character, so a rejected one is caught too. The
        // position must also reach the end: for the euro sign `i` has to stop at 3. FAIL leaves
        // the test at the first mismatch.
        if (read != c || i != bytes.size()) {
            FAIL() << Hex(c) << " read back as " << (read ? Hex(*read) : "nothing") << " after "
                   << i << " of " << bytes.size() << " bytes";
        }
    }
}

// A named group of code points for the tests of a single character. The literals carry the suffix
// s, which keeps their length, so the U+0000 that opens Controls does not cut its list short.
struct Characters {
    const char* name;
    std::u32string characters;
};

void PrintTo(const Characters& c, std::ostream* os) {
    *os << c.name;
}

class Invisible : public testing::TestWithParam<Characters> {};

TEST_P(Invisible, IsInvisible) {
    for (const char32_t c : GetParam().characters) {
        // EXPECT lets the loop go on, so one run reports every wrong character of the group. Hex
        // names it, since the character itself would show nothing in the output.
        EXPECT_TRUE(IsInvisible(c)) << Hex(c);
    }
}

// Several groups give the two ends of a range, such as U+FE00 and U+FE0F or U+FDD0 and U+FDEF, so
// a range that is one too short at either end fails here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Invisible,
    testing::Values(
        Characters{"Controls", U"\u0000\t\n\r\u001B\u001F\u007F\u0085\u009F"s},
        Characters{"DirectionMarks", U"\u200E\u200F\u061C"s},
        Characters{"EmbeddingsAndOverrides", U"\u202A\u202B\u202C\u202D\u202E"s},
        Characters{"Isolates", U"\u2066\u2067\u2068\u2069"s},
        Characters{"ZeroWidth", U"\u200B\u200C\u200D\u2060\uFEFF\u00AD\u034F"s},
        Characters{"InvisibleOperators", U"\u2061\u2062\u2063\u2064"s},
        Characters{"Tags", U"\U000E0001\U000E0020\U000E0041\U000E007F"s},
        Characters{"VariationSelectors", U"\uFE00\uFE0F\U000E0100\U000E01EF\u180B\u180F"s},
        Characters{"HangulFillers", U"\u115F\u1160\u3164\uFFA0"s},
        Characters{"Noncharacters", U"\uFDD0\uFDEF\uFFFE\uFFFF\U0001FFFE\U0010FFFF"s},
        Characters{"FormatsOfOtherScripts",
                   U"\u0600\u0605\u06DD\u070F\u0890\u08E2\u17B4\u180E\uFFF9\uFFFB\U000110BD"
                   U"\U000110CD\U00013430\U0001343F\U0001BCA0\U0001BCA3\U0001D173\U0001D17A"s}),
    [](const testing::TestParamInfo<Characters>& info) { return info.param.name; });

class Visible : public testing::TestWithParam<Characters> {};

TEST_P(Visible, IsNotInvisible) {
    for (const char32_t c : GetParam().characters) {
        EXPECT_FALSE(IsInvisible(c)) << Hex(c);
    }
}

// The counterpart to the invisible groups, with characters directly beside them: U+00AC and U+00AE
// enclose the soft hyphen U+00AD, U+034E and U+0350 enclose U+034F, and U+3163 and U+3165 enclose
// the filler U+3164. A range that is one too wide fails here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Visible,
    testing::Values(Characters{"Letters", U"Aaäßé\u0628\u05D0\u0915\u4E2D\u3163\u3165"s},
                    Characters{"SpacesAreSeen", U" \u00A0\u2000\u200A\u202F\u205F\u3000"s},
                    Characters{"CombiningMarks", U"\u0301\u034E\u0350\u0308"s},
                    Characters{"SignsAndEmoji", U"~\u00AC\u00AE\u2010\u2027\u2070\U0001F600"s},
                    // beside the ranges of the table
                    Characters{"Neighbours", U"\u0606\u061B\u061F\u17B3\u17B6\u180A\u1810"
                                             U"\uFDCF\uFDF0\uFE10\uFF9F\uFFA1\uFFFC\uFFFD"
                                             U"\U0001D172\U0001D17B\U0001FFFD"s},
                    Characters{"PrivateUse", U"\uE000\U000F0000\U0010FFFD"s}),
    [](const testing::TestParamInfo<Characters>& info) { return info.param.name; });

class Space : public testing::TestWithParam<Characters> {};

TEST_P(Space, IsSpace) {
    for (const char32_t c : GetParam().characters) {
        EXPECT_TRUE(IsSpace(c)) << Hex(c);
    }
}

// The no-break spaces and the line and paragraph separators count as spaces as well, so IsSpace is
// not limited to places where a line may be broken.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Space,
    testing::Values(Characters{"Blank", U" "s}, Characters{"NoBreak", U"\u00A0\u202F"s},
                    Characters{"Typographic", U"\u2000\u2007\u200A\u205F"s},
                    Characters{"Ogham", U"\u1680"s}, Characters{"Ideographic", U"\u3000"s},
                    Characters{"LineAndParagraphSeparators", U"\u2028\u2029"s}),
    [](const testing::TestParamInfo<Characters>& info) { return info.param.name; });

class NoSpace : public testing::TestWithParam<Characters> {};

TEST_P(NoSpace, IsNoSpace) {
    for (const char32_t c : GetParam().characters) {
        EXPECT_FALSE(IsSpace(c)) << Hex(c);
    }
}

// The tab, line feed, vertical tab and carriage return are where IsSpace differs from the C
// library's isspace, which accepts them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoSpace,
    testing::Values(
        // controls are invisible, not spaces
        Characters{"Controls", U"\t\n\u000B\r\u0085"s},
        // drawn as nothing, or blank-looking letters: invisible or visible, no spaces
        Characters{"ZeroWidth", U"\u200B\uFEFF\u180E"s}, Characters{"Fillers", U"\u3164\u2800"s},
        Characters{"Letters", U"a_-.\u00B7"s}),
    [](const testing::TestParamInfo<Characters>& info) { return info.param.name; });

TEST(IsSpace, NoSpaceIsInvisible) {
    // The report makes a space of what is left after the invisible are gone.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // The two sets must not overlap: WithoutInvisible would remove a character that is in
        // both, and the words on either side of it would run together.
        if (IsSpace(c) && IsInvisible(c)) {
            FAIL() << Hex(c);
        }
    }
}

// One row of the cleaning tests: `text` may hold broken bytes, `visible` is the exact result
// expected.
struct Cleaning {
    const char* name;
    std::string text;
    std::string visible;
};

void PrintTo(const Cleaning& c, std::ostream* os) {
    *os << c.name;
}

class WithoutInvisible_ : public testing::TestWithParam<Cleaning> {};

TEST_P(WithoutInvisible_, KeepsWhatIsSeen) {
    EXPECT_EQ(WithoutInvisible(GetParam().text), GetParam().visible);
}

// Only the invisible characters themselves go, not the text they act on: the letters between
// U+202E and U+202C stay, giving "Adaevil". In "Li\anus" the \a is the bell character, so "Linus"
// is left. The decomposed accent stays as two code points; nothing is composed.
INSTANTIATE_TEST_SUITE_P(
    Names, WithoutInvisible_,
    testing::Values(Cleaning{"Empty", "", ""},
                    Cleaning{"AsTyped", "Zoë Jürgens 中文 😀", "Zoë Jürgens 中文 😀"},
                    Cleaning{"DecomposedAccent", "Zoe\u0308", "Zoe\u0308"},
                    Cleaning{"RightToLeftOverride", "Ada\u202Eevil\u202C", "Adaevil"},
                    Cleaning{"ControlCharacters", "Li\anus\x1B\x7F\xC2\x85", "Linus"},
                    Cleaning{"NulInside", std::string("A\0B", 3), "AB"},
                    Cleaning{"LanguageTag", "Ida\U000E0001\U000E0064\U000E0065", "Ida"},
                    // an emoji keeps its picture, drawn the plain way
                    Cleaning{"VariationSelector", "\u2764\uFE0F", "\u2764"},
                    Cleaning{"NothingButInvisibles",
                             "\u202E\u2066\u200B\uFEFF\U000E0041\uFE0F\u3164\t", ""},
                    Cleaning{"BrokenBytes",
                             "A\xFF\xC0\xAF"
                             "B\xED\xA0\x80"
                             "C\xE2\x82",
                             "ABC"}),
    [](const testing::TestParamInfo<Cleaning>& info) { return info.param.name; });

// Whatever bytes come in, what comes out is well-formed, has nothing invisible
// left and is its own result.
TEST(WithoutInvisible, AnyBytesGiveVisibleWellFormedText) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(20240921);
    // The incomplete pieces can meet and form something new: C3 followed by 80 is the letter À,
    // while ED A0 followed by 80 is a surrogate and stays broken.
    const std::string pieces[] = {"a",          "ä",        "€",   "\U0001F600", "\u202E",
                                  "\U000E0041", "\uFE0F",   "\t",  "\xFF",       "\xC3",
                                  "\xE2\x82",   "\xED\xA0", "\x80"};
    for (int n = 0; n < 20'000; ++n) {
        std::string text;
        // The length is drawn once, from 0 to 23, and counts pieces, not bytes; the empty text
        // occurs too.
        for (auto length = random() % 24; length > 0; --length) {
            text += pieces[random() % std::size(pieces)];
        }
        const std::string visible = WithoutInvisible(text);
        for (const std::optional<char32_t>& c : ReadAll(visible)) {
            // An empty entry stands for a skipped byte, so this checks for well-formed text and
            // for invisible characters at once. PrintToString escapes unprintable bytes, which
            // keeps the failing input readable.
            ASSERT_TRUE(c && !IsInvisible(*c)) << testing::PrintToString(text);
        }
        // Cleaning twice must change nothing. This would fail if removing a character brought
        // bytes together that form another one to be removed.
        ASSERT_EQ(WithoutInvisible(visible), visible) << testing::PrintToString(text);
    }
}

} // namespace
