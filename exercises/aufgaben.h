// Each exercise's task, declared, for the headers that take the task of any
// exercise (the rule page of F1, the picture of F2) without needing them all.
#pragma once

namespace quorimo {

namespace bruchteil {
struct Aufgabe;
}
namespace erweitern {
struct Aufgabe;
}
namespace grundrechenarten {
struct Aufgabe;
}
namespace kehrbruch {
struct Aufgabe;
}
namespace kuerzen {
struct Aufgabe;
}
namespace textaufgaben {
struct Aufgabe;
}

} // namespace quorimo
