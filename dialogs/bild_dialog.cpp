#include "dialogs/bild_dialog.h"

#include "platform/drawing.h"

#include <QtGlobal>

#include <array>
#include <map>
#include <span>
#include <tuple>
#include <utility>

namespace quorimo {

namespace {

using namespace platform;

// Dialog units that hold at least `pixels` (x × 6 / 4, y × 13 / 8).
int EinheitenX(int pixels) {
    return (pixels * 4 + 5) / 6;
}
int EinheitenY(int pixels) {
    return (pixels * 8 + 12) / 13;
}

struct Vorlage {
    std::array<ControlTemplate, 3> elemente;
    DialogTemplate vorlage;
};

// The picture at its own size, the button centred below it. One template per
// size of picture, kept like the others for the program's life: there are
// few sizes, and a dialog refers to its template's controls while it lives.
const DialogTemplate& VorlageFuer(const bild::Bild& bild) {
    constexpr int randDU = 7;
    constexpr int knopfBreite = 84;
    constexpr int knopfHoehe = 14;
    const int cx = EinheitenX(bild.breite);
    const int cy = EinheitenY(bild.hoehe);
    const bool zweiKnoepfe = bild.letzteAufgabe;
    static std::map<std::tuple<int, int, bool>, Vorlage> vorlagen;
    auto [eintrag, neu] = vorlagen.try_emplace({cx, cy, zweiKnoepfe});
    Vorlage& v = eintrag->second;
    if (neu) {
        const int breite = cx + 2 * randDU;
        const int knopfY = randDU + cy + randDU;
        const ControlTemplate zurueck{CBild::zurueck,
                                      ControlKind::PushButton,
                                      QT_TRANSLATE_NOOP("Vorlagen", "Zurück zur Aufgabe"),
                                      zweiKnoepfe ? breite / 2 + randDU / 2
                                                  : (breite - knopfBreite) / 2,
                                      knopfY,
                                      knopfBreite,
                                      knopfHoehe,
                                      style::DefaultButton | style::TabStop};
        const ControlTemplate zeichnung{CBild::zeichnung,
                                        ControlKind::Drawing,
                                        QT_TRANSLATE_NOOP("Vorlagen", "Bild zur Aufgabe"),
                                        randDU,
                                        randDU,
                                        cx,
                                        cy};
        if (zweiKnoepfe) {
            v.elemente = {{zeichnung,
                           {CBild::neueAufgabe, ControlKind::PushButton,
                            QT_TRANSLATE_NOOP("Vorlagen", "Bild zur neuen Aufgabe"),
                            breite / 2 - randDU / 2 - knopfBreite, knopfY, knopfBreite, knopfHoehe,
                            style::TabStop},
                           zurueck}};
        }
        const std::size_t anzahl = zweiKnoepfe ? 3 : 2;
        if (!zweiKnoepfe) {
            v.elemente = {{zeichnung, zurueck, {}}};
        }
        v.vorlage = {160,          QT_TRANSLATE_NOOP("Vorlagen", "Bild zur Aufgabe"),
                     breite,       knopfY + knopfHoehe + randDU,
                     window::None, std::span<const ControlTemplate>(v.elemente.data(), anzahl)};
    }
    return v.vorlage;
}

} // namespace

CBild::CBild(bild::Bild bild) : Dialog(VorlageFuer(bild)), bild_(std::move(bild)) {}

bool CBild::OnInitDialog() {
    ShowDrawing(Control(zeichnung), bild_);
    // A screen reader reads the picture in words when the focus arrives at
    // the button, as it does when the window opens.
    const QString worte = QString::fromStdString(bild::Beschreibung(bild_));
    SetDescription(zeichnung, worte);
    SetDescription(zurueck, worte);
    if (bild_.letzteAufgabe) {
        SetDescription(neueAufgabe, worte);
    }
    // Return and Escape go back to the task, whichever buttons there are
    SetFocusTo(zurueck);
    return false; // the focus is set
}

void CBild::OnCommand(int id) {
    if (id == neueAufgabe) {
        EndDialog(neueAufgabe);
        return;
    }
    Dialog::OnCommand(id);
}

Colours CBild::OnCtlColor(int, ColourRequest request) const {
    return WhiteDialogColours(request);
}

} // namespace quorimo
