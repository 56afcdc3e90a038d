// CArbeitsblatt: a worksheet for the teacher, from the main menu. Chooses the
// exercise, the number of tasks, the sheet's number (which seeds the sheet's
// own generator: the same number gives the same sheet) and the key, then
// prints the sheet through the desktop's print dialog or saves it as PDF. It
// counts nothing and leaves the exercises' tasks as they were.
#pragma once

#include "platform/dialog.h"
#include "worksheet/arbeitsblatt.h"

#include <cstdint>
#include <optional>

namespace quorimo {

class CArbeitsblatt : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int uebung = 3001;
    static constexpr int aufgaben = 3002;
    static constexpr int nummer = 3003;
    static constexpr int mitLoesungen = 3004;
    static constexpr int neueNummer = 3005;
    static constexpr int drucken = 3010;
    static constexpr int speichern = 3011;
    // The counts offered, the first one chosen when the dialog opens.
    static constexpr std::array<int, 4> anzahlen{12, 8, 16, 20};

    CArbeitsblatt();

    // The sheet as chosen, or nothing (and a message) for a number that is none.
    std::optional<arbeitsblatt::Blatt> GewaehltesBlatt();

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;

private:
    void Drucken();
    void AlsPdfSpeichern();
};

} // namespace quorimo
