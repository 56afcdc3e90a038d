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
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' &&
            format[i + 1] <= '9') {
            const auto nummer = static_cast<std::size_t>(format[i + 1] - '1');
            if (nummer < liste.size()) {
                ergebnis += liste[nummer];
                ++i;
                continue;
            }
        }
        ergebnis += format[i];
    }
    return ergebnis;
}

} // namespace quorimo
