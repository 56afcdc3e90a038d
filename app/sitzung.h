// The run's state: the pupil's name and the counters of every exercise, owned
// by the main menu. Dialogs get copies before they run and hand them back after.
// Plain C++, no window system.
#pragma once

#include <string>
#include <string_view>

namespace quorimo {

// Counters of one kind of exercise: whole numbers held as doubles, with
// gesamt = richtig + falsch.
struct Punktestand {
    double richtig = 0;
    double falsch = 0;
    double gesamt = 0;
    friend bool operator==(const Punktestand&, const Punktestand&) = default;
};

struct Sitzung {
    // The longest text that embeds the name adds 65 characters, and every such
    // text must fit 254.
    static constexpr int maxNamenslaenge = 189;

    std::string Spielername;
    Punktestand Kuerzen;
    Punktestand Erweitern;
    Punktestand Kehrbruch;
    Punktestand Grund1;
    Punktestand Grund2;
    Punktestand Bruchteil;
    Punktestand Textaufgaben;
    Punktestand Summe;

    // The name from the start dialog ("DefaultUser" when it is empty) and every
    // counter at 0.
    void Beginnen(std::string_view name);

    // Each total is the sum of that counter over the seven kinds.
    void SummeBerechnen();
};

// Runs an exercise dialog with the name and the counters of its kind, and takes
// the counters back however the dialog was closed. The dialog has members
// Spielername, richtig, falsch and gesamt and a DoModal().
template <typename Uebungsdialog>
void UebungDurchfuehren(Sitzung& sitzung, Punktestand Sitzung::*art, Uebungsdialog& dialog) {
    Punktestand& stand = sitzung.*art;
    dialog.Spielername = sitzung.Spielername;
    dialog.gesamt = stand.gesamt;
    dialog.richtig = stand.richtig;
    dialog.falsch = stand.falsch;
    dialog.DoModal();
    stand.gesamt = dialog.gesamt;
    stand.richtig = dialog.richtig;
    stand.falsch = dialog.falsch;
    sitzung.SummeBerechnen();
}

// Runs the evaluation with the name and all 24 counters and takes all 24 back;
// the evaluation changes none or resets all together, so no totals are computed.
template <typename Auswertungsdialog>
void AuswertungDurchfuehren(Sitzung& sitzung, Auswertungsdialog& dialog) {
    dialog.Spielername = sitzung.Spielername;
    const auto alle = [](auto& von, auto& nach) {
        nach.Kuerzen = von.Kuerzen;
        nach.Erweitern = von.Erweitern;
        nach.Kehrbruch = von.Kehrbruch;
        nach.Grund1 = von.Grund1;
        nach.Grund2 = von.Grund2;
        nach.Bruchteil = von.Bruchteil;
        nach.Textaufgaben = von.Textaufgaben;
        nach.Summe = von.Summe;
    };
    alle(sitzung, dialog);
    dialog.DoModal();
    alle(dialog, sitzung);
}

} // namespace quorimo
