// CHauptmenue: the main menu, the program's one top-level window. It seeds the
// generator, asks for the name, owns the Sitzung and runs every other dialog.
#pragma once

#include "engine/sitzung.h"
#include "platform/dialog.h"

namespace quorimo {

class CUebung;

class CHauptmenue : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int begruessung = 1024;
    static constexpr int infoBefehl = 16; // system-menu command of the About box
    // Context-menu command of the worksheet, with Ctrl+P.
    static constexpr int arbeitsblattBefehl = 17;

    CHauptmenue();

    const Sitzung& AktuelleSitzung() const { return sitzung_; }
    // Lets tests set the counters that exercises would have handed back.
    Sitzung& SitzungBearbeiten() { return sitzung_; }

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSysCommand(int befehl) override;
    void OnHelp() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

private:
    // Runs an exercise dialog with the name and its kind's counters.
    template <typename UebungsDialog> void Uebung(Uebungsart art);
    void Durchfuehren(Uebungsart art, CUebung& dialog);

    Sitzung sitzung_;
};

} // namespace quorimo
