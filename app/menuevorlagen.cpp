// Templates of the start dialog and the main menu.
#include "app/menuevorlagen.h"

#include "version.h"

#include <QtGlobal>

#include <array>

namespace quorimo::menuevorlagen {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

namespace {

// Main menu. The nine picture buttons get their pictures when the menu starts.
// Every button is a tab stop, so that every exercise can be opened without a
// mouse, and Tab goes row by row as the buttons stand; a screen reader names a
// picture button by what it opens.
constexpr std::array hauptmenueElemente{
    ControlTemplate{1, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "OK"), 261, 39, 50, 16,
                    Hidden | TabStop},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Anwendung beenden"), 235, 338,
                    75, 16, TabStop},
    ControlTemplate{1004, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Rechenregeln"), 21, 57,
                    44, 38, TabStop},
    ControlTemplate{1005, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Gleicher Nenner"), 21,
                    134, 44, 38, TabStop, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten mit gleichem Nenner")},
    ControlTemplate{
        noId, K::Label,
        QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten für einfache Brüche mit gleichem Nenner"),
        13, 176, 61, 42, Centre},
    ControlTemplate{
        1006, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "mehr Nenner"), 98, 134, 44, 38,
        TabStop, 0,
        QT_TRANSLATE_NOOP("Vorlagen", "Grundrechenarten mit unterschiedlichen Nennern")},
    ControlTemplate{
        noId, K::Label,
        QT_TRANSLATE_NOOP("Vorlagen",
                          "Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern"),
        88, 176, 62, 41, Centre},
    ControlTemplate{1007, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Kürzen"), 98, 57, 44, 38,
                    TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Brüche kürzen"), 100, 102, 39,
                    23, Centre},
    ControlTemplate{1008, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch"), 252, 57, 44,
                    38, TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch bilden"), 256, 102, 36,
                    21, Centre, 0, QT_TRANSLATE_NOOP("Vorlagen", "Kehrbruch bilden")},
    ControlTemplate{1030, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben"), 252, 134,
                    44, 38, TabStop},
    ControlTemplate{1024, K::Edit, "", 7, 7, 304, 14, ReadOnly | Centre | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Begrüßung")},
    ControlTemplate{
        noId, K::Label,
        QT_TRANSLATE_NOOP(
            "Vorlagen",
            "Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die "
            "Rechenregeln anzusehen."),
        7, 22, 304, 19, Centre},
    ControlTemplate{1032, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Auswertung"), 252, 229,
                    44, 38, TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Textaufgaben"), 246, 176, 53, 12,
                    Centre},
    ControlTemplate{1033, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Info"), 152, 338, 75, 16,
                    TabStop},
    ControlTemplate{
        noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Auswertung anzeigen und ggf. rücksetzen"),
        247, 269, 50, 27, Centre, 0,
        QT_TRANSLATE_NOOP("Vorlagen", "Auswertung anzeigen und gegebenenfalls rücksetzen")},
    ControlTemplate{noId, K::Picture, QT_TRANSLATE_NOOP("Vorlagen", "Logo"), 23, 233, 47, 44, None,
                    140},
    ControlTemplate{noId, K::Label, "Quorimo", 77, 230, 78, 8},
    ControlTemplate{noId, K::BlackFrame, "", 17, 228, 224, 101},
    ControlTemplate{1009, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Erweitern"), 175, 57, 44,
                    38, TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Brüche erweitern"), 179, 102, 36,
                    21, Centre},
    ControlTemplate{noId, K::Label,
                    QT_TRANSLATE_NOOP("Vorlagen", "Rechenregeln für das Bruchrechnen"), 19, 102, 47,
                    23, Centre},
    ControlTemplate{1031, K::PictureButton, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung"), 175,
                    136, 44, 38, TabStop},
    ControlTemplate{noId, K::Label, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteil- rechnung"), 169, 178,
                    53, 20, Centre, 0, QT_TRANSLATE_NOOP("Vorlagen", "Bruchteilrechnung")},
    ControlTemplate{1064, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Bedienungshinweise"), 69,
                    338, 75, 16, TabStop},
};

// Start dialog, stacked around a common axis: the prompt is centred at 7 + 321 / 2 = 167.5, half
// the dialog's width of 335, and so are picture, button and language list. The numbers must match
// the constants in CStart (1028 namensfeld, 1032 programmstart, 1024 aufforderung, 1033
// sprachwahl). They need to be unique only within one template: in the main menu 1032 is the
// evaluation and 1033 the Info button. The prompt and the language list have no text here because
// CStart fills them when it opens. QT_TRANSLATE_NOOP only marks a text for translation and leaves
// the German literal, which keeps the array constexpr.
constexpr std::array startElemente{
    ControlTemplate{1028, K::Edit, "", 98, 293, 140, 16, Centre | Border | TabStop, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Name")},
    ControlTemplate{1032, K::PushButton, QT_TRANSLATE_NOOP("Vorlagen", "Programmstart!"), 137, 311,
                    61, 14, DefaultButton | TabStop},
    ControlTemplate{1024, K::Edit, "", 7, 273, 321, 18, ReadOnly | Centre | FitText, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Aufforderung")},
    ControlTemplate{noId, K::Picture, produktUndVersion, 26, 7, 283, 262, None, 154},
    // the language, each by its own name, for a pupil who reads no German yet
    ControlTemplate{1033, K::ComboBox, "", 127, 330, 81, 14, TabStop, 0,
                    QT_TRANSLATE_NOOP("Vorlagen", "Sprache")},
};

} // namespace

// The fields are number, title, width, height, window flags and controls. TabsInReadingOrder
// matters because the table is not sorted by position: 1004 at y 57 is followed by 1005 at y 134,
// although 1007, 1009 and 1008 stand beside 1004 in the first row. The size leaves a margin of 7
// units: the lowest buttons end at 338 + 16 = 354 of 361, the welcome line at 7 + 304 = 311 of
// 318. A new button also needs a case in CHauptmenue::OnCommand, whose default does nothing, and a
// new picture button an entry in the list in OnInitDialog.
const DialogTemplate hauptmenue{102,
                                "Quorimo",
                                318,
                                361,
                                window::MinimizeBox | window::SizingBorder |
                                    window::TabsInReadingOrder,
                                hauptmenueElemente};

// Used in two places: CAnwendung::InitInstance hands it to ReadPicturesAhead before the main menu
// is built, and the constructor of CStart passes it to Dialog. Both must name the same template,
// or the picture read ahead is not the one shown. The height is nearly used up: the language list
// ends at 330 + 14 = 344 of 348, so a control below it needs a taller dialog. Like hauptmenue,
// this const is visible to other files only because the header, included above, declares it
// extern; a const at namespace scope is otherwise local to its file.
const DialogTemplate start{152, "Quorimo", 335, 348, window::None, startElemente};

} // namespace quorimo::menuevorlagen
