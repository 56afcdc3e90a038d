// The signs between the numbers of a task, as values: they travel through the
// exercises, the pictures and the screen reader's sentences as a Rechenzeichen
// and become text only where they are shown or spoken, in the pupil's
// language. Plain C++, translated through Uebersetzt.
#pragma once

#include <string>

namespace quorimo {

enum class Rechenzeichen {
    plus,
    minus,
    mal,
    geteilt,
    gleich,
    pfeil, // from a fraction to its reciprocal
    punkt, // after the two fractions of a word problem
};

// As the exercises show it: German what its exercises always have ("*", "/",
// "=>"), English the signs its pupils write (×, ÷, −, →).
std::string Gezeigt(Rechenzeichen zeichen);

// As the school writes it in the pictures: a raised dot and a colon, the true
// minus sign (English × and ÷).
std::string Geschrieben(Rechenzeichen zeichen);

// As a screen reader says it ("mal", "geteilt durch"); empty for a sign it
// need not say as a word.
std::string Gesprochen(Rechenzeichen zeichen);

} // namespace quorimo
