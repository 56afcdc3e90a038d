#include "engine/zahlen.h"
#include "engine/uebersetzung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace quorimo {

namespace {

bool IstLeerzeichen(char c) {
    // The "C" locale's white space, as atoi and atof skip it.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Anfang(std::string_view text) {
    return text.substr(0, std::min(text.size(), maxAntwortStellen));
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Rounded half up by hand: printf rounds halves to even on some platforms.
// zahl - floor(zahl) is exact, so the comparison sees the true fraction.
// No "-0": under downward rounding even -1 + 1 gives -0.
double HalbAufwaertsGerundet(double zahl) {
    double ganz = std::floor(zahl);
    if (zahl - ganz >= 0.5) {
        ganz += 1.0;
    }
    return ganz == 0 ? 0.0 : ganz;
}

} // namespace

int AntwortAlsGanzzahl(std::string_view text) {
    text = Anfang(text);
    std::size_t i = 0;
    while (i < text.size() && IstLeerzeichen(text[i])) {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    int wert = 0; // at most nine digits: no overflow
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        wert = wert * 10 + (text[i] - '0');
        ++i;
    }
    return negativ ? -wert : wert;
}

double AntwortAlsDezimalzahl(std::string_view text) {
    // strtod needs a terminated string; nine characters and a terminator.
    char puffer[maxAntwortStellen + 1] = {};
    const std::string_view anfang = Anfang(text);
    anfang.copy(puffer, anfang.size());
    // strtod_l with the "C" locale is atof without the locale's decimal comma.
    return strtod_l(puffer, nullptr, CLocale());
}

std::string GanzzahlText(int zahl) {
    char puffer[16];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    (void)fehler; // 16 characters hold every int
    return std::string(puffer, ende);
}

std::string GerundetText(double zahl) {
    if (std::isfinite(zahl)) {
        zahl = HalbAufwaertsGerundet(zahl);
    }
    // An integral value prints exactly; "%.0f" has no decimal point to localise.
    char puffer[320];
    std::snprintf(puffer, sizeof puffer, "%.0f", zahl);
    return puffer;
}

double Prozent(double richtig, double gesamt) {
    return gesamt == 0 ? 0.0 : richtig / gesamt * 100.0;
}

std::string ProzentText(double prozent) {
    // Rounded as GerundetText rounds; a share of answers is 0 to 100, and
    // what is no number counts as 0.
    const double gerundet = std::isnan(prozent) ? 0.0 : HalbAufwaertsGerundet(prozent);
    const int anzahl = static_cast<int>(std::clamp(gerundet, 0.0, 100.0));
    return UebersetztAnzahl("Uebungen", "%n Prozent richtig", nullptr, anzahl);
}

} // namespace quorimo
