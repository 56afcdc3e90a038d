// The picture of a task in words, for a screen reader: what a pupil who
// cannot see it needs to follow it, and for a task nothing that gives the
// answer away. Plain C++.
#pragma once

#include "illustration/bild.h"

#include <string>

namespace quorimo::bild {

// The heading, then every element in order ("6 von 8 Teilen sind gefärbt;
// darunter 3 von 4 Teilen, gleich lang.").
std::string Beschreibung(const Bild& bild);

// A line of text in words: fractions as "3/4".
std::string AlsText(const Zeile& zeile);

} // namespace quorimo::bild
