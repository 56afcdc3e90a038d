// CHauptmenue: the main menu, the program's one top-level window. It seeds the
// generator, asks for the name, owns the Sitzung and runs every other dialog.
#pragma once

#include "app/sitzung.h"
#include "platform/dialog.h"

namespace quorimo {

class CHauptmenue : public platform::Dialog {
public:
    static constexpr int begruessung = 1024;
    static constexpr int infoBefehl = 16; // system-menu command of the About box

    CHauptmenue();

    const Sitzung& AktuelleSitzung() const { return sitzung; }

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

private:
    Sitzung sitzung;
};

} // namespace quorimo
