// Reading typed answers and formatting numbers the way every screen shows them,
// independent of the process locale and of the C library's rounding mode.
// Plain C++, no window system.
#pragma once

#include <string>
#include <string_view>

namespace quorimo {

// The check cycle reads no more than this many characters of an answer field.
inline constexpr std::size_t maxAntwortStellen = 9;

// atoi on the first nine characters: leading white space skipped, an optional
// sign, then digits up to the first other character; anything else gives 0.
// Nine characters always fit an int.
int AntwortAlsGanzzahl(std::string_view text);

// atof on the first nine characters, with '.' as the decimal point whatever the
// locale. Empty or non-numeric text gives 0.
double AntwortAlsDezimalzahl(std::string_view text);

// "%i".
std::string GanzzahlText(int zahl);

// "%.0f" with exact halves rounded up: 12.5 gives "13".
std::string GerundetText(double zahl);

// Share of right answers in percent; 0 while nothing was judged.
double Prozent(double richtig, double gesamt);

// "78 Prozent richtig", the share rounded as GerundetText rounds it, in the
// form for that count; a share below 0 or above 100 is shown as 0 or 100.
std::string ProzentText(double prozent);

} // namespace quorimo
