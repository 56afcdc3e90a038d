/*
 * Holds the one translator of the process and sends each lookup through it, with the German source
 * as the fallback while none is set. A lookup only chooses the text's form; counts and values go
 * in afterwards, through AnzahlLesen and FormatLesen from the header.
 */
#include "engine/uebersetzung.h"

#include "engine/zahlen.h"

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
        return uebersetzer(kontext, quelle, nullptr, -1);
    }
    return quelle;
}

Gezaehlt UebersetztGezaehlt(const char* kontext, const char* quelle, const char* unterscheidung,
                            int anzahl) {
    const Uebersetzer& uebersetzer = Aktueller();
    return {uebersetzer ? uebersetzer(kontext, quelle, unterscheidung, anzahl) : quelle, anzahl};
}

std::string UebersetztAnzahl(const char* kontext, const char* quelle, const char* unterscheidung,
                             int anzahl) {
    // The form is chosen before the count goes in: the translator looks the text up by its source,
    // in which %n still stands.
    return AnzahlEingesetzt(UebersetztGezaehlt(kontext, quelle, unterscheidung, anzahl).form,
                            anzahl);
}

void UebersetzerSetzen(Uebersetzer uebersetzer) {
    Aktueller() = std::move(uebersetzer);
}

std::string AnzahlEingesetzt(std::string_view form, int anzahl) {
    const std::string zahl = GanzzahlText(anzahl);
    std::string ergebnis;
    ergebnis.reserve(form.size());
    AnzahlLesen(
        form, [&ergebnis](std::string_view text) { ergebnis += text; }, [&] { ergebnis += zahl; });
    return ergebnis;
}

std::string Ausgefuellt(std::string_view format, std::initializer_list<std::string_view> werte) {
    // The markers pick values by number, and an initializer_list has no index operator. Only the
    // views are copied, not the characters.
    const std::vector<std::string_view> liste(werte);
    std::string ergebnis;
    ergebnis.reserve(format.size());
    FormatLesen(
        format, liste.size(), [&ergebnis](std::string_view text) { ergebnis += text; },
        [&](std::size_t nummer) { ergebnis += liste[nummer]; });
    return ergebnis;
}

} // namespace quorimo
