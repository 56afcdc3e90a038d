// CInfo: the About box. Names the product and its version, and hands the
// feedback and homepage links to the desktop.
#pragma once

#include "platform/dialog.h"

namespace quorimo {

class CInfo : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int feedback = 1032;
    static constexpr int homepageKnopf = 1065;

    CInfo();

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
};

} // namespace quorimo
