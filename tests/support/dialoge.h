// Every dialog of the program, built as the program builds it, and shown as the
// program shows it: for tests that go through all of them.
#pragma once

#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/bild_dialog.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "exercises/grundrechenarten.h"
#include "illustration/bild_zu.h"
#include "platform/dialog.h"
#include "screens/auswertung_dialog.h"
#include "screens/hinweis_dialog.h"
#include "screens/info_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"

#include "modal.h"

#include <QTest>

#include <array>
#include <functional>
#include <memory>

namespace testsupport {

struct Bauplan {
    const char* name;
    std::function<std::unique_ptr<platform::Dialog>()> bauen;
};

template <typename D> std::unique_ptr<platform::Dialog> Neu() {
    return std::make_unique<D>();
}

inline const std::array<Bauplan, 15>& AlleDialoge() {
    static const std::array<Bauplan, 15> dialoge{{
        {"CStart", Neu<quorimo::CStart>},
        {"CHauptmenue", Neu<quorimo::CHauptmenue>},
        {"CKuerzen", Neu<quorimo::CKuerzen>},
        {"CErweitern", Neu<quorimo::CErweitern>},
        {"CKehrbruch", Neu<quorimo::CKehrbruch>},
        {"CGrund1", Neu<quorimo::CGrund1>},
        {"CGrund2", Neu<quorimo::CGrund2>},
        {"CBruchteil", Neu<quorimo::CBruchteil>},
        {"CTextaufgaben", Neu<quorimo::CTextaufgaben>},
        {"CAuswertung", Neu<quorimo::CAuswertung>},
        {"CRegeln", Neu<quorimo::CRegeln>},
        {"CRegeln_Detail",
         [] {
             auto detail = std::make_unique<quorimo::CRegeln_Detail>();
             detail->Seite = 2; // the tallest page
             return std::unique_ptr<platform::Dialog>(std::move(detail));
         }},
        {"CHinweis", Neu<quorimo::CHinweis>},
        {"CInfo", Neu<quorimo::CInfo>},
        {"CBild",
         [] {
             // The tallest picture: a division with different denominators
             // and its solution, every line of text in it.
             const quorimo::grundrechenarten::Aufgabe teilen{quorimo::grundrechenarten::geteilt, 6,
                                                             8, 1, 7};
             return std::unique_ptr<platform::Dialog>(std::make_unique<quorimo::CBild>(
                 quorimo::bild::BildZu(teilen, true, quorimo::bild::Stand::loesung)));
         }},
    }};
    return dialoge;
}

// Shows the dialog as the program does; the main menu first runs the start dialog.
inline void Zeigen(platform::Dialog& dialog) {
    std::unique_ptr<OnNextModal> start;
    if (dynamic_cast<quorimo::CHauptmenue*>(&dialog)) {
        start = std::make_unique<OnNextModal>([](QWidget* modal) {
            auto* startDialog = dynamic_cast<quorimo::CStart*>(modal);
            QVERIFY(startDialog);
            startDialog->SetText(quorimo::CStart::namensfeld, QStringLiteral("Anna"));
            QTest::mouseClick(startDialog->Control(quorimo::CStart::programmstart), Qt::LeftButton);
        });
    }
    dialog.show();
    if (start) {
        QVERIFY(start->ran());
    }
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace testsupport
