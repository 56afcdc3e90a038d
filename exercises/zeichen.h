// The signs a pupil sees between the numbers of a task, in the pupil's
// language: German shows what its exercises always have ("*", "/", "=>"),
// English the signs its pupils write (×, ÷, −, →). What a screen reader says
// for a sign follows the sign shown. Plain C++, translated through Uebersetzt.
#pragma once

#include "engine/uebersetzung.h"

#include <string>

namespace quorimo::zeichen {

// German as shown, marked for lupdate; shown through Gezeigt.
//: The plus sign between two fractions.
inline constexpr const char* plus = UEBERSETZBAR("Zeichen", "+");
//: The minus sign between two fractions. German types a hyphen; a language
//: that writes the true minus sign uses U+2212.
inline constexpr const char* minus = UEBERSETZBAR("Zeichen", "-");
//: The multiplication sign between two fractions, as the pupils write it
//: (English: ×). Never a dot where the dot reads as a decimal point.
inline constexpr const char* mal = UEBERSETZBAR("Zeichen", "*");
//: The division sign between two fractions, as the pupils write it (English: ÷).
inline constexpr const char* geteilt = UEBERSETZBAR("Zeichen", "/");
//: The equals sign before the answer and in the worked solution.
inline constexpr const char* gleich = UEBERSETZBAR("Zeichen", "=");
//: The arrow from a fraction to its reciprocal ("turns into"; English: →).
inline constexpr const char* pfeil = UEBERSETZBAR("Zeichen", "=>");
//: The full stop after the two fractions of a word problem.
inline constexpr const char* punkt = UEBERSETZBAR("Zeichen", ".");

// `zeichen`, one of the signs above, in the pupil's language.
std::string Gezeigt(const char* zeichen);

} // namespace quorimo::zeichen
