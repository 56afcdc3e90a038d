// CHinweis: the operating hints, a fixed heading and five lines.
#pragma once

#include "platform/dialog.h"

namespace quorimo {

class CHinweis : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int ueberschrift = 1024;

    CHinweis();

protected:
    bool OnInitDialog() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
};

// Runs the hints modally: what F1 opens outside the exercises.
void HinweiseZeigen();

} // namespace quorimo
