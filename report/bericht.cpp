#include "report/bericht.h"

#include "engine/zahlen.h"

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

// The next code point of valid UTF-8, advancing `i`; nullopt for a byte that
// starts no valid sequence (overlong forms and surrogates included), which
// is then skipped alone.
std::optional<char32_t> NaechsterCodepunkt(std::string_view text, std::size_t& i) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char erstes = byte(i);
    int folgebytes = 0;
    char32_t c = 0;
    char32_t kleinster = 0;
    if (erstes < 0x80) {
        ++i;
        return erstes;
    } else if (erstes >= 0xC2 && erstes <= 0xDF) {
        folgebytes = 1;
        c = erstes & 0x1F;
        kleinster = 0x80;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        folgebytes = 2;
        c = erstes & 0x0F;
        kleinster = 0x800;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        folgebytes = 3;
        c = erstes & 0x07;
        kleinster = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(folgebytes) >= text.size()) { // cut short
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= folgebytes; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(folgebytes) + 1;
    return c;
}

void AlsUtf8Anhaengen(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Zwischen(char32_t c, char32_t von, char32_t bis) {
    return c >= von && c <= bis;
}

// Control characters, format characters (Unicode's Cf: bidirectional controls,
// zero-width characters, tags) and the other characters that are drawn as
// nothing: in a file name they hide what it says, or reverse it.
bool IstUnsichtbar(char32_t c) {
    return c < 0x20 || Zwischen(c, 0x7F, 0x9F) || c == 0xAD || c == 0x34F ||
           Zwischen(c, 0x600, 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F ||
           Zwischen(c, 0x890, 0x891) || c == 0x8E2 || c == 0x115F || c == 0x1160 ||
           Zwischen(c, 0x17B4, 0x17B5) || Zwischen(c, 0x180B, 0x180F) ||
           Zwischen(c, 0x200B, 0x200F) || Zwischen(c, 0x202A, 0x202E) ||
           Zwischen(c, 0x2060, 0x206F) || c == 0x3164 || Zwischen(c, 0xFE00, 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || Zwischen(c, 0xFFF0, 0xFFFB) || c == 0x110BD ||
           c == 0x110CD || Zwischen(c, 0x13430, 0x1343F) || Zwischen(c, 0x1BCA0, 0x1BCA3) ||
           Zwischen(c, 0x1D173, 0x1D17A) || Zwischen(c, 0xE0000, 0xE0FFF) ||
           (c & 0xFFFE) == 0xFFFE || Zwischen(c, 0xFDD0, 0xFDEF);
}

// Unicode's spaces and line and paragraph separators.
bool IstLeerraum(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || Zwischen(c, 0x2000, 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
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
    std::string sichtbar;
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<char32_t> c = NaechsterCodepunkt(name, i);
        if (c && !IstUnsichtbar(*c)) {
            AlsUtf8Anhaengen(sichtbar, *c);
        }
    }
    // Filled in one pass: a "%1" in the name stays as typed.
    return Ausgefuellt(Uebersetzt("Bericht", berichtstexte::titel), {sichtbar});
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
        const std::optional<char32_t> c = NaechsterCodepunkt(name, i);
        if (!c || IstUnsichtbar(*c)) {
            continue;
        }
        const char32_t ersatz = IstLeerraum(*c) ? U' ' : IstVerboten(*c) ? U'_' : *c;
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
        AlsUtf8Anhaengen(text, c);
    }
    return text;
}

std::string Berichtsdateiname(std::string_view name, const Zeitpunkt& zeit) {
    return "Quorimo-" + SichererNamensteil(name) + "-" + IsoDatum(zeit) + ".pdf";
}

} // namespace quorimo
