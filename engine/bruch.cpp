/*
 * Reduces a pair prime by prime and judges typed answers against the stages on the way.
 * Primkuerzung does the dividing; the other reducers read its last stage, and BruchStimmt searches
 * its stages before trying multiples. GanzeZahlStimmt reduces nothing and needs a pair already
 * reduced.
 */
#include "engine/bruch.h"

#include <cstdint>

namespace quorimo {

Kuerzung Primkuerzung(int zaehler, int nenner) {
    Kuerzung k;
    Bruch bruch{zaehler, nenner};
    k.stufen_[0] = bruch;
    if (zaehler == 0 && nenner == 0) {
        return k; // every prime divides 0/0: stop before looping for ever
    }
    for (const int p : Kuerzungsprimzahlen) {
        // Dividing by a positive prime never overflows, INT_MIN included.
        while (bruch.zaehler % p == 0 && bruch.nenner % p == 0) {
            bruch.zaehler /= p;
            bruch.nenner /= p;
            // The prime goes in at the old count and the stage at the new one, so 12/18 leaves the
            // primes 2, 3 and the stages 12/18, 6/9, 2/3.
            k.primzahlen_[k.anzahl_] = p;
            ++k.anzahl_;
            k.stufen_[k.anzahl_] = bruch;
        }
    }
    return k;
}

Bruch Gekuerzt(Bruch bruch) {
    return Primkuerzung(bruch.zaehler, bruch.nenner).ergebnis();
}

int GekuerzterZaehler(int zaehler, int nenner) {
    return Primkuerzung(zaehler, nenner).ergebnis().zaehler;
}

int GekuerzterNenner(int zaehler, int nenner) {
    return Primkuerzung(zaehler, nenner).ergebnis().nenner;
}

bool BruchStimmt(int z, int n, int ez, int en) {
    const Bruch eingabe{ez, en};
    const Kuerzung k = Primkuerzung(z, n);
    for (const Bruch& stufe : k.stufen()) {
        if (stufe == eingabe) {
            return true;
        }
    }
    const Bruch gekuerzt = k.ergebnis();
    for (std::int64_t faktor = 2; faktor <= 99; ++faktor) {
        // 64-bit: the multiple of a large reduced pair need not fit an int.
        if (faktor * gekuerzt.zaehler == ez && faktor * gekuerzt.nenner == en) {
            return true;
        }
    }
    return false;
}

bool GanzeZahlStimmt(int gz, int gn, int ez, int en) {
    int ganzeZahl = 0;
    // A denominator other than 1 passes only with numerator 0, where the expected number stays 0.
    if (gn == 1) {
        ganzeZahl = gz;
    } else if (gz != 0) {
        return false;
    }
    return ez == ganzeZahl && (en == 0 || en == 1);
}

} // namespace quorimo
