#include "screens/regeln_detail_dialog.h"

#include "platform/controls.h"
#include "screens/bildschirmvorlagen.h"
#include "translation/translation.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

namespace {

struct Regelseite {
    int bild;
    const char* ueberschrift; // what a screen reader says for the picture
};

// Pages 1 to 5. Page 3 is picture 147: the pictures are not in page order.
constexpr std::array<Regelseite, 5> regelseiten{{
    {143, QT_TRANSLATE_NOOP("Regeln", "Grundlagen des Bruchrechnens")},
    {144, QT_TRANSLATE_NOOP("Regeln", "Kürzen / Erweitern von Brüchen")},
    {147, QT_TRANSLATE_NOOP("Regeln", "Addition / Subtraktion von Brüchen")},
    {145, QT_TRANSLATE_NOOP("Regeln", "Multiplikation von Brüchen")},
    {146, QT_TRANSLATE_NOOP("Regeln", "Division von Brüchen")},
}};

bool GibtEs(int seite) {
    return seite >= 1 && seite <= static_cast<int>(regelseiten.size());
}

} // namespace

CRegeln_Detail::CRegeln_Detail() : Dialog(bildschirmvorlagen::regelnDetail) {}

bool CRegeln_Detail::OnInitDialog() {
    // Drawn once: the layer keeps it in place when the page is covered and uncovered.
    if (GibtEs(Seite)) {
        const Regelseite& seite = regelseiten[static_cast<std::size_t>(Seite - 1)];
        DrawPicture(seite.bild, bildPosition,
                    translation::Translated("Regeln", seite.ueberschrift));
    }
    if (ausAufgabe) {
        SetText(zurueck, translation::Translated(translation::templates,
                                                 bildschirmvorlagen::zurueckZurAufgabe));
    }
    return true;
}

void RegelseiteZeigen(int seite) {
    CRegeln_Detail detail;
    detail.Seite = seite;
    detail.DoModal();
}

void RegelseiteZurAufgabeZeigen(int seite) {
    CRegeln_Detail detail;
    detail.Seite = seite;
    detail.ausAufgabe = true;
    detail.DoModal();
}

Colours CRegeln_Detail::OnCtlColor(int, ColourRequest request) const {
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

} // namespace quorimo
