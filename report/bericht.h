// The lesson report that the evaluation prints or saves as PDF: its texts, its
// table rows and the file name it suggests. Plain C++; the platform layer lays
// the rows out on a page and writes it. The pupil's name is always data that
// is filled into the texts, never part of a format.
#pragma once

#include "engine/sitzung.h"
#include "engine/uebersetzung.h"

#include <array>
#include <string>
#include <string_view>

namespace quorimo {

// Every text the report and its commands show, in one place.
// German as written, marked for lupdate: shown through Uebersetzt with the
// context they are marked with. The column and row labels are the evaluation
// window's labels too (screens/bildschirmvorlagen.cpp uses these entries), so
// they are marked in the context of the templates' texts, "Vorlagen".
namespace berichtstexte {
//: The report's title. %1 is the pupil's name.
inline constexpr const char* titel = UEBERSETZBAR("Bericht", "Quorimo – Ergebnisse von %1");
//: %1 the date (as the next entry writes it), %2 the time (14:05)
inline constexpr const char* erstelltAm = UEBERSETZBAR("Bericht", "Erstellt am %1, %2 Uhr");
//: The report's date. %1 the day and %2 the month with two digits (07, 03),
//: %3 the year (2026), %4 the month's name (as translated below), %5 the day
//: without a leading zero (7). English: "%5 %4 %3" gives "7 March 2026".
inline constexpr const char* datum = UEBERSETZBAR("Bericht", "%1.%2.%3");
// For %4 of the date.
inline constexpr std::array<const char*, 12> monate{
    //: A month's name, for the report's date where the language writes it out.
    UEBERSETZBAR("Bericht", "Januar"),    UEBERSETZBAR("Bericht", "Februar"),
    UEBERSETZBAR("Bericht", "März"),      UEBERSETZBAR("Bericht", "April"),
    UEBERSETZBAR("Bericht", "Mai"),       UEBERSETZBAR("Bericht", "Juni"),
    UEBERSETZBAR("Bericht", "Juli"),      UEBERSETZBAR("Bericht", "August"),
    UEBERSETZBAR("Bericht", "September"), UEBERSETZBAR("Bericht", "Oktober"),
    UEBERSETZBAR("Bericht", "November"),  UEBERSETZBAR("Bericht", "Dezember"),
};
inline constexpr const char* spalteUebung = UEBERSETZBAR("Bericht", "Übung");
inline constexpr const char* spalteRichtig = UEBERSETZBAR("Vorlagen", "Richtig");
inline constexpr const char* spalteFalsch = UEBERSETZBAR("Vorlagen", "Falsch");
inline constexpr const char* spalteGesamt = UEBERSETZBAR("Vorlagen", "Gesamt");
inline constexpr const char* spalteProzent = UEBERSETZBAR("Bericht", "Prozent richtig");
// Where nothing was answered there is no share to show.
inline constexpr const char* keinProzent = "–";
//: A share of right answers, %1 the number (78). German sets a space before
//: the sign; English writes "%1%".
inline constexpr const char* prozent = UEBERSETZBAR("Bericht", "%1 %");
// The labels of the evaluation's groups and the report's rows, in the
// evaluation's order; the total last.
inline constexpr std::array<const char*, 8> zeilen{
    UEBERSETZBAR("Vorlagen", "Kürzen"),
    UEBERSETZBAR("Vorlagen", "Erweitern"),
    UEBERSETZBAR("Vorlagen", "Kehrbruch"),
    UEBERSETZBAR("Vorlagen", "Grundrechenarten / gleiche Nenner"),
    UEBERSETZBAR("Vorlagen", "Grundrechenarten / verschiedene Nenner"),
    UEBERSETZBAR("Vorlagen", "Bruchteilrechnung"),
    UEBERSETZBAR("Vorlagen", "Textaufgaben"),
    UEBERSETZBAR("Vorlagen", "GESAMTAUSWERTUNG"),
};

inline constexpr const char* druckenMenue = UEBERSETZBAR("Bericht", "Ergebnisse drucken…\tStrg+P");
inline constexpr const char* speichernMenue = UEBERSETZBAR("Bericht", "Als PDF speichern…\tStrg+S");
inline constexpr const char* speichernTitel =
    UEBERSETZBAR("Bericht", "Ergebnisse als PDF speichern");
inline constexpr const char* pdfFilter = UEBERSETZBAR("Bericht", "PDF-Dokumente (*.pdf)");
inline constexpr const char* druckTitel = UEBERSETZBAR("Bericht", "Ergebnisse drucken");
inline constexpr const char* speichernFehlerTitel =
    UEBERSETZBAR("Bericht", "Speichern nicht möglich");
//: %1 the file that could not be written, a full path.
inline constexpr const char* speichernFehler = UEBERSETZBAR(
    "Bericht", "Die Ergebnisse konnten nicht gespeichert werden:\n%1\n\n"
               "In diesen Ordner kann nicht geschrieben werden, oder es gibt ihn nicht. "
               "Bitte einen anderen Ordner wählen.");
inline constexpr const char* druckenFehlerTitel = UEBERSETZBAR("Bericht", "Drucken nicht möglich");
inline constexpr const char* druckenFehlgeschlagen = UEBERSETZBAR(
    "Bericht",
    "Die Ergebnisse konnten nicht gedruckt werden.\n\n"
    "Bitte den Drucker prüfen oder die Ergebnisse mit „Als PDF speichern…“ (Strg+S) sichern.");
inline constexpr const char* druckenNichtVerfuegbar = UEBERSETZBAR(
    "Bericht",
    "Drucken ist auf diesem Rechner nicht verfügbar: Das Druckmodul von Quorimo fehlt.\n\n"
    "„Als PDF speichern…“ (Strg+S) funktioniert trotzdem; die PDF-Datei lässt sich "
    "auf einem anderen Rechner drucken.");
} // namespace berichtstexte

// One row of the report's table: the label and the four cells, as printed.
struct Berichtszeile {
    std::string bezeichnung;
    std::string richtig;
    std::string falsch;
    std::string gesamt;
    std::string prozent;

    friend bool operator==(const Berichtszeile&, const Berichtszeile&) = default;
};

// The seven exercises in the evaluation's order, then the total. Counts as the
// evaluation shows them; the share of right answers rounded as the exercises
// round it, "–" where nothing was answered.
std::array<Berichtszeile, 8> Berichtszeilen(const Ergebnisse& ergebnisse);

// The table's header in the pupil's language: Übung, Richtig, Falsch, Gesamt,
// Prozent richtig.
std::array<std::string, 5> Berichtskopf();

// "Quorimo – Ergebnisse von <name>" in the pupil's language, the name filled
// in as given, less what the start dialog takes from a typed one: the invisible characters of
// unicode::IsInvisible (a bidirectional override would print it, and what follows, reversed)
// and bytes that are no UTF-8.
std::string Berichtstitel(std::string_view name);

// A moment in local time, as the report shows it.
struct Zeitpunkt {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
};

// "Erstellt am 17.12.2026, 14:05 Uhr"; in English "Created on 17 December
// 2026 at 14:05".
std::string Erstellungszeile(const Zeitpunkt& zeit);

// The name as a part of a file name: no path separators or characters that
// other systems refuse, no control or invisible characters, no leading dots
// and no "..", blanks collapsed, at most maxNamenszeichen characters (never a
// UTF-8 sequence cut). A name with nothing left is "DefaultUser".
inline constexpr std::size_t maxNamenszeichen = 50;
std::string SichererNamensteil(std::string_view name);

// "Quorimo-<SichererNamensteil>-JJJJ-MM-TT.pdf".
std::string Berichtsdateiname(std::string_view name, const Zeitpunkt& zeit);

} // namespace quorimo
