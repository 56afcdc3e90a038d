// Unicode facts that more than one layer relies on, kept in one place so that
// they cannot drift apart: reading and writing UTF-8, and which characters a
// name must not keep. Plain C++; it knows nothing of fractions or windows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace unicode {

// The code point of the well-formed UTF-8 sequence at `i`, advancing `i` past
// it. Where `i` starts no well-formed sequence (a stray continuation byte, an
// overlong form, a surrogate, a value beyond U+10FFFF, a sequence cut short),
// nullopt, and `i` advances by that one byte only, so that a character right
// after the broken bytes is still read whole. `i` must be less than the size.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& i);

// `c` in UTF-8 at the end of `utf8`. What is no character (a surrogate, a
// value beyond U+10FFFF) is written as U+FFFD, so the result stays well-formed.
void AppendUtf8(std::string& utf8, char32_t c);

// Whether `c` is drawn as nothing or changes how the text around it is drawn:
// controls, format characters (bidirectional controls, zero-width characters,
// tags), fillers, variation selectors and noncharacters. Such a character in a
// name hides part of it or turns what follows round.
bool IsInvisible(char32_t c);

// Unicode's spaces and its line and paragraph separators (Zs, Zl, Zp); tabs
// and line feeds are controls, invisible above.
bool IsSpace(char32_t c);

// `utf8` without invisible characters and without the bytes that are no
// well-formed UTF-8: always well-formed itself.
std::string WithoutInvisible(std::string_view utf8);

} // namespace unicode
