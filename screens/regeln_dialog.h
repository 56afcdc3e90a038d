// CRegeln: the rules menu, five buttons that each open one rule page.
#pragma once

#include "platform/dialog.h"

namespace quorimo {

class CRegeln : public platform::Dialog {
    Q_OBJECT

public:
    CRegeln();

protected:
    void OnCommand(int id) override;
    void OnHelp() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
};

} // namespace quorimo
