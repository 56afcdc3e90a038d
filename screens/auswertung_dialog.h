// CAuswertung: the overall evaluation. Shows the 24 counters of the run that the
// main menu hands in, and sets all of them to 0 on request; the main menu takes
// them back whichever way the dialog closes. Prints them as a one-page report
// (Ctrl+P) or saves that as PDF (Ctrl+S), both also in the context menu;
// nothing is written unless asked for, and the dialog stays as it was.
#pragma once

#include "document/document.h"
#include "engine/sitzung.h"
#include "platform/dialog.h"

#include <string>

namespace quorimo {

class CAuswertung : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kopfzeile = 1024;
    static constexpr int ruecksetzen = 1058;
    // Context-menu commands, with their shortcuts.
    static constexpr int druckenBefehl = 32;
    static constexpr int speichernBefehl = 33;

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
    void OnSysCommand(int befehl) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

public:
    // The report of the counters as they stand, printed now.
    document::Page Bericht() const;

private:
    void Drucken();
    void AlsPdfSpeichern();
    void WerteAnzeigen();
    void WertAnzeigen(int feld, double wert);
};

} // namespace quorimo
