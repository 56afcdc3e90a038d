#include "report/bericht.h"

#include "engine/zahlen.h"
#include "unicode/unicode.h"

#include <cstdio>
#include <optional>

namespace quorimo {

namespace {

Berichtszeile Zeile(std::string_view bezeichnung, const Punktestand& stand) {
    // The share has no meaning before the first answer: "0 %" would read as
    // "all wrong".
    std::string prozent = stand.gesamt == 0
                              ? std::string(berichtstexte::keinProzent)
                              : Ausgefuellt(Uebersetzt("Bericht", berichtstexte::prozent),
                                            {GerundetText(Prozent(stand.richtig, stand.gesamt))});
    return {std::string(bezeichnung), GerundetText(stand.richtig), GerundetText(stand.falsch),
            GerundetText(stand.gesamt), std::move(prozent)};
}

std::string ZweiStellen(int zahl) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d", zahl);
    return puffer;
}

std::string Jahr(const Zeitpunkt& zeit) {
    char jahr[16];
    std::snprintf(jahr, sizeof jahr, "%04d", zeit.jahr);
    return jahr;
}

// As the file name needs it, the same in every language: 2026-12-17.
std::string IsoDatum(const Zeitpunkt& zeit) {
    return Jahr(zeit) + '-' + ZweiStellen(zeit.monat) + '-' + ZweiStellen(zeit.tag);
}

// As the pupil's language writes it: 17.12.2026, 17 December 2026.
std::string Datum(const Zeitpunkt& zeit) {
    const bool monatGibtEs = zeit.monat >= 1 && zeit.monat <= 12;
    const std::string monatsname =
        monatGibtEs
            ? Uebersetzt("Bericht", berichtstexte::monate[static_cast<std::size_t>(zeit.monat - 1)])
            : ZweiStellen(zeit.monat);
    return Ausgefuellt(Uebersetzt("Bericht", berichtstexte::datum),
                       {ZweiStellen(zeit.tag), ZweiStellen(zeit.monat), Jahr(zeit), monatsname,
                        GanzzahlText(zeit.tag)});
}

// Path separators, and what other systems refuse in a name (the file may go
// to a memory stick).
bool IstVerboten(char32_t c) {
    return c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
           c == '>' || c == '|';
}

} // namespace

std::array<Berichtszeile, 8> Berichtszeilen(const Ergebnisse& ergebnisse) {
    std::array<Berichtszeile, 8> zeilen;
    for (std::size_t i = 0; i < alleUebungsarten.size(); ++i) {
        zeilen[i] = Zeile(Uebersetzt("Vorlagen", berichtstexte::zeilen[i]),
                          ergebnisse[alleUebungsarten[i]]);
    }
    zeilen[7] = Zeile(Uebersetzt("Vorlagen", berichtstexte::zeilen[7]), ergebnisse.Summe());
    return zeilen;
}

std::array<std::string, 5> Berichtskopf() {
    return {Uebersetzt("Bericht", berichtstexte::spalteUebung),
            Uebersetzt("Vorlagen", berichtstexte::spalteRichtig),
            Uebersetzt("Vorlagen", berichtstexte::spalteFalsch),
            Uebersetzt("Vorlagen", berichtstexte::spalteGesamt),
            Uebersetzt("Bericht", berichtstexte::spalteProzent)};
}

std::string Berichtstitel(std::string_view name) {
    // Filled in one pass: a "%1" in the name stays as typed.
    return Ausgefuellt(Uebersetzt("Bericht", berichtstexte::titel),
                       {unicode::WithoutInvisible(name)});
}

std::string Erstellungszeile(const Zeitpunkt& zeit) {
    return Ausgefuellt(Uebersetzt("Bericht", berichtstexte::erstelltAm),
                       {Datum(zeit), ZweiStellen(zeit.stunde) + ":" + ZweiStellen(zeit.minute)});
}

std::string SichererNamensteil(std::string_view name) {
    // Character by character: what is left of each, with runs of blanks,
    // underscores and dots each made one.
    std::u32string zeichen;
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<char32_t> c = unicode::NextCodePoint(name, i);
        if (!c || unicode::IsInvisible(*c)) {
            continue;
        }
        const char32_t ersatz = unicode::IsSpace(*c) ? U' ' : IstVerboten(*c) ? U'_' : *c;
        const bool lauf = ersatz == U' ' || ersatz == U'_' || ersatz == U'.';
        if (lauf && !zeichen.empty() && zeichen.back() == ersatz) {
            continue;
        }
        zeichen += ersatz;
    }
    // A name neither begins nor ends in a separator: no hidden file, no "..",
    // nothing that some systems drop at the end.
    const auto randzeichen = [](char32_t c) { return c == U' ' || c == U'_' || c == U'.'; };
    const auto beschneiden = [&zeichen, &randzeichen] {
        while (!zeichen.empty() && randzeichen(zeichen.front())) {
            zeichen.erase(zeichen.begin());
        }
        while (!zeichen.empty() && randzeichen(zeichen.back())) {
            zeichen.pop_back();
        }
    };
    beschneiden();
    if (zeichen.size() > maxNamenszeichen) {
        zeichen.resize(maxNamenszeichen);
        beschneiden();
    }
    if (zeichen.empty()) {
        return "DefaultUser";
    }
    std::string text;
    for (const char32_t c : zeichen) {
        unicode::AppendUtf8(text, c);
    }
    return text;
}

std::string Berichtsdateiname(std::string_view name, const Zeitpunkt& zeit) {
    return "Quorimo-" + SichererNamensteil(name) + "-" + IsoDatum(zeit) + ".pdf";
}

} // namespace quorimo
