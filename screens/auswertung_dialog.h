// CAuswertung: the overall evaluation. Shows the 24 counters of the run that the
// main menu hands in, and sets all of them to 0 on request; the main menu takes
// them back whichever way the dialog closes.
#pragma once

#include "engine/sitzung.h"
#include "platform/dialog.h"

#include <string>

namespace quorimo {

class CAuswertung : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kopfzeile = 1024;
    static constexpr int ruecksetzen = 1058;

    // The three value fields of one group, in the order richtig, falsch, gesamt.
    struct Wertfelder {
        int richtig;
        int falsch;
        int gesamt;
    };

    CAuswertung();

    std::string Spielername;
    Ergebnisse ergebnisse;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnHelp() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

private:
    void WerteAnzeigen();
    void WertAnzeigen(int feld, double wert);
};

} // namespace quorimo
