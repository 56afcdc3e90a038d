// Templates of the evaluation, the rules, the operating hints and the About box.
#include "screens/bildschirmvorlagen.h"

#include "screens/adressen.h"
#include "version.h"

#include <array>
#include <string_view>

namespace quorimo::bildschirmvorlagen {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

namespace {

// Evaluation. A value field holds four digits in the dialog's font; a larger
// count is shown smaller rather than cut (CAuswertung::WertAnzeigen).
constexpr ControlTemplate Wert(int id, int x, int y, std::string_view name) {
    return {id, K::Edit, "", x, y, 20, 14, ReadOnly | Centre | FitText, 0, name};
}
constexpr ControlTemplate Richtig(int x, int y) {
    return {noId, K::Label, "Richtig", x, y, 22, 8};
}
constexpr ControlTemplate Falsch(int x, int y) {
    return {noId, K::Label, "Falsch", x, y, 21, 8};
}
constexpr ControlTemplate Gesamt(int x, int y) {
    return {noId, K::Label, "Gesamt", x, y, 25, 8};
}
// `name` where the title reads badly aloud ("/" is said as "Schrägstrich").
constexpr ControlTemplate Gruppe(std::string_view text, int x, int y, std::uint32_t styles = None,
                                 std::string_view name = {}) {
    return {noId, K::GroupBox, text, x, y, 154, 44, styles, 0, name};
}

constexpr std::array auswertungElemente{
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 202, 184, 94, 14,
                    DefaultButton | TabStop},

    Wert(1028, 16, 67, "Kürzen richtig"),
    Wert(1042, 71, 67, "Kürzen falsch"),
    Wert(1043, 127, 67, "Kürzen gesamt"),
    Richtig(15, 54),
    Falsch(71, 54),
    Gesamt(125, 54),
    Gruppe("Kürzen", 7, 41),

    Wert(1029, 182, 67, "Erweitern richtig"),
    Wert(1044, 237, 68, "Erweitern falsch"),
    Wert(1045, 293, 68, "Erweitern gesamt"),
    Richtig(181, 54),
    Falsch(236, 54),
    Gesamt(290, 54),
    Gruppe("Erweitern", 173, 41),

    Wert(1030, 348, 67, "Kehrbruch richtig"),
    Wert(1046, 403, 67, "Kehrbruch falsch"),
    Wert(1047, 459, 67, "Kehrbruch gesamt"),
    Richtig(347, 54),
    Falsch(403, 54),
    Gesamt(457, 54),
    Gruppe("Kehrbruch", 339, 41),

    Wert(1031, 16, 124, "Gleiche Nenner richtig"),
    Wert(1048, 71, 125, "Gleiche Nenner falsch"),
    Wert(1049, 127, 125, "Gleiche Nenner gesamt"),
    Richtig(15, 112),
    Falsch(71, 112),
    Gesamt(125, 112),
    Gruppe("Grundrechenarten / gleiche Nenner", 7, 98, None,
           "Grundrechenarten mit gleichem Nenner"),

    Wert(1032, 182, 124, "Verschiedene Nenner richtig"),
    Wert(1050, 237, 125, "Verschiedene Nenner falsch"),
    Wert(1051, 293, 125, "Verschiedene Nenner gesamt"),
    Richtig(181, 112),
    Falsch(237, 112),
    Gesamt(291, 112),
    Gruppe("Grundrechenarten / verschiedene Nenner", 173, 98, None,
           "Grundrechenarten mit verschiedenen Nennern"),

    Wert(1033, 348, 124, "Bruchteilrechnung richtig"),
    Wert(1052, 403, 125, "Bruchteilrechnung falsch"),
    Wert(1053, 459, 125, "Bruchteilrechnung gesamt"),
    Richtig(347, 112),
    Falsch(403, 112),
    Gesamt(457, 112),
    Gruppe("Bruchteilrechnung", 339, 98),

    Wert(1034, 16, 180, "Textaufgaben richtig"),
    Wert(1054, 71, 181, "Textaufgaben falsch"),
    Wert(1055, 127, 181, "Textaufgaben gesamt"),
    Richtig(15, 168),
    Falsch(71, 168),
    Gesamt(125, 168),
    Gruppe("Textaufgaben", 7, 154),

    Wert(1035, 348, 179, "Gesamtauswertung richtig"),
    Wert(1056, 403, 180, "Gesamtauswertung falsch"),
    Wert(1057, 459, 180, "Gesamtauswertung gesamt"),
    Richtig(347, 167),
    Falsch(403, 167),
    Gesamt(457, 167),
    Gruppe("GESAMTAUSWERTUNG", 339, 153, RaisedEdge, "Gesamtauswertung"),

    // A tab stop, so that the reset is reachable without a mouse.
    ControlTemplate{1058, K::PushButton, "Auswertung rücksetzen", 203, 165, 94, 14, TabStop},
    ControlTemplate{1024, K::Edit, "", 7, 7, 486, 22, ReadOnly | Centre, 0, "Überschrift"},
};

// Rules menu: the page buttons stand in page order, 1032, 1037, 1034, 1035, 1036,
// and Tab goes down them as they stand.
constexpr std::array regelnElemente{
    ControlTemplate{1, K::PushButton, "OK", 203, 7, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 85, 181, 90, 14,
                    DefaultButton | TabStop},
    ControlTemplate{1032, K::PushButton, "Grundlagen des Bruchrechnens", 55, 42, 150, 14, TabStop},
    ControlTemplate{1034, K::PushButton, "Addition und Subtraktion von Brüchen", 55, 86, 150, 14,
                    TabStop},
    ControlTemplate{1035, K::PushButton, "Multiplikation von Brüchen", 55, 108, 150, 14, TabStop},
    ControlTemplate{1036, K::PushButton, "Division von Brüchen", 55, 130, 150, 14, TabStop},
    ControlTemplate{1037, K::PushButton, "Kürzen / Erweitern von Brüchen", 55, 64, 150, 14, TabStop,
                    0, "Kürzen und Erweitern von Brüchen"},
};

// Rule page: the page's picture is drawn above the controls when it opens.
constexpr std::array regelnDetailElemente{
    ControlTemplate{1, K::PushButton, "OK", 199, 7, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück zu den Rechenregeln", 78, 297, 100, 14,
                    DefaultButton | TabStop},
};

constexpr std::array hinweisElemente{
    ControlTemplate{1024, K::Edit, "", 7, 7, 467, 14, ReadOnly, 0, "Überschrift"},
    ControlTemplate{1028, K::Edit, "", 7, 37, 467, 14, ReadOnly, 0, "Hinweis 1"},
    ControlTemplate{1029, K::Edit, "", 7, 55, 467, 14, ReadOnly, 0, "Hinweis 2"},
    ControlTemplate{1030, K::Edit, "", 7, 73, 467, 14, ReadOnly, 0, "Hinweis 3"},
    ControlTemplate{1031, K::Edit, "", 7, 91, 467, 14, ReadOnly, 0, "Hinweis 4"},
    ControlTemplate{2, K::PushButton, "Zurück zum Hauptmenü", 196, 121, 88, 14, TabStop},
};

// About box. The two link buttons show the addresses they open.
constexpr std::array infoElemente{
    ControlTemplate{noId, K::Icon, "Programmsymbol", 15, 26, 20, 20},
    ControlTemplate{noId, K::Label, produktUndVersion, 40, 26, 119, 8, NoPrefix},
    ControlTemplate{noId, K::Picture, "Logo", 204, 23, 47, 44, None, 140},
    ControlTemplate{noId, K::Label, "Feedback bitte an:", 263, 22, 61, 8},
    ControlTemplate{1032, K::PushButton, feedbackAdresse, 261, 31, 127, 14, TabStop},
    ControlTemplate{noId, K::Label, "Homepage:", 263, 48, 38, 8},
    ControlTemplate{1065, K::PushButton, homepage, 261, 57, 127, 14, TabStop},
    ControlTemplate{1, K::PushButton, "Zurück zum Hauptmenü", 336, 136, 52, 23,
                    DefaultButton | TabStop | Multiline},
};

} // namespace

const DialogTemplate info{100, "Info über Quorimo", 395, 166, window::None, infoElemente};

const DialogTemplate regeln{141, "Rechenregeln für das Bruchrechnen", 260,
                            202, window::TabsInReadingOrder,          regelnElemente};

const DialogTemplate regelnDetail{142, "Rechenregeln", 256,
                                  318, window::None,   regelnDetailElemente};

const DialogTemplate auswertung{149, "Gesamtauswertung", 500,
                                225, window::None,       auswertungElemente};

const DialogTemplate hinweis{155,          "Hinweise zur Bedienung", 481, 142,
                             window::None, hinweisElemente};

} // namespace quorimo::bildschirmvorlagen
