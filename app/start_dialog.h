// CStart: the first window. Shows the title picture and asks for the pupil's
// name, which the main menu takes from Spielername. Below, the pupil may choose
// another language for the run: the window speaks it at once.
#pragma once

#include "platform/dialog.h"

#include <string>

namespace quorimo {

class CStart : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int namensfeld = 1028;
    static constexpr int programmstart = 1032;
    static constexpr int aufforderung = 1024;
    static constexpr int sprachwahl = 1033;

    CStart();

    // Empty until "Programmstart!" accepts a name; Escape and the close box leave it empty.
    std::string Spielername;

protected:
    bool OnInitDialog() override;
    void TexteZeigen();
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
    void OnActivate() override;
};

} // namespace quorimo
