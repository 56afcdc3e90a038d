// CBild: the picture of the task on screen, opened by F2 in an exercise (or
// its context menu), over it like the rule page of F1. Escape or "Zurück zur
// Aufgabe" closes it; it counts and judges nothing. What it shows comes from
// illustration/bild_zu.h, painted by bild_maler.h.
#pragma once

#include "illustration/bild.h"
#include "platform/dialog.h"

namespace quorimo {

class CBild final : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int zurueck = platform::idCancel;
    static constexpr int zeichnung = 1001;
    // Shown with the solution of the task before the one on screen: closes
    // the window with this result, and the exercise shows the new task's.
    static constexpr int neueAufgabe = 1002;

    explicit CBild(bild::Bild bild);

    const bild::Bild& Bild() const { return bild_; }

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

private:
    bild::Bild bild_;
};

} // namespace quorimo
