#include "dialogs/bild_dialog.h"

#include "platform/drawing.h"

#include <QtGlobal>

#include <array>
#include <map>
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
    std::array<ControlTemplate, 2> elemente;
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
    static std::map<std::pair<int, int>, Vorlage> vorlagen;
    auto [eintrag, neu] = vorlagen.try_emplace({cx, cy});
    Vorlage& v = eintrag->second;
    if (neu) {
        const int breite = cx + 2 * randDU;
        v.elemente = {{
            {CBild::zeichnung, ControlKind::Drawing,
             QT_TRANSLATE_NOOP("Vorlagen", "Bild zur Aufgabe"), randDU, randDU, cx, cy},
            {CBild::zurueck, ControlKind::PushButton,
             QT_TRANSLATE_NOOP("Vorlagen", "Zurück zur Aufgabe"), (breite - knopfBreite) / 2,
             randDU + cy + randDU, knopfBreite, knopfHoehe, style::DefaultButton | style::TabStop},
        }};
        v.vorlage = {160,          QT_TRANSLATE_NOOP("Vorlagen", "Bild zur Aufgabe"),
                     breite,       randDU + cy + randDU + knopfHoehe + randDU,
                     window::None, v.elemente};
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
    return true;
}

Colours CBild::OnCtlColor(int, ColourRequest request) const {
    return WhiteDialogColours(request);
}

} // namespace quorimo
