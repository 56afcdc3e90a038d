#include "engine/uebersetzung.h"

#include <utility>
#include <vector>

namespace quorimo {

namespace {

Uebersetzer& Aktueller() {
    static Uebersetzer uebersetzer;
    return uebersetzer;
}

} // namespace

std::string Uebersetzt(const char* kontext, const char* quelle) {
    if (const Uebersetzer& uebersetzer = Aktueller()) {
        return uebersetzer(kontext, quelle);
    }
    return quelle;
}

void UebersetzerSetzen(Uebersetzer uebersetzer) {
    Aktueller() = std::move(uebersetzer);
}

std::string Ausgefuellt(std::string_view format, std::initializer_list<std::string_view> werte) {
    const std::vector<std::string_view> liste(werte);
    std::string ergebnis;
    ergebnis.reserve(format.size());
    FormatLesen(
        format, liste.size(), [&ergebnis](std::string_view text) { ergebnis += text; },
        [&](std::size_t nummer) { ergebnis += liste[nummer]; });
    return ergebnis;
}

} // namespace quorimo
