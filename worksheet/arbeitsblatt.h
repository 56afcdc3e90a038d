// A worksheet for paper: tasks drawn by the exercises' own generators, each
// with its worked solution as the exercise shows it, for the answer key. Plain
// C++; the Qt layers lay the sheet out on A4 and print or save it. A sheet
// draws from a generator of its own, seeded by the sheet's number, so the same
// number always gives the same sheet and the exercises' next tasks do not
// change; it counts nothing.
#pragma once

#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorimo::arbeitsblatt {

// What a sheet practises: the seven exercises, and the four operations mixed
// (both kinds of denominators).
enum class Uebung {
    kuerzen,
    erweitern,
    kehrbruch,
    gleicheNenner,
    verschiedeneNenner,
    bruchteile,
    textaufgaben,
    gemischt,
};

struct Uebungsangabe {
    Uebung uebung;
    // For the command line: ASCII, lower case, never translated.
    const char* kurzname;
    // Marked for translation: the exercise's name as the evaluation gives
    // it (context "Vorlagen"), and the instruction ("Arbeitsblatt").
    const char* titel;
    const char* anweisung;
};

// Every kind of sheet, in the main menu's order, mixed last.
extern const std::array<Uebungsangabe, 8> uebungen;

const Uebungsangabe& Angabe(Uebung uebung);
std::optional<Uebung> UebungZuKurzname(std::string_view kurzname);

// The task counts a sheet may have, and the sheet numbers.
inline constexpr int minAufgaben = 1;
inline constexpr int maxAufgaben = 30;
inline constexpr std::uint32_t minNummer = 1;
inline constexpr std::uint32_t maxNummer = 999999;

// Reads a count or a sheet number as typed (digits only, spaces around them
// allowed); nothing for anything else or a value out of range.
std::optional<int> AnzahlLesen(std::string_view text);
std::optional<std::uint32_t> NummerLesen(std::string_view text);

// One half of a stacked fraction, or a piece of text on the line: a text, or
// an empty box to write into.
struct Stelle {
    std::string text;
    bool kasten = false;
    friend bool operator==(const Stelle&, const Stelle&) = default;
};

// One place on a line: a text or box alone, or a fraction (oben over unten).
struct Zelle {
    Stelle oben;
    std::optional<Stelle> unten;
    // A sign between the numbers, which the page sets bolder than text.
    bool zeichen = false;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};

using Zeile = std::vector<Zelle>;

// The exercise's own task, so that what the key says can be judged by the
// exercise's check.
using Quelle = std::variant<kuerzen::Aufgabe, erweitern::Aufgabe, kehrbruch::Aufgabe,
                            grundrechenarten::Aufgabe, bruchteil::Aufgabe, textaufgaben::Aufgabe>;

struct Blattaufgabe {
    // The exercise the task comes from (never gemischt).
    Uebung uebung = Uebung::kuerzen;
    Quelle quelle;
    // The task with a box for each number to write: one line, or for a word
    // problem the two fractions, the sentence and the answer.
    std::vector<Zeile> aufgabe;
    // The worked solution as the exercise shows it after a wrong answer; for a
    // word problem with its working before it.
    std::vector<Zeile> loesung;
};

struct Blatt {
    Uebung uebung = Uebung::kuerzen;
    std::uint32_t nummer = 0;
    std::vector<Blattaufgabe> aufgaben;
};

// The lines of a given task of `uebung` (the four operations: gleicheNenner
// or verschiedeneNenner, which work the result alike but name it apart).
Blattaufgabe Fuer(Uebung uebung, const Quelle& quelle);

// `anzahl` tasks of `uebung`, no two alike, drawn with the generator seeded by
// `nummer`. Counts outside minAufgaben…maxAufgaben are brought into it.
Blatt Erstellen(Uebung uebung, int anzahl, std::uint32_t nummer);

// A line as plain text ("36/48 = □/□"), for the screen reader and for tests.
std::string AlsText(const Zeile& zeile);

} // namespace quorimo::arbeitsblatt
