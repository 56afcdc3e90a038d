#include "app/anwendung.h"

#include "app/hauptmenue.h"

namespace quorimo {

bool CAnwendung::InitInstance() {
    CHauptmenue hauptmenue;
    hauptmenue.DoModal();
    return false; // nothing runs after the main menu
}

} // namespace quorimo
