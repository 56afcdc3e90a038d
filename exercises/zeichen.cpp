/*
 * Looks signs up under "Zeichen", the context their constants are marked with.
 */
#include "exercises/zeichen.h"

namespace quorimo::zeichen {

std::string Gezeigt(const char* zeichen) {
    return Uebersetzt("Zeichen", zeichen);
}

} // namespace quorimo::zeichen
