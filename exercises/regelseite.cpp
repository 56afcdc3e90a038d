/*
 * Picks the rules page for a task by overload: the type of the Aufgabe selects the function. Where
 * one page suits the whole exercise, the task itself is not read. Only the four operations and the
 * word problems look into the task, for its operator or its sentence.
 */
#include "exercises/regelseite.h"

#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

namespace quorimo {

Regelseite RegelseiteFuer(const kuerzen::Aufgabe&) {
    return kuerzenErweiternSeite;
}

Regelseite RegelseiteFuer(const erweitern::Aufgabe&) {
    return kuerzenErweiternSeite;
}

Regelseite RegelseiteFuer(const kehrbruch::Aufgabe&) {
    return divisionSeite;
}

Regelseite RegelseiteFuer(const grundrechenarten::Aufgabe& aufgabe) {
    // As the operator shown: any value but 2 to 4 is "+".
    switch (aufgabe.rechenart) {
    case grundrechenarten::mal:
        return multiplikationSeite;
    case grundrechenarten::geteilt:
        return divisionSeite;
    default:
        return additionSubtraktionSeite;
    }
}

Regelseite RegelseiteFuer(const bruchteil::Aufgabe&) {
    return multiplikationSeite;
}

Regelseite RegelseiteFuer(const textaufgaben::Aufgabe& aufgabe) {
    // Only the second step counts: sentence 18 adds k and then multiplies, so it gets the
    // multiplication page. A number outside the table is read as sentence 1, also a
    // multiplication.
    switch (textaufgaben::Beschreibung(aufgabe.satzNummer).art2) {
    case Rechenzeichen::plus:
        return additionSubtraktionSeite;
    case Rechenzeichen::geteilt:
        return divisionSeite;
    // In the sentence table this is reached by Rechenzeichen::mal alone.
    default:
        return multiplikationSeite;
    }
}

} // namespace quorimo
