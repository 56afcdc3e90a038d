/*
 * Turns the texts of an exercise's fields into one sentence to be spoken. Each text is trimmed,
 * matched with the place of its field and, where it is a sign or a bare number, put into words;
 * the pieces are then sorted by place and joined. The sentences for the task and for a wrong
 * answer set this result into a translated frame. Nothing is kept between calls.
 */
#include "screenreader/vorlesen.h"

#include "engine/uebersetzung.h"
#include "exercises/rechenzeichen.h"

#include <algorithm>
#include <string_view>

namespace quorimo {

namespace {

// Looks at the characters alone: "-7" and "3,5" pass, "3/4" does not.
bool IstZahl(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-';
    });
}

bool EndetMitSatzzeichen(std::string_view text) {
    return !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
}

// A view into `text`, valid only as long as that is; blanks alone give an empty view.
std::string_view OhneRandleerzeichen(std::string_view text) {
    constexpr std::string_view leer = " \t\n\v\f\r";
    const auto anfang = text.find_first_not_of(leer);
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

} // namespace

std::string Vorgelesen(const Feldtexte& texte, std::span<const Feldlage> lagen) {
    struct Teil {
        int x, y;
        std::string text;
    };
    std::vector<Teil> teile;
    for (const Feldtext& t : texte) {
        const std::string_view text = OhneRandleerzeichen(t.text);
        const auto lage = std::find_if(lagen.begin(), lagen.end(),
                                       [&t](const Feldlage& l) { return l.feld == t.feld; });
        if (text.empty() || lage == lagen.end()) {
            continue;
        }
        // A screen reader says "*" as "star" and "/" as "slash": a sign is said as a word.
        std::string gesprochen = t.zeichen ? Gesprochen(*t.zeichen) : std::string();
        if (gesprochen.empty() && IstZahl(text)) {
            // A bare number means nothing without the field it stands in.
            gesprochen = lage->name + ' ' + std::string(text);
        }
        teile.push_back({lage->x, lage->y, gesprochen.empty() ? std::string(text) : gesprochen});
    }
    // Left to right, column by column, and top to bottom within a column:
    // numerator before denominator even where the two stand a unit apart.
    constexpr int spalte = 8; // dialog units
    // The columns below are found as runs in this order, so the sort by x has to come first.
    std::stable_sort(teile.begin(), teile.end(),
                     [](const Teil& a, const Teil& b) { return a.x < b.x; });
    // A column is measured from its leftmost field: of x = 10, 18 and 19 the first two belong
    // together, and 19 begins the next, being 9 away from 10.
    for (auto anfang = teile.begin(); anfang != teile.end();) {
        const auto ende = std::find_if(
            anfang, teile.end(), [&anfang](const Teil& t) { return t.x - anfang->x > spalte; });
        std::stable_sort(anfang, ende, [](const Teil& a, const Teil& b) { return a.y < b.y; });
        anfang = ende;
    }
    std::string satz;
    for (const Teil& teil : teile) {
        if (!satz.empty()) {
            // "Wie viel?" goes on with a blank, without a comma after the mark.
            satz += EndetMitSatzzeichen(satz) ? " " : ", ";
        }
        satz += teil.text;
    }
    return satz;
}

std::string AufgabeVorgelesen(const Feldtexte& aufgabe, std::span<const Feldlage> lagen) {
    std::string satz =
        Ausgefuellt(Uebersetzt("Uebungen", "Aufgabe: %1"), {Vorgelesen(aufgabe, lagen)});
    // A task that ends in its own mark, as "Wie viel?" does, gets no full stop after it.
    if (!EndetMitSatzzeichen(satz)) {
        satz += '.';
    }
    return satz;
}

std::string UrteilVorgelesen(bool richtig, const Feldtexte& musterantwort,
                             std::span<const Feldlage> lagen) {
    if (richtig) {
        return Uebersetzt("Uebungen", "Richtig!");
    }
    return Ausgefuellt(Uebersetzt("Uebungen", "Falsch. Richtig wäre: %1."),
                       {Vorgelesen(musterantwort, lagen)});
}

} // namespace quorimo
