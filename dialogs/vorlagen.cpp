/*
 * Lays out seven dialogs for practising fractions as constant tables: reducing, expanding,
 * reciprocals, the four operations (two dialogs), a fraction of a quantity, and word problems.
 * Each table of controls is built at compile time, and each dialog at the end joins one table to a
 * number, a caption and a size. There is no behaviour here: the styles settle how a dialog looks
 * when it opens, with the answer fields ready for input and the solution row still empty. Ids are
 * reused between tables with other meanings, so an id says something only together with its
 * dialog. Positions are absolute, so moving one control means checking its neighbours by hand.
 */
#include "dialogs/vorlagen.h"

#include <array>

namespace quorimo::vorlagen {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

namespace {

// Read-only displays have no border and no tab stop; answer fields have both.
constexpr std::uint32_t Anzeige = ReadOnly;
// For the numbers of a fraction, so that short and long ones both sit in the middle of the bar. A
// bar at x 47, 50 wide, has its middle at 72; the fields at x 56, 30 wide, have theirs at 71.
constexpr std::uint32_t Mitte = ReadOnly | Centre;
// For text that leads up to what stands on its right. In the reciprocal dialog the whole number
// ends at 9 + 21 = 30 and the bar starts at 33, so the two read as one mixed number.
constexpr std::uint32_t Rechts = ReadOnly | Right;
// The one style of the four without ReadOnly: it marks the fields the user types in. Giving it to
// a display would open that display to input and add it to the tab order.
constexpr std::uint32_t Antwort = Centre | Border | Digits | TabStop;

// Fraction bar 130 (short) and 131 (long).
constexpr int kurz = 130;
// The picture number does not fix the width of the control: this one is 59 wide when reducing and
// expanding, but 50 in the other tables that use it. The numbers 130 and 131 also occur as dialog
// numbers below; those stand in another field.
constexpr int lang = 131;

// The element count is deduced, so an entry can be added without changing a size, but each entry
// must be a ControlTemplate. Bars of the task are visible at once and have no id; bars of the
// solution have an id and start Hidden, since an empty edit shows no number while a bar would show
// with nothing around it. The solution row fits closely: bar 47 to 97, equals sign 98 to 116, bar
// 116 to 166, whole number from 169. It starts at y 91, just below the task's box, which ends at
// 25 + 65 = 90.
constexpr std::array kuerzenElemente{
    ControlTemplate{1, K::PushButton, "OK", 281, 156, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 126, 156, 84, 14},
    ControlTemplate{1009, K::Edit, "", 21, 41, 35, 14, Mitte, 0, "Zähler der Aufgabe"},
    ControlTemplate{1010, K::Edit, "", 21, 67, 35, 13, Mitte, 0, "Nenner der Aufgabe"},
    ControlTemplate{1011, K::Edit, "", 65, 54, 18, 14, Anzeige, 0, "Gleichheitszeichen"},
    ControlTemplate{1012, K::Edit, "", 84, 133, 247, 14, Anzeige, 0, "Lösung: Kürzungsfaktoren"},
    ControlTemplate{1013, K::Edit, "", 7, 101, 36, 15, Rechts, 0, "Bewertung"},
    ControlTemplate{1014, K::Edit, "", 125, 91, 30, 14, Mitte, 0, "Lösung: gekürzter Zähler"},
    ControlTemplate{1015, K::Edit, "", 125, 115, 30, 14, Mitte, 0, "Lösung: gekürzter Nenner"},
    ControlTemplate{1016, K::Edit, "", 101, 35, 30, 20, Antwort, 0, "Zähler"},
    ControlTemplate{1017, K::Edit, "", 100, 67, 30, 20, Antwort, 0, "Nenner"},
    ControlTemplate{1018, K::PushButton, "Berechnen", 159, 57, 50, 14, DefaultButton},
    ControlTemplate{1019, K::Edit, "", 56, 91, 30, 14, Mitte, 0, "Lösung: Zähler der Aufgabe"},
    ControlTemplate{1020, K::Edit, "", 56, 115, 30, 14, Mitte, 0, "Lösung: Nenner der Aufgabe"},
    ControlTemplate{1021, K::Edit, "", 98, 102, 18, 14, Anzeige, 0, "Lösung: Gleichheitszeichen"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 16, 59, 50, 6, None, kurz},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 90, 59, 59, 5, None, lang},
    ControlTemplate{1022, K::Picture, "Bruchstrich", 47, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1023, K::Picture, "Bruchstrich", 116, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1024, K::Edit, "", 7, 7, 324, 14, Anzeige, 0, "Aufgabenstellung"},
    ControlTemplate{noId, K::GroupBox, "Aufgabe", 7, 25, 209, 65},
    ControlTemplate{1025, K::Edit, "", 238, 49, 23, 12, Mitte, 0, "Richtige Antworten"},
    ControlTemplate{1026, K::Edit, "", 290, 49, 23, 12, Mitte, 0, "Falsche Antworten"},
    ControlTemplate{1027, K::Edit, "", 236, 73, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
    ControlTemplate{noId, K::GroupBox, "Auswertung", 229, 25, 94, 65},
    ControlTemplate{noId, K::Label, "Richtig", 238, 36, 22, 8},
    ControlTemplate{noId, K::Label, "Falsch", 291, 36, 21, 8},
    ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 235, 63, 80, 8},
    ControlTemplate{1028, K::Edit, "", 169, 102, 47, 14, Anzeige, 0, "Lösung: ganze Zahl"},
};

// Close to the table for reducing, but not a copy. The answer fields are 42 wide instead of 30,
// and there is no field 1028 for a whole number. Its place in the row goes to 1012, which starts
// at 172 and ends at 172 + 159 = 331, level with the right edge of the line at the top; when
// reducing, 1012 has a line of its own at y 133.
constexpr std::array erweiternElemente{
    ControlTemplate{1, K::PushButton, "OK", 281, 156, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 126, 156, 84, 14},
    ControlTemplate{1009, K::Edit, "", 21, 41, 35, 14, Mitte, 0, "Zähler der Aufgabe"},
    ControlTemplate{1010, K::Edit, "", 21, 67, 35, 13, Mitte, 0, "Nenner der Aufgabe"},
    ControlTemplate{1011, K::Edit, "", 65, 54, 18, 14, Anzeige, 0, "Gleichheitszeichen"},
    ControlTemplate{1012, K::Edit, "", 172, 102, 159, 14, Anzeige, 0, "Lösung: Erweiterungsfaktor"},
    ControlTemplate{1013, K::Edit, "", 7, 101, 36, 15, Rechts, 0, "Bewertung"},
    ControlTemplate{1014, K::Edit, "", 125, 91, 30, 14, Mitte, 0, "Lösung: erweiterter Zähler"},
    ControlTemplate{1015, K::Edit, "", 125, 115, 30, 14, Mitte, 0, "Lösung: erweiterter Nenner"},
    ControlTemplate{1016, K::Edit, "", 95, 35, 42, 20, Antwort, 0, "Zähler"},
    ControlTemplate{1017, K::Edit, "", 95, 67, 42, 20, Antwort, 0, "Nenner"},
    ControlTemplate{1018, K::PushButton, "Berechnen", 159, 57, 50, 14, DefaultButton},
    ControlTemplate{1019, K::Edit, "", 56, 91, 30, 14, Mitte, 0, "Lösung: Zähler der Aufgabe"},
    ControlTemplate{1020, K::Edit, "", 56, 115, 30, 14, Mitte, 0, "Lösung: Nenner der Aufgabe"},
    ControlTemplate{1021, K::Edit, "", 98, 102, 18, 14, Anzeige, 0, "Lösung: Gleichheitszeichen"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 16, 59, 50, 6, None, kurz},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 91, 59, 59, 5, None, lang},
    ControlTemplate{1022, K::Picture, "Bruchstrich", 47, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1023, K::Picture, "Bruchstrich", 116, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1024, K::Edit, "", 7, 7, 324, 14, Anzeige, 0, "Aufgabenstellung"},
    ControlTemplate{noId, K::GroupBox, "Aufgabe", 7, 25, 209, 65},
    ControlTemplate{1025, K::Edit, "", 238, 49, 23, 12, Mitte, 0, "Richtige Antworten"},
    ControlTemplate{1026, K::Edit, "", 290, 49, 23, 12, Mitte, 0, "Falsche Antworten"},
    ControlTemplate{1027, K::Edit, "", 236, 73, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
    ControlTemplate{noId, K::GroupBox, "Auswertung", 229, 25, 94, 65},
    ControlTemplate{noId, K::Label, "Richtig", 238, 36, 22, 8},
    ControlTemplate{noId, K::Label, "Falsch", 291, 36, 21, 8},
    ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 235, 63, 80, 8},
};

// The task can be a mixed number, so its fraction stands 18 further right than when reducing (39
// instead of 21) to leave room for the whole number 1029. The solution has three fractions: the
// improper one, its reciprocal after an arrow, and the reduced one after an equals sign. For 1 3/6
// that is 9/6, then 6/9, then 2/3. Field 1028 follows at x 246 for a result that is a whole
// number, as 1/2 gives 2/1 = 2. Here 1021 is the arrow and 1037 the equals sign.
constexpr std::array kehrbruchElemente{
    ControlTemplate{1, K::PushButton, "OK", 281, 156, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 126, 156, 84, 14},
    ControlTemplate{1009, K::Edit, "", 39, 41, 35, 14, Mitte, 0, "Zähler der Aufgabe"},
    ControlTemplate{1010, K::Edit, "", 39, 67, 35, 13, Mitte, 0, "Nenner der Aufgabe"},
    ControlTemplate{1011, K::Edit, "", 81, 54, 24, 14, Anzeige, 0, "Pfeil"},
    ControlTemplate{1013, K::Edit, "", 7, 101, 36, 15, Rechts, 0, "Bewertung"},
    ControlTemplate{1014, K::Edit, "", 125, 91, 30, 14, Mitte, 0, "Lösung: Zähler des Kehrbruchs"},
    ControlTemplate{1015, K::Edit, "", 125, 115, 30, 14, Mitte, 0, "Lösung: Nenner des Kehrbruchs"},
    ControlTemplate{1016, K::Edit, "", 112, 35, 42, 20, Antwort, 0, "Zähler"},
    ControlTemplate{1017, K::Edit, "", 112, 67, 42, 20, Antwort, 0, "Nenner"},
    ControlTemplate{1018, K::PushButton, "Berechnen", 173, 57, 50, 14, DefaultButton},
    ControlTemplate{1019, K::Edit, "", 56, 91, 30, 14, Mitte, 0, "Lösung: unechter Zähler"},
    ControlTemplate{1020, K::Edit, "", 56, 115, 30, 14, Mitte, 0, "Lösung: Nenner der Aufgabe"},
    ControlTemplate{1021, K::Edit, "", 98, 102, 18, 14, Anzeige, 0, "Lösung: Pfeil"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 33, 59, 50, 5, None, kurz},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 108, 59, 50, 5, None, lang},
    ControlTemplate{1022, K::Picture, "Bruchstrich", 47, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1023, K::Picture, "Bruchstrich", 116, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1024, K::Edit, "", 7, 7, 324, 14, Anzeige, 0, "Aufgabenstellung"},
    ControlTemplate{noId, K::GroupBox, "Aufgabe", 7, 25, 219, 65},
    ControlTemplate{1025, K::Edit, "", 238, 49, 23, 12, Mitte, 0, "Richtige Antworten"},
    ControlTemplate{1026, K::Edit, "", 290, 49, 23, 12, Mitte, 0, "Falsche Antworten"},
    ControlTemplate{1027, K::Edit, "", 236, 73, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
    ControlTemplate{noId, K::GroupBox, "Auswertung", 229, 25, 94, 65},
    ControlTemplate{noId, K::Label, "Richtig", 238, 36, 22, 8},
    ControlTemplate{noId, K::Label, "Falsch", 291, 36, 21, 8},
    ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 235, 63, 80, 8},
    ControlTemplate{1029, K::Edit, "", 9, 52, 21, 23, Rechts, 0, "Ganze Zahl der Aufgabe"},
    ControlTemplate{1035, K::Edit, "", 201, 91, 30, 14, Mitte, 0, "Lösung: gekürzter Zähler"},
    ControlTemplate{1036, K::Edit, "", 201, 115, 30, 14, Mitte, 0, "Lösung: gekürzter Nenner"},
    ControlTemplate{1037, K::Edit, "", 174, 102, 18, 14, Anzeige, 0, "Lösung: Gleichheitszeichen"},
    ControlTemplate{1033, K::Picture, "Bruchstrich", 192, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1028, K::Edit, "", 246, 102, 47, 14, Anzeige, 0, "Lösung: ganze Zahl"},
};

// The two four-operations templates differ in the caption and in where a few
// controls of the solution row sit.
struct Loesungsreihe {
    // Each name ends in the coordinate it holds; the other coordinate is fixed in GrundElemente.
    // gekuerzt1035x places both 1035 and 1036, so that numerator and denominator stay in line. The
    // values are given by position and are all int, so two swapped numbers still compile and only
    // show as a misplaced control.
    int gleich1021y, zeichen1034y, gekuerzt1035x, gleich1037x, gleich1037y, bruch1038x, ganz1039y;
};

// Builds the table for both dialogs, so a change to an entry here reaches the two of them. Only
// the seven values in `r` may differ; the ids and their order stay the same, and code that fills
// one dialog by id fits the other. The task reads from left to right: first fraction, operator
// 1030, second fraction 1028 and 1029, equals sign, answer. Note that 1028 and 1029 are part of
// the task here, while 1028 is the whole number of the solution when reducing; that one is 1039
// here.
constexpr auto GrundElemente(Loesungsreihe r) {
    return std::array{
        ControlTemplate{1, K::PushButton, "OK", 395, 188, 50, 14, Hidden},
        ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 183, 188, 84, 14},
        ControlTemplate{1009, K::Edit, "", 23, 41, 35, 14, Mitte, 0, "Erster Zähler"},
        ControlTemplate{1010, K::Edit, "", 23, 67, 35, 13, Mitte, 0, "Erster Nenner"},
        ControlTemplate{1011, K::Edit, "", 153, 55, 18, 14, Anzeige, 0, "Gleichheitszeichen"},
        ControlTemplate{1013, K::Edit, "", 7, 110, 36, 15, Rechts, 0, "Bewertung"},
        ControlTemplate{1014, K::Edit, "", 219, 101, 30, 14, Mitte, 0,
                        "Lösung: ungekürzter Zähler"},
        ControlTemplate{1015, K::Edit, "", 219, 125, 30, 14, Mitte, 0,
                        "Lösung: ungekürzter Nenner"},
        ControlTemplate{1016, K::Edit, "", 182, 36, 40, 20, Antwort, 0, "Zähler"},
        ControlTemplate{1017, K::Edit, "", 182, 68, 40, 20, Antwort, 0, "Nenner"},
        ControlTemplate{1018, K::PushButton, "Berechnen", 247, 58, 50, 14, DefaultButton},
        ControlTemplate{1019, K::Edit, "", 60, 101, 30, 14, Mitte, 0, "Lösung: erster Zähler"},
        ControlTemplate{1020, K::Edit, "", 60, 125, 30, 14, Mitte, 0, "Lösung: erster Nenner"},
        ControlTemplate{1021, K::Edit, "", 192, r.gleich1021y, 18, 14, Anzeige, 0,
                        "Lösung: Gleichheitszeichen"},
        ControlTemplate{noId, K::Picture, "Bruchstrich", 17, 59, 50, 5, None, kurz},
        ControlTemplate{noId, K::Picture, "Bruchstrich", 177, 60, 50, 5, None, lang},
        ControlTemplate{1022, K::Picture, "Bruchstrich", 51, 116, 50, 5, Hidden, kurz},
        ControlTemplate{1023, K::Picture, "Bruchstrich", 209, 116, 50, 5, Hidden, kurz},
        ControlTemplate{1024, K::Edit, "", 7, 7, 438, 14, Anzeige, 0, "Aufgabenstellung"},
        ControlTemplate{noId, K::GroupBox, "Aufgabe", 7, 25, 331, 70},
        ControlTemplate{1025, K::Edit, "", 358, 53, 23, 12, Mitte, 0, "Richtige Antworten"},
        ControlTemplate{1026, K::Edit, "", 410, 53, 23, 12, Mitte, 0, "Falsche Antworten"},
        ControlTemplate{1027, K::Edit, "", 356, 77, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
        ControlTemplate{noId, K::GroupBox, "Auswertung", 348, 25, 97, 70},
        ControlTemplate{noId, K::Label, "Richtig", 358, 40, 22, 8},
        ControlTemplate{noId, K::Label, "Falsch", 411, 40, 21, 8},
        ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 355, 66, 80, 8},
        ControlTemplate{1028, K::Edit, "", 107, 42, 35, 14, Mitte, 0, "Zweiter Zähler"},
        ControlTemplate{1029, K::Edit, "", 107, 68, 35, 13, Mitte, 0, "Zweiter Nenner"},
        ControlTemplate{noId, K::Picture, "Bruchstrich", 101, 60, 50, 5, None, kurz},
        ControlTemplate{1030, K::Edit, "", 75, 55, 18, 14, Anzeige, 0, "Rechenzeichen"},
        ControlTemplate{1031, K::Edit, "", 146, 101, 30, 14, Mitte, 0, "Lösung: zweiter Zähler"},
        ControlTemplate{1032, K::Edit, "", 146, 125, 30, 14, Mitte, 0, "Lösung: zweiter Nenner"},
        ControlTemplate{1033, K::Picture, "Bruchstrich", 137, 116, 50, 5, Hidden, kurz},
        ControlTemplate{1034, K::Edit, "", 111, r.zeichen1034y, 18, 14, Anzeige, 0,
                        "Lösung: Rechenzeichen"},
        ControlTemplate{1035, K::Edit, "", r.gekuerzt1035x, 101, 30, 14, Mitte, 0,
                        "Lösung: gekürzter Zähler"},
        ControlTemplate{1036, K::Edit, "", r.gekuerzt1035x, 125, 30, 14, Mitte, 0,
                        "Lösung: gekürzter Nenner"},
        ControlTemplate{1037, K::Edit, "", r.gleich1037x, r.gleich1037y, 18, 14, Anzeige, 0,
                        "Lösung: Gleichheitszeichen"},
        ControlTemplate{1038, K::Picture, "Bruchstrich", r.bruch1038x, 116, 50, 5, Hidden, kurz},
        ControlTemplate{1039, K::Edit, "", 328, r.ganz1039y, 47, 14, Anzeige, 0,
                        "Lösung: ganze Zahl"},
    };
}

// Keep the bar 10 to the left of the reduced fraction: 285 - 10 = 275. The bar is 50 wide and the
// fields 30, so both then have their middle at 300.
constexpr auto grund1Elemente = GrundElemente({114, 112, 285, 261, 113, 275, 113});
// The reduced fraction sits 7 further right than in grund1, and its bar moves along: 292 - 10 =
// 282. The equals sign before it ends exactly there, at 264 + 18.
constexpr auto grund2Elemente = GrundElemente({112, 111, 292, 264, 112, 282, 112});

// The answer is one number, so the single field 1063 takes the place of 1016 and 1017, and no
// answer bar is needed: 3/4 of 20 is answered with 15. The solution repeats the fraction and
// leaves the rest to one text, 1062. Ids 1060 to 1063 occur in no other table. The score block is
// the one used when reducing, moved as a whole by 155: the box from 229 to 384, the counters from
// 238 to 393 and from 290 to 445.
constexpr std::array bruchteilElemente{
    ControlTemplate{1, K::PushButton, "OK", 435, 156, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 203, 156, 84, 14},
    ControlTemplate{1024, K::Edit, "", 7, 7, 478, 14, Anzeige, 0, "Aufgabenstellung"},
    ControlTemplate{noId, K::GroupBox, "Aufgabe", 7, 25, 369, 65},
    ControlTemplate{1060, K::Edit, "", 9, 52, 96, 23, Rechts, 0, "Frage"},
    ControlTemplate{1009, K::Edit, "", 113, 41, 35, 14, Mitte, 0, "Zähler der Aufgabe"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 107, 59, 50, 5, None, kurz},
    ControlTemplate{1010, K::Edit, "", 113, 67, 35, 13, Mitte, 0, "Nenner der Aufgabe"},
    ControlTemplate{1061, K::Edit, "", 155, 54, 78, 14, Anzeige, 0, "Menge"},
    ControlTemplate{1063, K::Edit, "", 239, 49, 42, 20, Antwort, 0, "Antwort"},
    ControlTemplate{1018, K::PushButton, "Berechnen", 291, 57, 50, 14, DefaultButton},
    ControlTemplate{1013, K::Edit, "", 7, 101, 36, 15, Rechts, 0, "Bewertung"},
    ControlTemplate{1019, K::Edit, "", 56, 91, 30, 14, Mitte, 0, "Lösung: Zähler der Aufgabe"},
    ControlTemplate{1022, K::Picture, "Bruchstrich", 47, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1020, K::Edit, "", 56, 115, 30, 14, Mitte, 0, "Lösung: Nenner der Aufgabe"},
    ControlTemplate{1062, K::Edit, "", 98, 102, 94, 14, Anzeige, 0, "Lösung"},
    ControlTemplate{noId, K::GroupBox, "Auswertung", 384, 25, 94, 65},
    ControlTemplate{noId, K::Label, "Richtig", 393, 36, 22, 8},
    ControlTemplate{noId, K::Label, "Falsch", 446, 36, 21, 8},
    ControlTemplate{1025, K::Edit, "", 393, 49, 23, 12, Mitte, 0, "Richtige Antworten"},
    ControlTemplate{1026, K::Edit, "", 445, 49, 23, 12, Mitte, 0, "Falsche Antworten"},
    ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 390, 63, 80, 8},
    ControlTemplate{1027, K::Edit, "", 391, 73, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
};

// The ids differ most from the other tables here. The score is in 1030 to 1032, because 1025 to
// 1027 hold pieces of the sentence, whose two fractions are 1038 over 1039 and 1019 over 1020. Bar
// 1022 belongs to the unreduced result and 1023 to the reduced one; in the four-operations tables
// 1023 is the unreduced one. The solution stands to the right of the answer and ends at y 116 + 14
// = 130, so the score box can start at 131. Button 1041 starts Hidden.
constexpr std::array textaufgabenElemente{
    ControlTemplate{1, K::PushButton, "OK", 469, 210, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 211, 210, 102, 14},
    ControlTemplate{1024, K::Edit, "", 7, 7, 512, 14, Anzeige, 0, "Aufgabenstellung"},
    ControlTemplate{1025, K::Edit, "", 7, 38, 192, 14, Anzeige | FitText, 0, "Einleitung"},
    ControlTemplate{1038, K::Edit, "", 210, 23, 35, 14, Mitte, 0, "Erster Zähler"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 204, 41, 50, 5, None, kurz},
    ControlTemplate{1039, K::Edit, "", 210, 49, 35, 13, Mitte, 0, "Erster Nenner"},
    ControlTemplate{1026, K::Edit, "", 258, 39, 23, 14, Anzeige, 0, "und"},
    ControlTemplate{1019, K::Edit, "", 292, 22, 35, 14, Mitte, 0, "Zweiter Zähler"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 286, 41, 50, 5, None, kurz},
    ControlTemplate{1020, K::Edit, "", 292, 49, 35, 13, Mitte, 0, "Zweiter Nenner"},
    ControlTemplate{1027, K::Edit, "", 336, 39, 9, 14, Anzeige, 0, "Punkt"},
    ControlTemplate{1028, K::Edit, "", 7, 69, 512, 14, Anzeige, 0, "Anweisung"},
    ControlTemplate{1029, K::Edit, "", 7, 106, 23, 14, Rechts, 0, "Gleichheitszeichen"},
    ControlTemplate{1016, K::Edit, "", 40, 84, 40, 20, Antwort, 0, "Zähler"},
    ControlTemplate{noId, K::Picture, "Bruchstrich", 35, 108, 50, 5, None, lang},
    ControlTemplate{1017, K::Edit, "", 40, 117, 40, 20, Antwort, 0, "Nenner"},
    ControlTemplate{1018, K::PushButton, "Berechnen", 94, 103, 50, 14, DefaultButton},
    ControlTemplate{1041, K::PushButton, "Nächste Aufgabe", 94, 122, 66, 14, Hidden},
    ControlTemplate{1013, K::Edit, "", 162, 106, 89, 15, Rechts, 0, "Bewertung"},
    ControlTemplate{1014, K::Edit, "", 269, 92, 30, 14, Mitte, 0, "Lösung: ungekürzter Zähler"},
    ControlTemplate{1022, K::Picture, "Bruchstrich", 259, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1015, K::Edit, "", 269, 116, 30, 14, Mitte, 0, "Lösung: ungekürzter Nenner"},
    ControlTemplate{1037, K::Edit, "", 314, 105, 18, 14, Anzeige, 0, "Lösung: Gleichheitszeichen"},
    ControlTemplate{1035, K::Edit, "", 342, 92, 30, 14, Mitte, 0, "Lösung: gekürzter Zähler"},
    ControlTemplate{1023, K::Picture, "Bruchstrich", 332, 106, 50, 5, Hidden, kurz},
    ControlTemplate{1036, K::Edit, "", 342, 116, 30, 14, Mitte, 0, "Lösung: gekürzter Nenner"},
    ControlTemplate{1040, K::Edit, "", 385, 105, 47, 14, Anzeige, 0, "Lösung: ganze Zahl"},
    ControlTemplate{noId, K::GroupBox, "Auswertung", 403, 131, 97, 70},
    ControlTemplate{noId, K::Label, "Richtig", 413, 146, 22, 8},
    ControlTemplate{noId, K::Label, "Falsch", 467, 146, 21, 8},
    ControlTemplate{1030, K::Edit, "", 413, 159, 23, 12, Mitte, 0, "Richtige Antworten"},
    ControlTemplate{1031, K::Edit, "", 465, 159, 23, 12, Mitte, 0, "Falsche Antworten"},
    ControlTemplate{noId, K::Label, "Prozentuale Auswertung", 411, 172, 80, 8},
    ControlTemplate{1032, K::Edit, "", 411, 183, 82, 14, Mitte, 0, "Prozentuale Auswertung"},
};

} // namespace

// The size follows from the controls plus a margin of 7: the widest line ends at 7 + 324 = 331,
// which gives 338, and the buttons end at 156 + 14 = 170, which gives 177. Moving the buttons or
// widening that line means changing the size too.
const DialogTemplate kuerzen{129, "Kürzen von Brüchen", 338, 177, window::None, kuerzenElemente};
const DialogTemplate erweitern{150,          "Erweitern von Brüchen", 338, 177,
                               window::None, erweiternElemente};
const DialogTemplate kehrbruch{130, "Kehrbruch bilden", 338, 177, window::None, kehrbruchElemente};
// Both four-operations dialogs need the larger size, as their task has two fractions: 7 + 438 + 7
// = 452 wide and 188 + 14 + 7 = 209 high.
const DialogTemplate grund1{131,          "Grundrechenarten bei Brüchen mit gleichem Nenner",
                            452,          209,
                            window::None, grund1Elemente};
const DialogTemplate grund2{
    132,          "Grundrechenarten bei Brüchen mit unterschiedlichen Nenner",
    452,          209,
    window::None, grund2Elemente};
// Wider than the dialog for reducing, at the same height, to make room for the question before the
// fraction and the quantity after it: 7 + 478 + 7 = 492.
const DialogTemplate bruchteil{151, "Bruchteilrechnung", 492, 177, window::None, bruchteilElemente};
// The largest of the seven, with the same margin: 7 + 512 + 7 = 526 wide and 210 + 14 + 7 = 231
// high.
const DialogTemplate textaufgaben{
    148, "Textaufgaben zum Bruchrechnen", 526, 231, window::None, textaufgabenElemente};

} // namespace quorimo::vorlagen
