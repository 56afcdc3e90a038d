// What the picture of each exercise shows (F2): the task alone, never its
// answer, or, while the worked solution of a wrong answer is on screen, that
// solution with its result. Plain C++; bild.h says what a picture is made of.
#pragma once

#include "exercises/aufgaben.h"
#include "illustration/bild.h"

namespace quorimo {

namespace bild {

enum class Stand {
    aufgabe, // the task only
    loesung, // the task with its solution
};

// The given fraction as a strip; with the solution, below it the same length
// in the reduced parts and a line where both end.
Bild BildZu(const kuerzen::Aufgabe& aufgabe, Stand stand);
// The same for the expanded fraction; the task shows the given half of it.
Bild BildZu(const erweitern::Aufgabe& aufgabe, Stand stand);
// The mixed number as wholes cut into the denominator's parts; the reciprocal
// in words and numbers with the solution.
Bild BildZu(const kehrbruch::Aufgabe& aufgabe, Stand stand);
// + and − as strips one under another (on the number line as joined jumps),
// × as the area model or as jumps, ÷ as the divisor laid along the dividend. Different
// denominators are first cut into the parts of the least common one (the
// Hauptnenner); where the exercise's solution uses the product of the
// denominators, the picture says that both are the same value.
Bild BildZu(const grundrechenarten::Aufgabe& aufgabe, bool verschieden, Stand stand);
// The quantity as counters in equal groups, the fraction's groups marked.
Bild BildZu(const bruchteil::Aufgabe& aufgabe, Stand stand);
// The instruction and the two given fractions; with the solution, each of the
// task's steps as a row, the result last.
Bild BildZu(const textaufgaben::Aufgabe& aufgabe, Stand stand);

} // namespace bild

} // namespace quorimo
