#include "app/anwendung.h"

#include "app/hauptmenue_dialog.h"
#include "app/menuevorlagen.h"
#include "platform/pictures.h"

namespace quorimo {

bool CAnwendung::InitInstance() {
    // The start dialog's picture is read on the other core while the main menu,
    // which runs the start dialog, is built.
    platform::ReadPicturesAhead(menuevorlagen::start);
    CHauptmenue hauptmenue;
    hauptmenue.DoModal();
    return false; // nothing runs after the main menu
}

} // namespace quorimo
