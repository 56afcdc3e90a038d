// CRegeln_Detail: one rule page, a picture of typeset text. Whoever runs it
// sets Seite (1 to 5) first.
#pragma once

#include "platform/dialog.h"

#include <QPoint>

namespace quorimo {

class CRegeln_Detail : public platform::Dialog {
    Q_OBJECT

public:
    // Where the page's picture stands, in pixels.
    static constexpr QPoint bildPosition{10, 10};

    CRegeln_Detail();

    // Page 1 unless set; a page that does not exist shows no picture.
    int Seite = 1;

protected:
    bool OnInitDialog() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
};

// Runs page `seite` modally, as the rules menu's buttons do.
void RegelseiteZeigen(int seite);

} // namespace quorimo
