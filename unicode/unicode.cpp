#include "unicode/unicode.h"

#include <algorithm>
#include <array>

namespace unicode {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Every control and format character (Cc, Cf), and the other characters that
// are drawn as nothing. Sorted, so that a look-up is a binary search.
constexpr std::array invisible{
    Range{0x0000, 0x001F},   // C0 controls: tab, line feed, escape ...
    Range{0x007F, 0x009F},   // delete, C1 controls
    Range{0x00AD, 0x00AD},   // soft hyphen
    Range{0x034F, 0x034F},   // combining grapheme joiner
    Range{0x0600, 0x0605},   // Arabic signs spanning numbers
    Range{0x061C, 0x061C},   // Arabic letter mark
    Range{0x06DD, 0x06DD},   // Arabic end of ayah
    Range{0x070F, 0x070F},   // Syriac abbreviation mark
    Range{0x0890, 0x0891},   // Arabic currency marks above
    Range{0x08E2, 0x08E2},   // Arabic disputed end of ayah
    Range{0x115F, 0x1160},   // Hangul fillers
    Range{0x17B4, 0x17B5},   // Khmer inherent vowels
    Range{0x180B, 0x180F},   // Mongolian variation selectors, vowel separator
    Range{0x200B, 0x200F},   // zero-width space and joiners, direction marks
    Range{0x202A, 0x202E},   // bidirectional embeddings and overrides
    Range{0x2060, 0x206F},   // word joiner, invisible operators, isolates
    Range{0x3164, 0x3164},   // Hangul filler
    Range{0xFDD0, 0xFDEF},   // noncharacters
    Range{0xFE00, 0xFE0F},   // variation selectors
    Range{0xFEFF, 0xFEFF},   // byte order mark
    Range{0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    Range{0xFFF0, 0xFFFB},   // interlinear annotation, and unassigned before it
    Range{0x110BD, 0x110BD}, // Kaithi number sign
    Range{0x110CD, 0x110CD}, // Kaithi number sign above
    Range{0x13430, 0x1343F}, // Egyptian hieroglyph format controls
    Range{0x1BCA0, 0x1BCA3}, // shorthand format controls
    Range{0x1D173, 0x1D17A}, // musical beams, ties, slurs and phrases
    Range{0xE0000, 0xE0FFF}, // tags, variation selectors supplement
};

constexpr bool SortedApart(const auto& ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].first > ranges[i].last || (i > 0 && ranges[i - 1].last >= ranges[i].first)) {
            return false;
        }
    }
    return true;
}
static_assert(SortedApart(invisible), "the binary search needs sorted, disjoint ranges");

bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto byte = [utf8](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char lead = byte(i);
    std::size_t continuations = 0;
    char32_t c = 0;
    char32_t smallest = 0; // below it, the same value has a shorter form
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    if (i + continuations >= utf8.size()) {
        ++i;
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= continuations; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < smallest || !IsScalarValue(c)) {
        ++i;
        return std::nullopt;
    }
    i += continuations + 1;
    return c;
}

void AppendUtf8(std::string& utf8, char32_t c) {
    if (!IsScalarValue(c)) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsInvisible(char32_t c) {
    // The last two code points of every plane are noncharacters.
    if ((c & 0xFFFE) == 0xFFFE) {
        return true;
    }
    const auto range = std::lower_bound(invisible.begin(), invisible.end(), c,
                                        [](const Range& r, char32_t v) { return r.last < v; });
    return range != invisible.end() && range->first <= c;
}

bool IsSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string WithoutInvisible(std::string_view utf8) {
    std::string visible;
    visible.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> c = NextCodePoint(utf8, i);
        if (c && !IsInvisible(*c)) {
            AppendUtf8(visible, *c);
        }
    }
    return visible;
}

} // namespace unicode
