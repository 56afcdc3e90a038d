// The fraction rules every exercise judges by: reduction by the small primes
// 2 to 47, and which typed answers count as right. Plain C++, no window system.
// A fraction is a pair of ints, numerator first; there is no fraction type.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace quorimo {

inline constexpr std::array<int, 15> Kuerzungsprimzahlen{2,  3,  5,  7,  11, 13, 17, 19,
                                                         23, 29, 31, 37, 41, 43, 47};

struct Bruch {
    int zaehler = 0;
    int nenner = 0;
    friend bool operator==(const Bruch&, const Bruch&) = default;
};

// Result of Primkuerzung: the reduced pair, the cancelled primes in the order
// cancelled, and every stage passed through (the starting pair first).
class Kuerzung {
public:
    // An int has at most 31 prime factors; 0 is never divided further than that
    // because its partner runs out of factors first.
    static constexpr std::size_t maxFaktoren = 32;

    Bruch ergebnis() const { return stufen_[anzahl_]; }
    std::span<const int> primzahlen() const { return {primzahlen_.data(), anzahl_}; }
    std::span<const Bruch> stufen() const { return {stufen_.data(), anzahl_ + 1}; }

private:
    friend Kuerzung Primkuerzung(int zaehler, int nenner);
    std::array<int, maxFaktoren> primzahlen_{};
    std::array<Bruch, maxFaktoren + 1> stufen_{};
    std::size_t anzahl_ = 0;
};

// Divides out every common factor among Kuerzungsprimzahlen, smallest prime
// first. 0/0 comes back unchanged with no primes.
Kuerzung Primkuerzung(int zaehler, int nenner);

// The reduced pair of Primkuerzung, and its two halves.
Bruch Gekuerzt(Bruch bruch);
int GekuerzterZaehler(int zaehler, int nenner);
int GekuerzterNenner(int zaehler, int nenner);

// Is the typed pair (ez, en) an accepted form of the expected pair (z, n)? Accepted:
// the pair itself, every stage of its reduction, and the reduced pair times 2 to 99.
bool BruchStimmt(int z, int n, int ez, int en);

// Is the reduced expected pair (gz, gn) a whole number that was typed as such,
// with the denominator 1 or left empty (read as 0)?
bool GanzeZahlStimmt(int gz, int gn, int ez, int en);

} // namespace quorimo
