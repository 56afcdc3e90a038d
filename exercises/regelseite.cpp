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
    // A sentence number outside 1 to 19 shows row 1 and is judged by it.
    switch (textaufgaben::Zeile(aufgabe.satzNummer)) {
    case 9: // the two reciprocals added
    case 12:
    case 13:
    case 14:
    case 15: // one fraction changed, then added to the other
        return additionSubtraktionSeite;
    case 11: // the two reciprocals divided
        return divisionSeite;
    default: // 1 to 8 end by multiplying one fraction, 10 and 16 to 19 by a product
        return multiplikationSeite;
    }
}

} // namespace quorimo
