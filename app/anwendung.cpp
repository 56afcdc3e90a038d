#include "app/anwendung.h"

#include "app/hauptmenue.h"
#include "app/vorlagen.h"
#include "platform/pictures.h"

namespace quorimo {

bool CAnwendung::InitInstance() {
    // The start dialog's picture is read on the other core while the main menu,
    // which runs the start dialog, is built.
    platform::ReadPicturesAhead(vorlagen::start);
    CHauptmenue hauptmenue;
    hauptmenue.DoModal();
    return false; // nothing runs after the main menu
}

} // namespace quorimo
