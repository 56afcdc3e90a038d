// The lesson report's rows, title, time line and suggested file name.
#include "../support/durchgang.h"
#include "report/bericht.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>

namespace quorimo {
namespace {

using testsupport::Durchgang;

// Compares the report functions' output with exact expected strings: counts go in and rows of text
// come out, while a name or a moment goes in and a title, time line or file name comes out. The
// plain tests run with no translator set and expect the German source texts. The InAndererSprache
// fixture sets a translator before each of its tests and removes it afterwards, so the two groups
// can run in one process. Name parts are checked against a fixed answer and, through
// ErwarteSicher, against rules that hold for whatever was typed; the random test relies on those
// rules alone.
TEST(Berichtszeilen, WorkedRunInTheEvaluationsOrderWithTheTotalLast) {
    // Columns are label, right, wrong, answered and share. The last row adds up the seven above
    // it, and its share comes from those sums, 10 of 25 = 40 %, not from averaging the seven
    // shares.
    const std::array<Berichtszeile, 8> erwartet{{
        {"Kürzen", "2", "1", "3", "67 %"},
        {"Erweitern", "0", "0", "0", "–"}, // nothing answered: no share
        {"Kehrbruch", "1", "0", "1", "100 %"},
        {"Grundrechenarten / gleiche Nenner", "0", "4", "4", "0 %"},
        {"Grundrechenarten / verschiedene Nenner", "1", "7", "8", "13 %"}, // 12.5 rounds up
        {"Bruchteilrechnung", "5", "1", "6", "83 %"},
        {"Textaufgaben", "1", "2", "3", "33 %"},
        {"GESAMTAUSWERTUNG", "10", "15", "25", "40 %"},
    }};
    const std::array<Berichtszeile, 8> zeilen = Berichtszeilen(Durchgang());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(erwartet[i].bezeichnung);
        EXPECT_EQ(zeilen[i], erwartet[i]);
    }
}

TEST(Berichtszeilen, NothingAnsweredHasNoShareAnywhere) {
    // The total row is part of the loop: its sum is 0 as well, so it too must show the dash
    // instead of dividing by zero.
    for (const Berichtszeile& zeile : Berichtszeilen(Ergebnisse{})) {
        SCOPED_TRACE(zeile.bezeichnung);
        EXPECT_EQ(zeile.richtig, "0");
        EXPECT_EQ(zeile.gesamt, "0");
        EXPECT_EQ(zeile.prozent, "–");
    }
}

TEST(Berichtszeilen, LargeCountsInFullAndSharesRoundedAsTheExercisesRoundThem) {
    Ergebnisse e;
    // Larger than an unsigned 32-bit number can hold (4294967295), so a narrowing conversion or an
    // exponent in the text would show. The one wrong answer leaves a share just under 100, which
    // rounds to 100 %.
    e[Uebungsart::Kuerzen] = {4444444444.0, 1, 4444444445.0};
    // 1 of 8 and 1 of 200 land exactly on a half, 12.5 and 0.5. Rounding halves to even would give
    // 12 and 0; the rows must say 13 and 1.
    e[Uebungsart::Erweitern] = {1, 7, 8};     // 12.5
    e[Uebungsart::Kehrbruch] = {1, 199, 200}; // 0.5
    // Just below the half: rounding first to one decimal, 0.5, and then to a whole number would
    // wrongly give 1.
    e[Uebungsart::Grund1] = {1, 200, 201};    // 0.497...
    const std::array<Berichtszeile, 8> zeilen = Berichtszeilen(e);
    EXPECT_EQ(zeilen[0].richtig, "4444444444");
    EXPECT_EQ(zeilen[0].gesamt, "4444444445");
    EXPECT_EQ(zeilen[0].prozent, "100 %");
    EXPECT_EQ(zeilen[1].prozent, "13 %");
    EXPECT_EQ(zeilen[2].prozent, "1 %");
    EXPECT_EQ(zeilen[3].prozent, "0 %");
    // 4444444445 + 8 + 200 + 201; the exercises not set above add nothing.
    EXPECT_EQ(zeilen[7].gesamt, "4444444854");
}

struct Titel {
    const char* name;
    std::string eingabe;
    std::string titel;
};

// GoogleTest finds this overload through the type's namespace and uses it wherever it prints a
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const Titel& t, std::ostream* os) {
    *os << t.name;
}

// The trailing underscore keeps the fixture apart from the function Berichtstitel: inside the test
// body the class's own name would otherwise hide the function being called.
class Berichtstitel_ : public testing::TestWithParam<Titel> {};

TEST_P(Berichtstitel_, TheNameIsData) {
    EXPECT_EQ(Berichtstitel(GetParam().eingabe), GetParam().titel);
}

// The lambda turns the name field into the test's name, so each must be unique and consist of
// ASCII letters, digits and underscores. Markup and percent signs come through unchanged, while
// control characters, direction marks and broken bytes vanish without a substitute. The literal
// with \xff is split because a following B would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Namen, Berichtstitel_,
    testing::Values(Titel{"Plain", "Ada", "Quorimo – Ergebnisse von Ada"},
                    Titel{"Markup", "<b>x</b>", "Quorimo – Ergebnisse von <b>x</b>"},
                    Titel{"FormatSigns", "%1 %s %n 100%", "Quorimo – Ergebnisse von %1 %s %n 100%"},
                    Titel{"Umlauts", "Jürgen Öz", "Quorimo – Ergebnisse von Jürgen Öz"},
                    Titel{"Default", "DefaultUser", "Quorimo – Ergebnisse von DefaultUser"},
                    // what the start dialog takes from a typed name
                    Titel{"BidiOverride", "Ada\u202Ezyx\u202C", "Quorimo – Ergebnisse von Adazyx"},
                    Titel{"ControlCharacters", "A\tB\nC\x7F", "Quorimo – Ergebnisse von ABC"},
                    Titel{"NoUtf8",
                          "A\xff"
                          "B",
                          "Quorimo – Ergebnisse von AB"}),
    [](const testing::TestParamInfo<Titel>& info) { return info.param.name; });

TEST(Erstellungszeile, GermanDateAndTime) {
    EXPECT_EQ(Erstellungszeile({2026, 12, 17, 14, 5}), "Erstellt am 17.12.2026, 14:05 Uhr");
    // Day, month, hour and minute are padded to two digits, midnight included.
    EXPECT_EQ(Erstellungszeile({2027, 1, 2, 0, 0}), "Erstellt am 02.01.2027, 00:00 Uhr");
    EXPECT_EQ(Erstellungszeile({2030, 10, 31, 23, 59}), "Erstellt am 31.10.2030, 23:59 Uhr");
}

// A language that puts the name first, writes the month out and sets no space
// before the percent sign: every part of the report follows it, and the file
// name does not.
class InAndererSprache : public testing::Test {
protected:
    void SetUp() override {
        UebersetzerSetzen(
            [](const char* kontext, const char* quelle, const char*, int) -> std::string {
                // Keyed by strings, so a lookup compares the characters and not the pointers
                // passed in. In the date pattern %3 is the year, %4 the month's name and %5 the
                // day without padding.
                static const std::map<std::pair<std::string, std::string>, std::string> tabelle{
                    {{"Bericht", berichtstexte::titel}, "%1 – Quorimo results"},
                    {{"Bericht", berichtstexte::erstelltAm}, "Created on %1 at %2"},
                    {{"Bericht", berichtstexte::datum}, "%5 %4 %3"},
                    {{"Bericht", "März"}, "March"},
                    {{"Bericht", "Dezember"}, "December"},
                    {{"Bericht", berichtstexte::prozent}, "%1%"},
                    {{"Vorlagen", "Kürzen"}, "Simplifying"},
                };
                const auto gefunden = tabelle.find({kontext, quelle});
                // A text missing from the table comes back as its source, which is how May stays
                // "Mai" below.
                return gefunden == tabelle.end() ? quelle : gefunden->second;
            });
    }
    // An empty function removes the translator; left in place it would reach later tests that
    // expect German.
    void TearDown() override { UebersetzerSetzen({}); }
};

TEST_F(InAndererSprache, TheDateIsWrittenAsTheLanguageWritesIt) {
    EXPECT_EQ(Erstellungszeile({2026, 12, 17, 14, 5}), "Created on 17 December 2026 at 14:05");
    // The day loses its leading zero here, but the hour keeps it.
    EXPECT_EQ(Erstellungszeile({2026, 3, 7, 9, 0}), "Created on 7 March 2026 at 09:00");
    // a month without a name in this language keeps the German one
    EXPECT_EQ(Erstellungszeile({2026, 5, 1, 8, 30}), "Created on 1 Mai 2026 at 08:30");
}

TEST_F(InAndererSprache, TheNameGoesWhereTheLanguagePutsItAndStaysData) {
    EXPECT_EQ(Berichtstitel("Ada"), "Ada – Quorimo results");
    // The %1 and %2 inside the name must survive, so the inserted name may not be searched for
    // placeholders again.
    EXPECT_EQ(Berichtstitel("%2 %1 Ada\u202E"), "%2 %1 Ada – Quorimo results");
}

TEST_F(InAndererSprache, SharesAndLabelsInTheLanguageTheFileNameNot) {
    Ergebnisse e;
    e[Uebungsart::Kuerzen] = {3, 1, 4};
    const std::array<Berichtszeile, 8> zeilen = Berichtszeilen(e);
    EXPECT_EQ(zeilen[0], (Berichtszeile{"Simplifying", "3", "1", "4", "75%"}));
    // With nothing answered the dash stands alone, without the translated percent pattern.
    EXPECT_EQ(zeilen[1].prozent, "–");
    EXPECT_EQ(Berichtsdateiname("Ada", {2026, 12, 17, 14, 5}), "Quorimo-Ada-2026-12-17.pdf");
}

// Valid UTF-8 (no overlong form, no surrogate), as a count of code points;
// -1 for anything else.
long Codepunkte(const std::string& text) {
    long anzahl = 0;
    for (std::size_t i = 0; i < text.size(); ++anzahl) {
        const auto b = static_cast<unsigned char>(text[i]);
        // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
        // and bytes above 0xF4 would lead past U+10FFFF; all of them get length 0.
        const int laenge = b < 0x80                 ? 1
                           : b >= 0xC2 && b <= 0xDF ? 2
                           : b >= 0xE0 && b <= 0xEF ? 3
                           : b >= 0xF0 && b <= 0xF4 ? 4
                                                    : 0;
        // Must come before the continuation bytes are read, or a sequence cut off at the end of
        // the text would be read past it.
        if (laenge == 0 || i + static_cast<std::size_t>(laenge) > text.size()) {
            return -1;
        }
        // The shifted mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For "ä", C3 A4, this leaves 3, and the loop makes (3 << 6) | 0x24
        // = 0xE4.
        char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
        for (int k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) {
                return -1;
            }
            c = (c << 6) | (f & 0x3F);
        }
        // Smallest code point that needs each length, indexed by length. The lead byte alone can't
        // reveal every overlong form: E0 80 AF decodes to 0x2F, below 0x800. Likewise ED A0 80
        // decodes to the surrogate 0xD800.
        const char32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kleinster[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return -1;
        }
        i += static_cast<std::size_t>(laenge);
    }
    return anzahl;
}

// Repeats a whole string, since the std::string fill constructor repeats a single char and can't
// take a multi-byte character.
std::string Mal(const std::string& teil, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += teil;
    }
    return text;
}

// What every suggested name part keeps to, whatever the name.
void ErwarteSicher(const std::string& teil) {
    const long zeichen = Codepunkte(teil);
    EXPECT_GE(zeichen, 1) << "not valid UTF-8, or empty";
    // The limit counts code points, not bytes.
    EXPECT_LE(zeichen, static_cast<long>(maxNamenszeichen));
    for (const char verboten : {'/', '\\', ':', '*', '?', '"', '<', '>', '|'}) {
        EXPECT_EQ(teil.find(verboten), std::string::npos) << verboten;
    }
    for (const char c : teil) {
        // Where char is signed, the bytes of an umlaut are negative and would pass for control
        // characters without the cast.
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
    }
    EXPECT_EQ(teil.find(".."), std::string::npos);
    EXPECT_NE(teil.front(), '.');
    EXPECT_NE(teil.front(), ' ');
    EXPECT_NE(teil.back(), ' ');
    // no bidirectional controls, zero-width characters or byte order marks
    for (const char* unsichtbar : {"\u202E", "\u202D", "\u2066", "\u200B", "\u200F", "\uFEFF"}) {
        EXPECT_EQ(teil.find(unsichtbar), std::string::npos);
    }
}

struct Namensteil {
    const char* name;
    std::string eingabe;
    std::string teil;
};

void PrintTo(const Namensteil& n, std::ostream* os) {
    *os << n.name;
}

// GoogleTest doesn't allow TEST and TEST_P to share a suite name, and SichererNamensteil is used
// by the plain TEST further down.
class SichererNamensteil_ : public testing::TestWithParam<Namensteil> {};

TEST_P(SichererNamensteil_, SafeForAFileNameAndStillTheName) {
    const std::string teil = SichererNamensteil(GetParam().eingabe);
    EXPECT_EQ(teil, GetParam().teil);
    ErwarteSicher(teil);
}

// Runs of refused characters become one underscore, and those at the ends go: "<b>x</b>" gives
// "b_x_b". Invisible characters and broken bytes leave nothing behind, and a run of different
// spaces becomes one blank. If nothing is left, the answer is DefaultUser.
INSTANTIATE_TEST_SUITE_P(
    Namen, SichererNamensteil_,
    testing::Values(
        Namensteil{"Plain", "Ada", "Ada"}, Namensteil{"UmlautsAndBlank", "Jürgen Öz", "Jürgen Öz"},
        Namensteil{"Empty", "", "DefaultUser"}, Namensteil{"BlanksOnly", "   ", "DefaultUser"},
        Namensteil{"SlashOnly", "/", "DefaultUser"}, Namensteil{"DotsOnly", "..", "DefaultUser"},
        Namensteil{"OnlyUnsafe", "./\\..:*?", "DefaultUser"},
        Namensteil{"Slashes", "a/b\\c", "a_b_c"},
        Namensteil{"PathUp", "../../etc/passwd", "etc_passwd"},
        Namensteil{"LeadingDots", "..versteckt", "versteckt"},
        Namensteil{"DotsInside", "Ada..Lovelace...", "Ada.Lovelace"},
        Namensteil{"Markup", "<b>x</b>", "b_x_b"}, Namensteil{"FormatSigns", "%1 %s", "%1 %s"},
        Namensteil{"RefusedElsewhere", "a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        Namensteil{"ControlCharacters",
                   "A\tB\nC\r\x01\x7F\xC2\x85"
                   "D",
                   "ABCD"},
        Namensteil{"BidiOverride", "Ada\u202Eevil\u202C", "Adaevil"},
        Namensteil{"BidiIsolatesOnly", "\u2066\u2067\u2068\u2069", "DefaultUser"},
        Namensteil{"ZeroWidthAndByteOrderMark", "\uFEFFA\u200BB\u200DC\u2060", "ABC"},
        Namensteil{"TagCharacters", "A\U000E0041\U000E007F", "A"},
        Namensteil{"OtherSpaces", "Anna\u00A0\u3000 Lena\u2028", "Anna Lena"},
        Namensteil{"NotUtf8",
                   "A\xff\xfe"
                   "B\xc3",
                   "AB"},
        Namensteil{"OverlongSlash",
                   "a\xc0\xaf"
                   "b",
                   "ab"},
        Namensteil{"Surrogate",
                   "a\xed\xa0\x80"
                   "b",
                   "ab"},
        Namensteil{"LongAscii", std::string(300, 'x'), std::string(maxNamenszeichen, 'x')},
        // four bytes each: cut by characters, whole
        Namensteil{"LongEmoji", Mal("\U0001F600", 60),
                   Mal("\U0001F600", static_cast<int>(maxNamenszeichen))},
        Namensteil{"LongUmlauts", Mal("ä", 189), Mal("ä", static_cast<int>(maxNamenszeichen))},
        // the cut leaves a blank at the end, which goes too
        Namensteil{"CutAtABlank", std::string(maxNamenszeichen - 1, 'a') + " bcd",
                   std::string(maxNamenszeichen - 1, 'a')},
        Namensteil{"DefaultUser", "DefaultUser", "DefaultUser"}),
    [](const testing::TestParamInfo<Namensteil>& info) { return info.param.name; });

// Any bytes at all, typed, pasted or broken, give a safe part.
TEST(SichererNamensteil, AnyBytesGiveASafePart) {
    // The fixed seed, with plain modulo instead of a library distribution, gives the same names on
    // every platform, so a failure can be repeated.
    std::mt19937 zufall(20240917);
    // Whole characters mixed with broken bytes: no piece starts with a continuation byte, so the
    // lone \xc3 is never completed.
    const std::string bausteine[] = {"/",    "\\",     ".",      "..", " ",          "\t",
                                     "\x01", "\u202E", "\u200B", "ä",  "\U0001F600", "\xff",
                                     "\xc3", "a",      "Z",      "_",  ":"};
    for (int n = 0; n < 100'000; ++n) {
        std::string name;
        // 0 to 80 pieces, so the empty name occurs too.
        const auto laenge = zufall() % 81;
        for (unsigned i = 0; i < laenge; ++i) {
            name += bausteine[zufall() % std::size(bausteine)];
        }
        SCOPED_TRACE(name);
        const std::string teil = SichererNamensteil(name);
        ErwarteSicher(teil);
        // Stops at the first bad name, which the trace prints, instead of reporting up to 100,000
        // of them.
        if (HasFailure()) {
            return;
        }
    }
}

// Prefix, date and extension take 8 + 11 + 4 = 23 bytes, leaving 232 of the 255, or 58 characters
// of four bytes. Raising maxNamenszeichen beyond that breaks the last check.
TEST(Berichtsdateiname, NameAndDateInTheHomeFoldersListing) {
    EXPECT_EQ(Berichtsdateiname("Ada", {2026, 12, 17, 14, 5}), "Quorimo-Ada-2026-12-17.pdf");
    EXPECT_EQ(Berichtsdateiname("", {2027, 1, 2, 0, 0}), "Quorimo-DefaultUser-2027-01-02.pdf");
    EXPECT_EQ(Berichtsdateiname("../x", {2027, 1, 2, 0, 0}), "Quorimo-x-2027-01-02.pdf");
    // the longest part of the widest characters still fits a file name (255 bytes)
    EXPECT_LE(Berichtsdateiname(Mal("\U0001F600", 189), {2026, 12, 17, 14, 5}).size(), 255u);
}

} // namespace
} // namespace quorimo
