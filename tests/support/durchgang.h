// A worked run for the report's tests: every kind answered differently,
// Erweitern not at all.
#pragma once

#include "engine/sitzung.h"

namespace testsupport {

inline quorimo::Ergebnisse Durchgang() {
    using quorimo::Uebungsart;
    quorimo::Ergebnisse e;
    e[Uebungsart::Kuerzen] = {2, 1, 3};
    e[Uebungsart::Kehrbruch] = {1, 0, 1};
    e[Uebungsart::Grund1] = {0, 4, 4};
    e[Uebungsart::Grund2] = {1, 7, 8};
    e[Uebungsart::Bruchteil] = {5, 1, 6};
    e[Uebungsart::Textaufgaben] = {1, 2, 3};
    return e;
}

} // namespace testsupport
