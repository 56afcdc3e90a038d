// What the two four-operations dialogs share beyond the frame: their fonts.
// The operator of the solution row takes the task's font.
#pragma once

#include "exercises/grundrechenarten.h"

#include <array>

namespace quorimo::grundrechenarten {

// Two lists of field ids, one for each font, that CGrund1 and CGrund2 both pass to the CUebung
// constructor, so an edit here changes both dialogs. The lists share no field. Being inline
// constexpr, each is a single object across the source files that include it.
inline constexpr std::array Aufgabenfont{felder::ersterZaehler,
                                         felder::ersterNenner,
                                         felder::zweiterZaehler,
                                         felder::zweiterNenner,
                                         felder::gleichheitszeichen,
                                         felder::rechenzeichen,
                                         felder::zaehler,
                                         felder::nenner,
                                         felder::loesungRechenzeichen};
// The array's length and element type are deduced from the entries, so a field can be added
// without adjusting a count, but every entry must have the same type, including ergebniszeile,
// which comes from uebung rather than felder.
inline constexpr std::array Loesungsfont{uebung::ergebniszeile,
                                         felder::loesungErsterZaehler,
                                         felder::loesungErsterNenner,
                                         felder::loesungZweiterZaehler,
                                         felder::loesungZweiterNenner,
                                         felder::loesungGleichheitszeichen,
                                         felder::loesungUngekuerzterZaehler,
                                         felder::loesungUngekuerzterNenner,
                                         felder::loesungGekuerzterZaehler,
                                         felder::loesungGekuerzterNenner,
                                         felder::loesungGleichheitszeichenGekuerzt,
                                         felder::loesungGanzeZahl};

} // namespace quorimo::grundrechenarten
