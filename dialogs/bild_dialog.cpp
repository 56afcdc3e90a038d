#include "dialogs/bild_dialog.h"

#include "dialogs/bild_maler.h"
#include "illustration/beschreibung.h"
#include "platform/client_area.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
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

constexpr int randDU = 7;
constexpr int knopfBreite = 84;
constexpr int knopfHoehe = 14;
// Smaller than this a picture's words get hard to read; the window scrolls.
constexpr double kleinsterMassstab = 0.7;

// How much smaller than its own size the picture is shown, so that its window
// fits the screen: scrolled to the button below it, a window too tall would
// hide the heading, which a class reads first.
double Massstab(const bild::Bild& bild) {
    if (bild.breite <= 0 || bild.hoehe <= 0) {
        return 1;
    }
    const QSize platz = RoomForClientArea();
    // margins beside it, above and below it, and the buttons' row
    const int daneben = 2 * randDU * 6 / 4 + 1;
    const int darueber = (3 * randDU + knopfHoehe) * 13 / 8 + 1;
    const double breit = double(platz.width() - daneben) / bild.breite;
    const double hoch = double(platz.height() - darueber) / bild.hoehe;
    return std::clamp(std::min(breit, hoch), kleinsterMassstab, 1.0);
}

// The picture at its own size, or smaller by `massstab`, the button centred
// below it. One template per size of picture, kept like the others for the
// program's life: there are few sizes, and a dialog refers to its template's
// controls while it lives.
const DialogTemplate& VorlageFuer(const bild::Bild& bild, double massstab) {
    const int cx = EinheitenX(static_cast<int>(std::lround(bild.breite * massstab)));
    const int cy = EinheitenY(static_cast<int>(std::lround(bild.hoehe * massstab)));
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
                                        ControlKind::Painted,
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

CBild::CBild(bild::Bild bild) : Dialog(VorlageFuer(bild, Massstab(bild))), bild_(std::move(bild)) {}

bool CBild::OnInitDialog() {
    ShowPainting(Control(zeichnung), std::make_shared<BildMaler>(bild_));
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
