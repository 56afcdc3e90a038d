// Which page of the rules viewer (1 to 5) explains the task on screen: the page
// that F1 opens in an exercise. Plain C++; the dialog asks for the page of its
// current task and the main menu shows it.
#pragma once

#include "exercises/aufgaben.h"

namespace quorimo {

// The pages in the order of the rules menu.
enum Regelseite {
    grundlagenSeite = 1,
    kuerzenErweiternSeite = 2,
    additionSubtraktionSeite = 3,
    multiplikationSeite = 4,
    divisionSeite = 5,
};

Regelseite RegelseiteFuer(const kuerzen::Aufgabe& aufgabe);
Regelseite RegelseiteFuer(const erweitern::Aufgabe& aufgabe);
// Dividing is multiplying by the reciprocal: the division page says so.
Regelseite RegelseiteFuer(const kehrbruch::Aufgabe& aufgabe);
// The page of the task's operator; equal or different denominators alike.
Regelseite RegelseiteFuer(const grundrechenarten::Aufgabe& aufgabe);
// Taking a fraction of a quantity is multiplying the quantity by it.
Regelseite RegelseiteFuer(const bruchteil::Aufgabe& aufgabe);
// The page of the operation that gives the sentence's result, its last step:
// the steps before it (adding or multiplying whole numbers, taking
// reciprocals) lead up to it.
Regelseite RegelseiteFuer(const textaufgaben::Aufgabe& aufgabe);

} // namespace quorimo
