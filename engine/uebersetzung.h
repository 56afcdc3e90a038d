// The core's texts in the pupil's language, without Qt. Every text the pupil
// sees is written in German and marked, so that lupdate finds it:
//   Uebersetzt("Uebungen", "Richtig!")      translated where it is used
//   UEBERSETZBAR("Uebungen", "…")           only marked, for tables; translated later
// The window layer hands in the translator (Qt's); without one, or for a text
// it has no translation of, the German text stays.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// lupdate reads it as QT_TRANSLATE_NOOP (option -tr-function-alias).
#define UEBERSETZBAR(kontext, text) text

namespace quorimo {

// Returns `quelle` in the pupil's language; `kontext` and `quelle` must stay
// valid literals (lupdate reads them, as `translate`).
std::string Uebersetzt(const char* kontext, const char* quelle);

using Uebersetzer = std::function<std::string(const char* kontext, const char* quelle)>;

// Sets the translator for every later Uebersetzt; an empty one gives the German texts.
void UebersetzerSetzen(Uebersetzer uebersetzer);

// Reads `format` once, left to right: `text(stueck)` for each stretch of plain
// text, `wert(n)` for each marker %1 … %9 whose value n (from 0) is among the
// `anzahl` given. A marker without a value, and a '%' that marks nothing, are
// plain text. The one reading of the markers, for every filler.
template <typename Text, typename Wert>
void FormatLesen(std::string_view format, std::size_t anzahl, Text text, Wert wert) {
    std::size_t anfang = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        const char z = format[i + 1];
        if (format[i] == '%' && z >= '1' && z <= '9' &&
            static_cast<std::size_t>(z - '1') < anzahl) {
            if (i > anfang) {
                text(format.substr(anfang, i - anfang));
            }
            wert(static_cast<std::size_t>(z - '1'));
            anfang = i + 2;
            ++i;
        }
    }
    if (anfang < format.size()) {
        text(format.substr(anfang));
    }
}

// `format` with %1 … %9 replaced by the values, in one pass: a value is never
// read as a format itself, so a name with "%2" in it stays as typed. A marker
// without a value, and a '%' that marks nothing, stay as they stand.
std::string Ausgefuellt(std::string_view format, std::initializer_list<std::string_view> werte);

} // namespace quorimo
