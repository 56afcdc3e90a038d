// Templates of the evaluation, the rules, the operating hints and the About box.
#include "screens/bildschirmvorlagen.h"

#include "report/bericht.h"
#include "screens/adressen.h"
#include "version.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace quorimo::bildschirmvorlagen {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

namespace {

// Evaluation. Its labels are the report's (report/bericht.h): one text for
// both. A value field holds four digits in the dialog's font; a larger
// count is shown smaller rather than cut (CAuswertung::WertAnzeigen).
constexpr ControlTemplate Wert(int id, int x, int y, std::string_view name) {
    // The text is empty because the number is only set at run time, by CAuswertung::WertAnzeigen
    // through the id. An id changed here has to change in artFelder or summeFelder too. The field
    // is 14 high, so at y 67 it ends at 81, inside its group box, which ends at 85.
    return {id, K::Edit, "", x, y, 20, 14, ReadOnly | Centre | FitText, 0, name};
}
// Needs no id because the caption never changes. It is 22 wide over a field of 20 and is placed
// one unit further left, so it overhangs by one on each side: 15 to 37 over 16 to 36.
constexpr ControlTemplate Richtig(int x, int y) {
    return {noId, K::Label, berichtstexte::spalteRichtig, x, y, 22, 8};
}
// Starts level with its field or one unit left of it, as 71 over 71 or 236 over 237. With a width
// of 21 it ends within one unit of the field's right edge.
constexpr ControlTemplate Falsch(int x, int y) {
    return {noId, K::Label, berichtstexte::spalteFalsch, x, y, 21, 8};
}
// The widest of the three captions, so it starts two or three units left of its field: 125 to 150
// over 127 to 147. That still leaves room before the frame, which ends at 161 in the first column.
constexpr ControlTemplate Gesamt(int x, int y) {
    return {noId, K::Label, berichtstexte::spalteGesamt, x, y, 25, 8};
}
// `name` where the title reads badly aloud ("/" is said as "Schrägstrich").
constexpr ControlTemplate Gruppe(std::string_view text, int x, int y, std::uint32_t styles = None,
                                 std::string_view name = {}) {
    // The fixed size sets the grid: columns at x 7, 173 and 339 are 166 apart, which leaves 12
    // between frames of 154. The last one ends at 493, 7 short of the dialog's width of 500. A
    // wider frame would need new column positions and a wider dialog.
    return {noId, K::GroupBox, text, x, y, 154, 44, styles, 0, name};
}

// The ids follow a pattern across the eight groups. For group i, counted from 0, the right answers
// are in 1028 + i, the wrong ones in 1042 + 2i and the sum in 1043 + 2i: the total, i = 7, has
// 1035, 1056 and 1057. The same i picks the title from berichtstexte::zeilen, so reordering those
// texts would put a wrong title over the numbers. The bottom row has no group in its middle
// column; the reset button (y 165 to 179) and the way back (184 to 198) stand there, the latter
// ending level with the left frame.
constexpr std::array auswertungElemente{
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 202,
                    184, 94, 14, DefaultButton | TabStop},

    Wert(1028, 16, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen richtig")),
    Wert(1042, 71, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen falsch")),
    Wert(1043, 127, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen gesamt")),
    Richtig(15, 54),
    Falsch(71, 54),
    Gesamt(125, 54),
    Gruppe(berichtstexte::zeilen[0], 7, 41),

    Wert(1029, 182, 67, QT_TRANSLATE_NOOP("Vorlagen", "Erweitern richtig")),
    Wert(1044, 237, 68, QT_TRANSLATE_NOOP("Vorlagen", "Erweitern falsch")),
    Wert(1045, 293, 68, QT_TRANSLATE_NOOP("Vorlagen", "Erweitern gesamt")),
    Richtig(181, 54),
    Falsch(236, 54),
    Gesamt(290, 54),
    Gruppe(berichtstexte::zeilen[1], 173, 41),

    Wert(1030, 348, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch richtig")),
    Wert(1046, 403, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch falsch")),
    Wert(1047, 459, 67, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch gesamt")),
    Richtig(347, 54),
    Falsch(403, 54),
    Gesamt(457, 54),
    Gruppe(berichtstexte::zeilen[2], 339, 41),

    Wert(1031, 16, 124, QT_TRANSLATE_NOOP("Vorlagen", "Gleiche Nenner richtig")),
    Wert(1048, 71, 125, QT_TRANSLATE_NOOP("Vorlagen", "Gleiche Nenner falsch")),
    Wert(1049, 127, 125, QT_TRANSLATE_NOOP("Vorlagen", "Gleiche Nenner gesamt")),
    Richtig(15, 112),
    Falsch(71, 112),
    Gesamt(125, 112),
    Gruppe(berichtstexte::zeilen[3], 7, 98, None,
           QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten mit gleichem Nenner")),

    Wert(1032, 182, 124, QT_TRANSLATE_NOOP("Vorlagen", "Verschiedene Nenner richtig")),
    Wert(1050, 237, 125, QT_TRANSLATE_NOOP("Vorlagen", "Verschiedene Nenner falsch")),
    Wert(1051, 293, 125, QT_TRANSLATE_NOOP("Vorlagen", "Verschiedene Nenner gesamt")),
    Richtig(181, 112),
    Falsch(237, 112),
    Gesamt(291, 112),
    Gruppe(berichtstexte::zeilen[4], 173, 98, None,
           QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten mit verschiedenen Nennern")),

    Wert(1033, 348, 124, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung richtig")),
    Wert(1052, 403, 125, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung falsch")),
    Wert(1053, 459, 125, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung gesamt")),
    Richtig(347, 112),
    Falsch(403, 112),
    Gesamt(457, 112),
    Gruppe(berichtstexte::zeilen[5], 339, 98),

    Wert(1034, 16, 180, QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben richtig")),
    Wert(1054, 71, 181, QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben falsch")),
    Wert(1055, 127, 181, QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben gesamt")),
    Richtig(15, 168),
    Falsch(71, 168),
    Gesamt(125, 168),
    Gruppe(berichtstexte::zeilen[6], 7, 154),

    Wert(1035, 348, 179, QT_TRANSLATE_NOOP("Vorlagen", "Gesamtauswertung richtig")),
    Wert(1056, 403, 180, QT_TRANSLATE_NOOP("Vorlagen", "Gesamtauswertung falsch")),
    Wert(1057, 459, 180, QT_TRANSLATE_NOOP("Vorlagen", "Gesamtauswertung gesamt")),
    Richtig(347, 167),
    Falsch(403, 167),
    Gesamt(457, 167),
    Gruppe(berichtstexte::zeilen[7], 339, 153, RaisedEdge,
           QT_TRANSLATE_NOOP("Vorlagen", "Gesamtauswertung")),

    // A tab stop, so that the reset is reachable without a mouse.
    ControlTemplate{1058, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Auswertung rücksetzen"),
                    203, 165, 94, 14, TabStop},
    ControlTemplate{1024, K::Edit, "", 7, 7, 486, 22, ReadOnly | Centre | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Überschrift")},
};

// Rules menu: the page buttons stand in page order, 1032, 1037, 1034, 1035, 1036,
// and Tab goes down them as they stand.
constexpr std::array regelnElemente{
    ControlTemplate{1, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 203, 7, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 85,
                    181, 90, 14, DefaultButton | TabStop},
    ControlTemplate{1032, K::PushButton,
                    QT_TRANSLATE_NOOP("Vorlagen", "Grundlagen des Bruchrechnens"), 55, 42, 150, 14,
                    TabStop},
    ControlTemplate{1034, K::PushButton,
                    QT_TRANSLATE_NOOP("Vorlagen", "Addition und Subtraktion von Brüchen"), 55, 86,
                    150, 14, TabStop},
    ControlTemplate{1035, K::PushButton,
                    QT_TRANSLATE_NOOP("Vorlagen", "Multiplikation von Brüchen"), 55, 108, 150, 14,
                    TabStop},
    ControlTemplate{1036, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Division von Brüchen"), 55,
                    130, 150, 14, TabStop},
    ControlTemplate{
        1037, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen / Erweitern von Brüchen"), 55,
        64, 150, 14, TabStop, 0, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen und Erweitern von Brüchen")},
};

// Rule page: the page's picture is drawn above the controls when it opens.
constexpr std::array regelnDetailElemente{
    ControlTemplate{1, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 199, 7, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zu den Rechenregeln"),
                    78, 297, 100, 14, DefaultButton | TabStop},
};

// The four hint lines where they always stood, the fifth (F1 and F2) below
// them: the dialog grows by that row, and its button moves down with it.
constexpr std::array hinweisElemente{
    ControlTemplate{1024, K::Edit, "", 7, 7, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Überschrift")},
    ControlTemplate{1028, K::Edit, "", 7, 37, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Hinweis 1")},
    ControlTemplate{1029, K::Edit, "", 7, 55, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Hinweis 2")},
    ControlTemplate{1030, K::Edit, "", 7, 73, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Hinweis 3")},
    ControlTemplate{1031, K::Edit, "", 7, 91, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Hinweis 4")},
    ControlTemplate{1032, K::Edit, "", 7, 109, 467, 14, ReadOnly | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Hinweis 5")},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 196,
                    139, 88, 14, TabStop},
};

// Worksheet: which exercise, how many tasks, the sheet's number, the key; then
// print it or save it. Its numbers are CArbeitsblatt's.
constexpr std::array arbeitsblattElemente{
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Übung:"), 7, 9, 70, 8},
    ControlTemplate{3001, K::ComboBox, "", 80, 7, 170, 14, TabStop, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Übung")},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Aufgaben:"), 7, 27, 70, 8},
    ControlTemplate{3002, K::ComboBox, "", 80, 25, 40, 14, TabStop, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Aufgaben")},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Nummer des Blatts:"), 7, 45, 70,
                    8},
    ControlTemplate{3003, K::Edit, "", 80, 43, 40, 14, Border | TabStop | Digits, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Nummer des Blatts")},
    ControlTemplate{3005, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "&Neue Nummer"), 126, 43, 60,
                    14, TabStop},
    ControlTemplate{noId, K::Label,
                    QT_TRANSLATE_NOOP("Vorlagen", "Dieselbe Nummer gibt wieder dasselbe Blatt."),
                    80, 60, 170, 8},
    ControlTemplate{3004, K::CheckBox, QT_TRANSLATE_NOOP("Vorlagen", "Mit &Lösungsseite"), 80, 74,
                    170, 12, TabStop},
    ControlTemplate{3010, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "&Drucken…"), 7, 98, 76, 16,
                    TabStop | DefaultButton},
    ControlTemplate{3011, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Als &PDF speichern…"), 88,
                    98, 80, 16, TabStop},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 173,
                    98, 80, 16, TabStop},
};

// About box. The two link buttons show the addresses they open.
constexpr std::array infoElemente{
    ControlTemplate{noId, K::Icon, QT_TRANSLATE_NOOP("Vorlagen", "Programmsymbol"), 15, 26, 20, 20},
    ControlTemplate{noId, K::Label, produktUndVersion, 40, 26, 119, 8, NoPrefix},
    ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Logo"), 204, 23, 47, 44, None,
                    140},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Feedback bitte an:"), 263, 22,
                    61, 8},
    ControlTemplate{1032, K::PushButton, feedbackAdresse, 261, 31, 127, 14, TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Homepage:"), 263, 48, 38, 8},
    ControlTemplate{1065, K::PushButton, homepage, 261, 57, 127, 14, TabStop},
    ControlTemplate{1, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Zurück zum Hauptmenü"), 336,
                    136, 52, 23, DefaultButton | TabStop | Multiline},
};

} // namespace

// QT_TRANSLATE_NOOP leaves the German text as it is and only marks it for the translation tools,
// so the lookup at run time has to use the same context, "Vorlagen". The product line and the two
// addresses are unmarked and stay the same in every language. The link buttons and the way back
// share the right edge 388, 7 short of the width. The way back has id 1 here, not 2 as in the
// other dialogs.
const DialogTemplate info{
    100, QT_TRANSLATE_NOOP("Vorlagen", "Info über Quorimo"), 395, 166, window::None, infoElemente};

// TabsInReadingOrder matters here because the array is not in screen order: 1037 is listed last
// but stands second, at y 64, and the way back is listed second but stands at the bottom. The five
// page buttons are 22 apart, from 42 to 130, and centred: 55 on either side of 150 makes the width
// of 260.
const DialogTemplate regeln{141,
                            QT_TRANSLATE_NOOP("Vorlagen", "Rechenregeln für das Bruchrechnen"),
                            260,
                            202,
                            window::TabsInReadingOrder,
                            regelnElemente};

// The button back is the only tab stop, so no tab order has to be set. The OK button at the top is
// hidden, which leaves the space above y 297 to the picture. A taller picture needs both a lower
// button and a greater height here: the button ends at 311, 7 above the edge.
const DialogTemplate regelnDetail{142,          QT_TRANSLATE_NOOP("Vorlagen", "Rechenregeln"),
                                  256,          318,
                                  window::None, regelnDetailElemente};

// CAuswertung hands this template to its base class. The heading, 486 wide from x 7, spans the
// same 7 to 493 as the three columns of groups below it. The title is the same source text in the
// same context as the spoken name of the total's group, so one translation serves both.
const DialogTemplate auswertung{149,          QT_TRANSLATE_NOOP("Vorlagen", "Gesamtauswertung"),
                                500,          225,
                                window::None, auswertungElemente};

// Height and rows belong together: the hints stand 18 apart, from y 37 to 109, and the button at
// 139 ends 7 above the lower edge. A sixth hint at 127 would move the button to 157 and raise the
// height to 178. The heading and hint fields are empty here and have to be filled by id when the
// dialog opens.
const DialogTemplate hinweis{155,          QT_TRANSLATE_NOOP("Vorlagen", "Hinweise zur Bedienung"),
                             481,          160,
                             window::None, hinweisElemente};

// The controls are already listed in reading order, the button 3005 before the check box 3004
// because it stands higher, so list and tab order agree. Drucken is the default button, which
// Enter presses. The access keys N, L, D and P differ from each other, and a new control or a
// translation has to keep them distinct. The three buttons of the bottom row fill the width
// exactly: 7 to 83, 88 to 168 and 173 to 253, with 7 left at the right, so a longer caption needs
// a wider dialog.
const DialogTemplate arbeitsblatt{160,
                                  QT_TRANSLATE_NOOP("Vorlagen", "Arbeitsblatt drucken"),
                                  260,
                                  121,
                                  window::TabsInReadingOrder,
                                  arbeitsblattElemente};

} // namespace quorimo::bildschirmvorlagen
