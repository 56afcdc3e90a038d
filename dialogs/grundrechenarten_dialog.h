// What the two four-operations dialogs share beyond the frame: their fonts.
// The operator of the solution row takes the task's font.
#pragma once

#include <array>

namespace quorimo::grundrechenarten {

inline constexpr std::array Aufgabenfont{1009, 1010, 1028, 1029, 1011, 1030, 1016, 1017, 1034};
inline constexpr std::array Loesungsfont{1013, 1019, 1020, 1031, 1032, 1021,
                                         1014, 1015, 1035, 1036, 1037, 1039};

} // namespace quorimo::grundrechenarten
