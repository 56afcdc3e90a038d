// Random task numbers. Plain C++, no window system: the exercises draw every
// task number here, and the main menu seeds the run's generator once.
#pragma once

#include <cstdint>

namespace quorimo {

// 15-bit linear congruential generator. Its range matters: Zufallszahl divides
// by 32767, so another generator must not be substituted.
class Zufallsgenerator {
public:
    explicit Zufallsgenerator(std::uint32_t saat = 1) : zustand(saat) {}

    void Saeen(std::uint32_t saat) { zustand = saat; }

    // 0 to 32767.
    int Ziehen() {
        zustand = zustand * 214013u + 2531011u;
        return static_cast<int>((zustand >> 16) & 32767u);
    }

private:
    std::uint32_t zustand;
};

// The one generator of the run, seeded once by the main menu.
Zufallsgenerator& Laufgenerator();

// A task number for the range n: at least 1, usually 1 to n, occasionally above n
// (every redraw widens the range by one). Defined for every int: a range below 0
// counts as 0, and the range never grows past INT_MAX.
int Zufallszahl(Zufallsgenerator& generator, int n);

// The same with the run's generator.
int Zufallszahl(int n);

} // namespace quorimo
