// CRegeln_Detail: one rule page, a picture of typeset text. Whoever runs it
// sets Seite (1 to 5) first, and ausAufgabe when an exercise opened it.
#pragma once

#include "platform/dialog.h"

#include <QPoint>

namespace quorimo {

class CRegeln_Detail : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int zurueck = 2; // the button back

    // Where the page's picture stands, in pixels.
    static constexpr QPoint bildPosition{10, 10};

    CRegeln_Detail();

    // Page 1 unless set; a page that does not exist shows no picture.
    int Seite = 1;
    // Opened by F1 from an exercise: the button leads back to the task, not
    // to the rules menu, and says so.
    bool ausAufgabe = false;

protected:
    bool OnInitDialog() override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
};

// Runs page `seite` modally, as the rules menu's buttons do.
void RegelseiteZeigen(int seite);
// Runs page `seite` modally over the exercise whose task it explains.
void RegelseiteZurAufgabeZeigen(int seite);

} // namespace quorimo
