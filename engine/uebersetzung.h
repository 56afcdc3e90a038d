// The core's texts in the pupil's language, without Qt. Every text the pupil
// sees is written in German and marked, so that lupdate finds it:
//   Uebersetzt("Uebungen", "Richtig!")      translated where it is used
//   UEBERSETZBAR("Uebungen", "…")           only marked, for tables; translated later
//   UebersetztAnzahl("Bilder", "%n Felder", nullptr, n)
//                                           a text with a count, in the form for n
//   UebersetztGezaehlt(…)                   the same for a picture's line, which
//                                           puts the count in as a piece of its own
//   UEBERSETZBAR_ANZAHL("Bilder", "Viertel", "…")
//                                           such a text only marked, for tables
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
// lupdate reads it as QT_TRANSLATE_N_NOOP3: a text with forms for counts,
// told apart by `unterscheidung` from the same text without.
#define UEBERSETZBAR_ANZAHL(kontext, text, unterscheidung) text

namespace quorimo {

// Returns `quelle` in the pupil's language; `kontext` and `quelle` must stay
// valid literals (lupdate reads them, as `translate`).
std::string Uebersetzt(const char* kontext, const char* quelle);

// A text with a count in it: `quelle` holds %n where the count stands, and
// is the German text for every count it is used for (where German's sentence
// for 1 differs, that is a text of its own: "1 Feld" beside "%n Felder").
// Returns the form the pupil's language has for `anzahl` (Ukrainian three,
// English two; German the source), every %n replaced by the count as
// GanzzahlText writes it, other markers left for Ausgefuellt. lupdate reads
// the call as `translate(context, source, disambiguation, n)`: the third
// argument is nullptr, or a literal that tells two alike texts apart, and the
// count comes fourth. Never more arguments: lupdate does not finish on them.
std::string UebersetztAnzahl(const char* kontext, const char* quelle, const char* unterscheidung,
                             int anzahl);

// A text with a count, its form chosen, %n still in it.
struct Gezaehlt {
    std::string form;
    int anzahl = 0;
};

// As UebersetztAnzahl, for a filler that puts the count in itself (a
// picture's line keeps it a piece of its own, as a value is).
Gezaehlt UebersetztGezaehlt(const char* kontext, const char* quelle, const char* unterscheidung,
                            int anzahl);

// What a translator returns for `quelle` in `kontext`: its text, in the form
// for `anzahl` where the text has forms for counts (-1: a text without a
// count, as Uebersetzt asks); %n not filled in. Qt's QTranslator::translate.
using Uebersetzer = std::function<std::string(const char* kontext, const char* quelle,
                                              const char* unterscheidung, int anzahl)>;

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

// Reads `form` once, left to right: `text(stueck)` for each stretch without
// %n, `anzahl()` for each %n. The one reading of %n, for every filler.
template <typename Text, typename Anzahl>
void AnzahlLesen(std::string_view form, Text text, Anzahl anzahl) {
    std::size_t anfang = 0;
    for (std::size_t i = form.find("%n"); i != std::string_view::npos;
         i = form.find("%n", anfang)) {
        if (i > anfang) {
            text(form.substr(anfang, i - anfang));
        }
        anzahl();
        anfang = i + 2;
    }
    if (anfang < form.size()) {
        text(form.substr(anfang));
    }
}

// `form` with every %n replaced by `anzahl` as GanzzahlText writes it; other
// markers stay. For the core and the Qt layers.
std::string AnzahlEingesetzt(std::string_view form, int anzahl);

// `format` with %1 … %9 replaced by the values, in one pass: a value is never
// read as a format itself, so a name with "%2" in it stays as typed. A marker
// without a value, and a '%' that marks nothing, stay as they stand.
std::string Ausgefuellt(std::string_view format, std::initializer_list<std::string_view> werte);

} // namespace quorimo
