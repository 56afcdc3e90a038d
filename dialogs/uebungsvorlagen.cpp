/*
 * Builds the control tables of the exercise dialogs at compile time and wraps each in a
 * DialogTemplate, which a dialog class hands to CUebung as its vorlage. One function per layout
 * lists the rows of an exercise, and Zeilen joins them with the seven rows of the score panel that
 * Auswertung works out from a few coordinates. The control numbers come from the exercises'
 * headers, so the template, the texts of a task and the dialog's field lists meet on the same
 * numbers. FeldlagenAus takes positions and names for the screen reader from these tables, so
 * moving or renaming a control can change what is heard too.
 */
#include "dialogs/uebungsvorlagen.h"

#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"
#include "exercises/uebung.h"

#include <QtGlobal>

#include <algorithm>

#include <array>
#include <cstddef>

namespace quorimo::uebungsvorlagen {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

namespace {

// Read-only displays have no border and no tab stop; answer fields have both.
constexpr std::uint32_t Anzeige = ReadOnly | FitText;
// For the parts of fractions and the score counters: centred, a number of any length stays over or
// under the middle of its bar.
constexpr std::uint32_t Mitte = ReadOnly | Centre | FitText;
// The verdict: short in every language, and a longer word shown smaller, not cut.
constexpr std::uint32_t Rechts = ReadOnly | Right | FitText;
// The one style here the pupil can type into: it leaves out ReadOnly, and FitText as well. A
// static_assert in the dialog base ties the platform's digit limit to the length that is read back
// from such a field.
constexpr std::uint32_t Antwort = Centre | Border | Digits | TabStop;

// Fraction bar 130 (short) and 131 (long).
constexpr int kurz = 130;
// Stands under the numerator the pupil types; the bars of tasks and solutions use kurz. Bruchteil
// has a single answer field and so no long bar. The picture number makes the difference, not the
// width given in the row: Kehrbruch and Textaufgaben place both pictures 50 units wide.
constexpr int lang = 131;

// One template's table from pieces of it, in the order given.
template <std::size_t... N> constexpr auto Zeilen(const std::array<ControlTemplate, N>&... teile) {
    // The size is the sum of the pieces, so no row count has to be kept by hand: the 21, 7 and 1
    // rows of Kürzen give 29. A fold over + has no value for an empty pack, so at least one piece
    // is needed.
    std::array<ControlTemplate, (N + ...)> alle{};
    // std::copy returns the position behind the last row it wrote, which is where the next piece
    // starts. The comma fold runs from left to right: after 21 rows of Kürzen the panel fills
    // indices 21 to 27 and the closing piece index 28.
    auto ziel = alle.begin();
    ((ziel = std::copy(teile.begin(), teile.end(), ziel)), ...);
    return alle;
}

// The score panel: the group box "Auswertung", the counters of right and wrong
// answers under their labels, and the percentage below them. The exercises
// differ only in where its controls sit, their numbers and their order.
struct Rechteck {
    // Left edge, top edge, width and height in dialog units, in the order ControlTemplate takes
    // them. Auswertung unpacks them by position, so reordering the members would swap values
    // without a compiler error.
    int x, y, cx, cy;
};
struct Punkt {
    int x, y;
};
// Top-left corners, one each for right, wrong and the percentage.
struct Lagen {
    // Serves both the labels and the counters. Right, wrong, percentage is also the order of
    // nummern and of punktefelder in CUebung, and both are unpacked by position.
    Punkt richtig, falsch, prozent;
};
// Changes where the rows stand in the table, not where the controls stand in the dialog, because
// each row carries its own coordinates.
enum class Reihenfolge {
    ZaehlerZuerst, // the three counters, then the box and its labels
    Zeilenweise,   // the box, then line by line as it reads
};
// What one panel differs in. A panel that leaves out the last two members gets the shared counter
// numbers and the counters first, as the dialogs 338 units wide and the two four-operations
// dialogs do.
struct Auswertungsfeld {
    Rechteck rahmen;
    Lagen beschriftungen; // "Richtig", "Falsch", "Prozentuale Auswertung"
    Lagen zaehler;
    // Has to hold the same numbers as punktefelder in the dialog's Aufbau, because
    // PunktestandZeigen writes the counts by number; with a mismatch they would miss this panel.
    // CTextaufgaben and its template both name their own Punktefelder, while CKuerzen and its
    // template both rely on the default.
    std::array<int, 3> nummern = uebung::Punktefelder; // of the counters
    Reihenfolge reihenfolge = Reihenfolge::ZaehlerZuerst;
};

// Positions, numbers and order vary; the sizes are fixed here, 23 by 12 for the two counts and 82
// by 14 for the percentage. The counters start empty and get their texts from PunktestandZeigen.
// The box and the labels have noId, so FeldlagenAus passes over them; a counter is named by its
// accessible name instead.
constexpr std::array<ControlTemplate, 7> Auswertung(const Auswertungsfeld& a) {
    const auto& [x, y, cx, cy] = a.rahmen;
    // In these short names b is a label, z a counter and n a number; the second letter is r for
    // right, f for wrong and p for the percentage.
    const auto& [br, bf, bp] = a.beschriftungen;
    const auto& [zr, zf, zp] = a.zaehler;
    const auto& [nr, nf, np] = a.nummern;
    // The second return below picks rows by index, so a row added or moved here needs that list
    // changed too. Index 0 is the box, 1 and 2 are the labels for right and wrong, 3 and 4 their
    // counters, 5 and 6 the label and the field of the percentage.
    const std::array zeilen{
        ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Auswertung"), x, y, cx,
                        cy},
        ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Richtig"), br.x, br.y, 22,
                        8},
        ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Falsch"), bf.x, bf.y, 21, 8},
        ControlTemplate{nr, K::Edit, "", zr.x, zr.y, 23, 12, Mitte, 0,
                        QT_TRANSLATE_NOOP("Vorlagen", "Richtige Antworten")},
        ControlTemplate{nf, K::Edit, "", zf.x, zf.y, 23, 12, Mitte, 0,
                        QT_TRANSLATE_NOOP("Vorlagen", "Falsche Antworten")},
        ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Prozentuale Auswertung"),
                        bp.x, bp.y, 80, 8},
        ControlTemplate{np, K::Edit, "", zp.x, zp.y, 82, 14, Mitte, 0,
                        QT_TRANSLATE_NOOP("Vorlagen", "Prozentuale Auswertung")},
    };
    // Bruchteil and Textaufgaben take the rows as they stand. For the others 3, 4 and 6 move to
    // the front and 0, 1, 2 and 5 follow, which uses each of the seven rows once.
    if (a.reihenfolge == Reihenfolge::Zeilenweise) {
        return zeilen;
    }
    // the counters, then the box and its labels
    return {zeilen[3], zeilen[4], zeilen[6], zeilen[0], zeilen[1], zeilen[2], zeilen[5]};
}

// The panel of the three dialogs 338 units wide.
constexpr auto schmaleAuswertung = Auswertung({.rahmen = {229, 25, 94, 65},
                                               .beschriftungen = {{238, 36}, {291, 36}, {235, 63}},
                                               .zaehler = {{238, 49}, {290, 49}, {236, 73}}});

// The using directive stays inside the function: names such as zaehler and nenner are used for
// several exercises, and directives for all of them at file scope could make them ambiguous. The
// answer's numerator stands at x 101 and its denominator at 100. Vorgelesen in uebung.cpp still
// reads the numerator first, because fields up to 8 units apart count as one column and are sorted
// there by y, 35 before 67.
constexpr auto KuerzenElemente() {
    using namespace kuerzen::felder;
    // The solution's text fields need no Hidden: they are borderless and empty until Berechnen
    // fills them. Its bars are pictures and would be seen at once, so they start hidden and have
    // numbers by which LoesungsbruchstricheZeigen can show them. The task's bars are always
    // visible and get noId. loesungKuerzungsfaktoren has a line of its own under the fractions,
    // which end at 115 + 14 = 129, and runs to 84 + 247 = 331, the right edge of the header line.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 281, 156, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 126, 156, 84,
                            14},
            ControlTemplate{zaehlerDerAufgabe, K::Edit, "", 21, 41, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler der Aufgabe")},
            ControlTemplate{nennerDerAufgabe, K::Edit, "", 21, 67, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner der Aufgabe")},
            ControlTemplate{gleichheitszeichen, K::Edit, "", 65, 54, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Gleichheitszeichen")},
            ControlTemplate{loesungKuerzungsfaktoren, K::Edit, "", 84, 133, 247, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Kürzungsfaktoren")},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 7, 101, 36, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungGekuerzterZaehler, K::Edit, "", 125, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Zähler")},
            ControlTemplate{loesungGekuerzterNenner, K::Edit, "", 125, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Nenner")},
            ControlTemplate{zaehler, K::Edit, "", 101, 35, 30, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler")},
            ControlTemplate{nenner, K::Edit, "", 100, 67, 30, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 159, 57, 50, 14,
                            DefaultButton},
            ControlTemplate{loesungZaehlerDerAufgabe, K::Edit, "", 56, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Zähler der Aufgabe")},
            ControlTemplate{loesungNennerDerAufgabe, K::Edit, "", 56, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Nenner der Aufgabe")},
            ControlTemplate{loesungGleichheitszeichen, K::Edit, "", 98, 102, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 16, 59,
                            50, 6, None, kurz},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 90, 59,
                            59, 5, None, lang},
            ControlTemplate{loesungsbruchstrichAufgabe, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 47, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungsbruchstrichGekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 116, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 324, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Aufgabe"), 7, 25, 209,
                            65},
        },
        schmaleAuswertung,
        std::array{
            ControlTemplate{loesungGanzeZahl, K::Edit, "", 169, 102, 47, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ganze Zahl")},
        });
}
// constexpr has the table worked out by the compiler and, at namespace scope, gives it static
// storage, so it stays valid as long as the template made from it.
constexpr auto kuerzenElemente = KuerzenElemente();

// Close to the layout of Kürzen, but the answer fields are 42 units wide instead of 30. They start
// at x 95, so that they keep their middle at 116 over the bar that runs from 91 to 150.
constexpr auto ErweiternElemente() {
    using namespace erweitern::felder;
    // The factor fits beside the solution here: it starts at 172, behind the second bar, which
    // ends at 116 + 50 = 166, and reaches 331 like the header line. There is no field for a whole
    // number, so the panel closes the table: 21 + 7 = 28 rows.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 281, 156, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 126, 156, 84,
                            14},
            ControlTemplate{zaehlerDerAufgabe, K::Edit, "", 21, 41, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler der Aufgabe")},
            ControlTemplate{nennerDerAufgabe, K::Edit, "", 21, 67, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner der Aufgabe")},
            ControlTemplate{gleichheitszeichen, K::Edit, "", 65, 54, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Gleichheitszeichen")},
            ControlTemplate{loesungErweiterungsfaktor, K::Edit, "", 172, 102, 159, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Erweiterungsfaktor")},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 7, 101, 36, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungErweiterterZaehler, K::Edit, "", 125, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: erweiterter Zähler")},
            ControlTemplate{loesungErweiterterNenner, K::Edit, "", 125, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: erweiterter Nenner")},
            ControlTemplate{zaehler, K::Edit, "", 95, 35, 42, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler")},
            ControlTemplate{nenner, K::Edit, "", 95, 67, 42, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 159, 57, 50, 14,
                            DefaultButton},
            ControlTemplate{loesungZaehlerDerAufgabe, K::Edit, "", 56, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Zähler der Aufgabe")},
            ControlTemplate{loesungNennerDerAufgabe, K::Edit, "", 56, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Nenner der Aufgabe")},
            ControlTemplate{loesungGleichheitszeichen, K::Edit, "", 98, 102, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 16, 59,
                            50, 6, None, kurz},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 91, 59,
                            59, 5, None, lang},
            ControlTemplate{loesungsbruchstrichAufgabe, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 47, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungsbruchstrichErweitert, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 116, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 324, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Aufgabe"), 7, 25, 209,
                            65},
        },
        schmaleAuswertung);
}
constexpr auto erweiternElemente = ErweiternElemente();

// A task can be a mixed number, so its fraction starts at x 39 instead of 21 and leaves room for
// ganzeZahlDerAufgabe from 9 to 30. That field is right-aligned, which keeps its digits next to
// the fraction. As the rest moves right too, the box is 219 units wide rather than 209 and ends at
// 226, just before the panel at 229.
constexpr auto KehrbruchElemente() {
    using namespace kehrbruch::felder;
    // The solution reads from left to right in steps: the task as one fraction at 56, the
    // reciprocal at 125, the reduced form at 201 and a whole number at 246. Each bar starts 9
    // units left of its numerator, at 47, 116 and 192; a step that is moved has to take its bar
    // along. The parts added in the last piece belong to the same row even though they stand
    // behind the panel in the table.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 281, 156, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 126, 156, 84,
                            14},
            ControlTemplate{zaehlerDerAufgabe, K::Edit, "", 39, 41, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler der Aufgabe")},
            ControlTemplate{nennerDerAufgabe, K::Edit, "", 39, 67, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner der Aufgabe")},
            ControlTemplate{pfeil, K::Edit, "", 81, 54, 24, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Pfeil")},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 7, 101, 36, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungZaehlerDesKehrbruchs, K::Edit, "", 125, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Zähler des Kehrbruchs")},
            ControlTemplate{loesungNennerDesKehrbruchs, K::Edit, "", 125, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Nenner des Kehrbruchs")},
            ControlTemplate{zaehler, K::Edit, "", 112, 35, 42, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler")},
            ControlTemplate{nenner, K::Edit, "", 112, 67, 42, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 173, 57, 50, 14,
                            DefaultButton},
            ControlTemplate{loesungUnechterZaehler, K::Edit, "", 56, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: unechter Zähler")},
            ControlTemplate{loesungNennerDerAufgabe, K::Edit, "", 56, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Nenner der Aufgabe")},
            ControlTemplate{loesungPfeil, K::Edit, "", 98, 102, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Pfeil")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 33, 59,
                            50, 5, None, kurz},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 108, 59,
                            50, 5, None, lang},
            ControlTemplate{loesungsbruchstrichUnecht, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 47, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungsbruchstrichKehrbruch, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 116, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 324, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Aufgabe"), 7, 25, 219,
                            65},
        },
        schmaleAuswertung,
        std::array{
            ControlTemplate{ganzeZahlDerAufgabe, K::Edit, "", 9, 52, 21, 23, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Ganze Zahl der Aufgabe")},
            ControlTemplate{loesungGekuerzterZaehler, K::Edit, "", 201, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Zähler")},
            ControlTemplate{loesungGekuerzterNenner, K::Edit, "", 201, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Nenner")},
            ControlTemplate{loesungGleichheitszeichen, K::Edit, "", 174, 102, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{loesungsbruchstrichGekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 192, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungGanzeZahl, K::Edit, "", 246, 102, 47, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ganze Zahl")},
        });
}
constexpr auto kehrbruchElemente = KehrbruchElemente();

// The two four-operations templates differ in the caption and in where a few
// controls of the solution row sit.
struct Loesungsreihe {
    // Filled by position with seven plain ints, so two values in the wrong order would still
    // compile and only misplace controls. An X is a left edge and a Y a top edge in dialog units;
    // gekuerztX serves both the numerator and the denominator of the reduced fraction.
    int gleichheitszeichenY, rechenzeichenY, gekuerztX, gleichGekuerztX, gleichGekuerztY,
        bruchstrichGekuerztX, ganzeZahlY;
};

// One function serves both templates, so a change to the shared rows reaches grund1 and grund2
// together. What should differ between them has to come in through r.
constexpr auto GrundElemente(Loesungsreihe r) {
    using namespace grundrechenarten::felder;
    // The task reads across as first fraction at 23, sign at 75, second fraction at 107, equals
    // sign at 153 and answer at 182. The second fraction and the sign come in the piece behind the
    // panel; their place in the table differs from their place in the dialog. The box is 70 units
    // high here instead of 65, which is why the panel has its own coordinates: both start at 25
    // and end at 95.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 395, 188, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 183, 188, 84,
                            14},
            ControlTemplate{ersterZaehler, K::Edit, "", 23, 41, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Erster Zähler")},
            ControlTemplate{ersterNenner, K::Edit, "", 23, 67, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Erster Nenner")},
            ControlTemplate{gleichheitszeichen, K::Edit, "", 153, 55, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Gleichheitszeichen")},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 7, 110, 36, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungUngekuerzterZaehler, K::Edit, "", 219, 101, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ungekürzter Zähler")},
            ControlTemplate{loesungUngekuerzterNenner, K::Edit, "", 219, 125, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ungekürzter Nenner")},
            ControlTemplate{zaehler, K::Edit, "", 182, 36, 40, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler")},
            ControlTemplate{nenner, K::Edit, "", 182, 68, 40, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 247, 58, 50, 14,
                            DefaultButton},
            ControlTemplate{loesungErsterZaehler, K::Edit, "", 60, 101, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: erster Zähler")},
            ControlTemplate{loesungErsterNenner, K::Edit, "", 60, 125, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: erster Nenner")},
            ControlTemplate{loesungGleichheitszeichen, K::Edit, "", 192, r.gleichheitszeichenY, 18,
                            14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 17, 59,
                            50, 5, None, kurz},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 177, 60,
                            50, 5, None, lang},
            ControlTemplate{loesungsbruchstrichErster, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 51, 116, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungsbruchstrichUngekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 209, 116, 50, 5, Hidden,
                            kurz},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 438, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Aufgabe"), 7, 25, 331,
                            70},
        },
        Auswertung({.rahmen = {348, 25, 97, 70},
                    .beschriftungen = {{358, 40}, {411, 40}, {355, 66}},
                    .zaehler = {{358, 53}, {410, 53}, {356, 77}}}),
        std::array{
            ControlTemplate{zweiterZaehler, K::Edit, "", 107, 42, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zweiter Zähler")},
            ControlTemplate{zweiterNenner, K::Edit, "", 107, 68, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zweiter Nenner")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 101, 60,
                            50, 5, None, kurz},
            ControlTemplate{rechenzeichen, K::Edit, "", 75, 55, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Rechenzeichen")},
            ControlTemplate{loesungZweiterZaehler, K::Edit, "", 146, 101, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: zweiter Zähler")},
            ControlTemplate{loesungZweiterNenner, K::Edit, "", 146, 125, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: zweiter Nenner")},
            ControlTemplate{loesungsbruchstrichZweiter, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 137, 116, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungRechenzeichen, K::Edit, "", 111, r.rechenzeichenY, 18, 14,
                            Anzeige, 0, QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Rechenzeichen")},
            ControlTemplate{loesungGekuerzterZaehler, K::Edit, "", r.gekuerztX, 101, 30, 14, Mitte,
                            0, QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Zähler")},
            ControlTemplate{loesungGekuerzterNenner, K::Edit, "", r.gekuerztX, 125, 30, 14, Mitte,
                            0, QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Nenner")},
            ControlTemplate{loesungGleichheitszeichenGekuerzt, K::Edit, "", r.gleichGekuerztX,
                            r.gleichGekuerztY, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{loesungsbruchstrichGekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), r.bruchstrichGekuerztX,
                            116, 50, 5, Hidden, kurz},
            ControlTemplate{loesungGanzeZahl, K::Edit, "", 328, r.ganzeZahlY, 47, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ganze Zahl")},
        });
}

// Read by position: the first equals sign has its top at 114 and the operation sign at 112, the
// reduced fraction starts at x 285, the second equals sign stands at 261, 113, the reduced bar
// starts at 275 and the whole number has its top at 113.
constexpr auto grund1Elemente = GrundElemente({114, 112, 285, 261, 113, 275, 113});
// The reduced fraction starts at 292 and its bar at 282, ten units earlier as in grund1. That
// centres the bar of 50 under the field of 30: 282 + 25 and 292 + 15 both give 307. The two values
// should change together.
constexpr auto grund2Elemente = GrundElemente({112, 111, 292, 264, 112, 282, 112});

// The one layout with a single answer field: the answer is a quantity, not a fraction, so neither
// a second field nor a long bar is needed.
constexpr auto BruchteilElemente() {
    using namespace bruchteil::felder;
    // The question is right-aligned and ends at 9 + 96 = 105, right before the bar at 107, so that
    // it runs on into the fraction, the quantity at 155 and the answer at 239. The solution
    // repeats the fraction and puts the rest into one text field. The panel is the narrow one
    // moved 155 units to the right, from 229 to 384, but with its rows in reading order.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 435, 156, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 203, 156, 84,
                            14},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 478, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{noId, K::GroupBox, QT_TRANSLATE_NOOP("Vorlagen", "Aufgabe"), 7, 25, 369,
                            65},
            ControlTemplate{frage, K::Edit, "", 9, 52, 96, 23, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Frage")},
            ControlTemplate{zaehlerDerAufgabe, K::Edit, "", 113, 41, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler der Aufgabe")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 107, 59,
                            50, 5, None, kurz},
            ControlTemplate{nennerDerAufgabe, K::Edit, "", 113, 67, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner der Aufgabe")},
            ControlTemplate{menge, K::Edit, "", 155, 54, 78, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Menge")},
            ControlTemplate{antwort, K::Edit, "", 239, 49, 42, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Antwort")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 291, 57, 50, 14,
                            DefaultButton},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 7, 101, 36, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungZaehlerDerAufgabe, K::Edit, "", 56, 91, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Zähler der Aufgabe")},
            ControlTemplate{loesungsbruchstrich, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 47, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungNennerDerAufgabe, K::Edit, "", 56, 115, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Nenner der Aufgabe")},
            ControlTemplate{loesung, K::Edit, "", 98, 102, 94, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung")},
        },
        Auswertung({.rahmen = {384, 25, 94, 65},
                    .beschriftungen = {{393, 36}, {446, 36}, {390, 63}},
                    .zaehler = {{393, 49}, {445, 49}, {391, 73}},
                    .reihenfolge = Reihenfolge::Zeilenweise}));
}
constexpr auto bruchteilElemente = BruchteilElemente();

// The dialog has two states, and the template describes the first: "Berechnen" can be used and
// "Nächste Aufgabe" is hidden. CTextaufgaben::Sperren switches between them, showing the second
// button 5 units below the first, which ends at 103 + 14 = 117.
constexpr auto TextaufgabenElemente() {
    using namespace textaufgaben::felder;
    // The verdict is 89 units wide, against 36 in the other layouts, because CTextaufgaben sets a
    // longer falschText that leads into the solution beside it. The solution's bars again start
    // ten units left of their numerators, 259 for 269 and 332 for 342. Its denominators end at 116
    // + 14 = 130, and the panel begins right below at 131, so the solution row cannot move down
    // without the panel.
    return Zeilen(
        std::array{
            ControlTemplate{idOk, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 469, 210, 50,
                            14, Hidden},
            ControlTemplate{idCancel, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 211, 210, 102,
                            14},
            ControlTemplate{uebung::kopfzeile, K::Edit, "", 7, 7, 512, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Aufgabenstellung")},
            ControlTemplate{einleitung, K::Edit, "", 7, 38, 192, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Einleitung")},
            ControlTemplate{ersterZaehler, K::Edit, "", 210, 23, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Erster Zähler")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 204, 41,
                            50, 5, None, kurz},
            ControlTemplate{ersterNenner, K::Edit, "", 210, 49, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Erster Nenner")},
            ControlTemplate{und, K::Edit, "", 258, 39, 23, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "und")},
            ControlTemplate{zweiterZaehler, K::Edit, "", 292, 22, 35, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zweiter Zähler")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 286, 41,
                            50, 5, None, kurz},
            ControlTemplate{zweiterNenner, K::Edit, "", 292, 49, 35, 13, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zweiter Nenner")},
            ControlTemplate{punkt, K::Edit, "", 336, 39, 9, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Punkt")},
            ControlTemplate{anweisung, K::Edit, "", 7, 69, 512, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Anweisung")},
            ControlTemplate{gleichheitszeichen, K::Edit, "", 7, 106, 23, 14, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Gleichheitszeichen")},
            ControlTemplate{zaehler, K::Edit, "", 40, 84, 40, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Zähler")},
            ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 35, 108,
                            50, 5, None, lang},
            ControlTemplate{nenner, K::Edit, "", 40, 117, 40, 20, Antwort, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nenner")},
            ControlTemplate{uebung::berechnen, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Berechnen"), 94, 103, 50, 14,
                            DefaultButton},
            ControlTemplate{naechsteAufgabe, K::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Nächste Aufgabe"), 94, 122, 66, 14,
                            Hidden},
            ControlTemplate{uebung::ergebniszeile, K::Edit, "", 162, 106, 89, 15, Rechts, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bewertung")},
            ControlTemplate{loesungUngekuerzterZaehler, K::Edit, "", 269, 92, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ungekürzter Zähler")},
            ControlTemplate{loesungsbruchstrichUngekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 259, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungUngekuerzterNenner, K::Edit, "", 269, 116, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ungekürzter Nenner")},
            ControlTemplate{loesungGleichheitszeichen, K::Edit, "", 314, 105, 18, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: Gleichheitszeichen")},
            ControlTemplate{loesungGekuerzterZaehler, K::Edit, "", 342, 92, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Zähler")},
            ControlTemplate{loesungsbruchstrichGekuerzt, K::Picture,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bruchstrich"), 332, 106, 50, 5, Hidden,
                            kurz},
            ControlTemplate{loesungGekuerzterNenner, K::Edit, "", 342, 116, 30, 14, Mitte, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: gekürzter Nenner")},
            ControlTemplate{loesungGanzeZahl, K::Edit, "", 385, 105, 47, 14, Anzeige, 0,
                            QT_TRANSLATE_NOOP("Vorlagen", "Lösung: ganze Zahl")},
        },
        Auswertung({.rahmen = {403, 131, 97, 70},
                    .beschriftungen = {{413, 146}, {467, 146}, {411, 172}},
                    .zaehler = {{413, 159}, {465, 159}, {411, 183}},
                    .nummern = Punktefelder,
                    .reihenfolge = Reihenfolge::Zeilenweise}));
}
constexpr auto textaufgabenElemente = TextaufgabenElemente();

} // namespace

// Number, title, width, height, window style and controls. The contents keep 7 units from the
// right and bottom edges: the header line ends at 331 of 338 and the buttons at 156 + 14 = 170 of
// 177. A const object at namespace scope is local to its file unless it was declared extern
// before, so the dialogs can use these templates only through the declarations in the header.
const DialogTemplate kuerzen{129,          QT_TRANSLATE_NOOP("Vorlagen", "Kürzen von Brüchen"),
                             338,          177,
                             window::None, kuerzenElemente};
// Has the same size as kuerzen and kehrbruch, on which the shared schmaleAuswertung depends: its
// box ends at 229 + 94 = 323.
const DialogTemplate erweitern{150,          QT_TRANSLATE_NOOP("Vorlagen", "Erweitern von Brüchen"),
                               338,          177,
                               window::None, erweiternElemente};
const DialogTemplate kehrbruch{130,          QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch bilden"),
                               338,          177,
                               window::None, kehrbruchElemente};
// Larger than the layouts with one fraction, with the same margin of 7: the header line ends at
// 445 of 452 and the buttons at 188 + 14 = 202 of 209.
const DialogTemplate grund1{
    131,          QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten bei Brüchen mit gleichem Nenner"),
    452,          209,
    window::None, grund1Elemente};
// Has to keep the size of grund1, since both take their rows, and with them the edges, from
// GrundElemente.
const DialogTemplate grund2{
    132,
    QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten bei Brüchen mit unterschiedlichen Nennern"),
    452,
    209,
    window::None,
    grund2Elemente};
// As high as the narrow dialogs but wider, for the question in front of the fraction; the header
// line ends at 485 of 492.
const DialogTemplate bruchteil{151,          QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung"),
                               492,          177,
                               window::None, bruchteilElemente};
// The largest of the templates: the sentence with the instruction takes the full line from 7 to
// 519 of 526, and the panel stands below the solution instead of beside the task. It ends at 131 +
// 70 = 201, above the buttons at 210.
const DialogTemplate textaufgaben{
    148,          QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben zum Bruchrechnen"),
    526,          231,
    window::None, textaufgabenElemente};

} // namespace quorimo::uebungsvorlagen
