#include "engine/zufall.h"

#include <climits>
#include <cstdint>

namespace quorimo {

Zufallsgenerator& Laufgenerator() {
    static Zufallsgenerator generator;
    return generator;
}

int Zufallszahl(Zufallsgenerator& generator, int n) {
    // 64-bit so that neither n + 1 nor r * m can overflow.
    std::int64_t m = n < 0 ? 0 : n;
    for (;;) {
        if (m < INT_MAX) {
            ++m;
        }
        const std::int64_t z = std::int64_t{generator.Ziehen()} * m / 32767;
        if (z != 0) {
            return static_cast<int>(z);
        }
    }
}

int Zufallszahl(int n) {
    return Zufallszahl(Laufgenerator(), n);
}

} // namespace quorimo
