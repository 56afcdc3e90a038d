// The run's state: the pupil's name and the counters of every exercise, owned
// by the main menu. Dialogs get copies before they run and hand them back after.
// Plain C++, no window system.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorimo {

// Counters of one kind of exercise: whole numbers held as doubles, with
// gesamt = richtig + falsch.
struct Punktestand {
    double richtig = 0;
    double falsch = 0;
    double gesamt = 0;

    // One judged answer: gesamt and exactly one of richtig and falsch grow by 1.
    void Zaehlen(bool stimmt) {
        gesamt += 1;
        (stimmt ? richtig : falsch) += 1;
    }

    friend bool operator==(const Punktestand&, const Punktestand&) = default;
};

enum class Uebungsart { Kuerzen, Erweitern, Kehrbruch, Grund1, Grund2, Bruchteil, Textaufgaben };

inline constexpr std::array<Uebungsart, 7> alleUebungsarten{
    Uebungsart::Kuerzen, Uebungsart::Erweitern, Uebungsart::Kehrbruch,   Uebungsart::Grund1,
    Uebungsart::Grund2,  Uebungsart::Bruchteil, Uebungsart::Textaufgaben};

// The counters of a run: one Punktestand per kind. Kept in one value so that a
// copy or a sum cannot leave a kind out; the totals are computed, never stored,
// so they cannot fall out of step with the kinds.
class Ergebnisse {
public:
    Punktestand& operator[](Uebungsart art) { return arten_[static_cast<std::size_t>(art)]; }
    const Punktestand& operator[](Uebungsart art) const {
        return arten_[static_cast<std::size_t>(art)];
    }

    // Each total is the sum of that counter over the seven kinds.
    Punktestand Summe() const;

    friend bool operator==(const Ergebnisse&, const Ergebnisse&) = default;

private:
    std::array<Punktestand, alleUebungsarten.size()> arten_{};
};

struct Sitzung {
    // The longest text that embeds the name adds 65 characters, and every such
    // text must fit 254.
    static constexpr int maxNamenslaenge = 189;

    std::string Spielername;
    Ergebnisse ergebnisse;

    // The name from the start dialog ("DefaultUser" when it is empty) and every
    // counter at 0.
    void Beginnen(std::string_view name);

    // An exercise dialog has closed: its counters replace those of its kind.
    void Zuruecknehmen(Uebungsart art, const Punktestand& stand);
};

} // namespace quorimo
