/*
 * Turns a click on a button of the rules menu into the modal rule page that the table gives for
 * it, and answers F1 with the operating hints.
 */
#include "screens/regeln_dialog.h"

#include "screens/bildschirmvorlagen.h"
#include "screens/hinweis_dialog.h"
#include "screens/regeln_detail_dialog.h"

#include <array>
#include <utility>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

namespace {

// Button and the page it opens.
constexpr std::array<std::pair<int, int>, 5> seiten{{
    {1032, 1},
    {1037, 2},
    {1034, 3},
    {1035, 4},
    {1036, 5},
}};

} // namespace

CRegeln::CRegeln() : Dialog(bildschirmvorlagen::regeln) {}

void CRegeln::OnCommand(int id) {
    for (const auto& [knopf, seite] : seiten) {
        if (knopf == id) {
            RegelseiteZeigen(seite);
            return;
        }
    }
    // Reached only by ids missing from the table, since a match returns above; the base class
    // handles them.
    Dialog::OnCommand(id);
}

void CRegeln::OnHelp() {
    HinweiseZeigen();
}

Colours CRegeln::OnCtlColor(int, ColourRequest request) const {
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

} // namespace quorimo
