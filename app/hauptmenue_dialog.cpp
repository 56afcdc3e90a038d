#include "app/hauptmenue_dialog.h"

#include "app/menuevorlagen.h"
#include "app/start_dialog.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "engine/zufall.h"
#include "platform/fonts.h"
#include "screens/arbeitsblatt_dialog.h"
#include "screens/auswertung_dialog.h"
#include "screens/hinweis_dialog.h"
#include "screens/info_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"
#include "translation/translation.h"

#include <QKeySequence>

#include <array>
#include <cstdint>
#include <ctime>
#include <utility>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

CHauptmenue::CHauptmenue() : Dialog(menuevorlagen::hauptmenue) {
    // "Anwendung beenden" has the focus when the menu opens, and Escape ends the
    // program: a Return or Escape meant for the start dialog or for a dialog
    // just closed must not.
    GraceAfterActivation(true);
}

bool CHauptmenue::OnInitDialog() {
    // The only seeding of the run.
    Laufgenerator().Saeen(static_cast<std::uint32_t>(std::time(nullptr)));

    const QString sprache = translation::CurrentLanguage();
    CStart start;
    start.DoModal();
    sitzung_.Beginnen(start.Spielername);
    // the language the pupil chose in the start dialog, for the rest of the run
    if (translation::CurrentLanguage() != sprache) {
        TranslateAgain();
    }

    AddSystemMenuItem(infoBefehl, translation::Translated("Hauptmenue", infoMenueText));
    AddSystemMenuItem(arbeitsblattBefehl,
                      translation::Translated("Hauptmenue", "Arbeitsblatt drucken…\tStrg+P"),
                      QKeySequence(Qt::CTRL | Qt::Key_P));

    SetText(begruessung, translation::Translated("Hauptmenue", "Willkommen bei Quorimo!"));
    SetControlFont(begruessung, platform::DialogFont(20));

    constexpr std::array<std::pair<int, int>, 9> bilder{{{1008, 134},
                                                         {1007, 135},
                                                         {1004, 136},
                                                         {1005, 137},
                                                         {1006, 138},
                                                         {1032, 139},
                                                         {1030, 148},
                                                         {1009, 149},
                                                         {1031, 150}}};
    for (const auto& [knopf, bild] : bilder) {
        SetButtonPicture(knopf, bild);
    }
    return true;
}

void CHauptmenue::OnCommand(int id) {
    switch (id) {
    case platform::idOk:
    case platform::idCancel:
        // "Anwendung beenden", Escape, the close box: the program ends.
        EndDialog(id);
        break;
    case 1007:
        Uebung<CKuerzen>(Uebungsart::Kuerzen);
        break;
    case 1009:
        Uebung<CErweitern>(Uebungsart::Erweitern);
        break;
    case 1008:
        Uebung<CKehrbruch>(Uebungsart::Kehrbruch);
        break;
    case 1005:
        Uebung<CGrund1>(Uebungsart::Grund1);
        break;
    case 1006:
        Uebung<CGrund2>(Uebungsart::Grund2);
        break;
    case 1031:
        Uebung<CBruchteil>(Uebungsart::Bruchteil);
        break;
    case 1030:
        Uebung<CTextaufgaben>(Uebungsart::Textaufgaben);
        break;
    case 1032: {
        // All 24 counters go in and come back whole: a reset zeroes every one.
        CAuswertung auswertung;
        auswertung.Spielername = sitzung_.Spielername;
        auswertung.ergebnisse = sitzung_.ergebnisse;
        auswertung.DoModal();
        sitzung_.ergebnisse = auswertung.ergebnisse;
        break;
    }
    case 1004: {
        CRegeln regeln;
        regeln.DoModal();
        break;
    }
    case 1064:
        HinweiseZeigen();
        break;
    case 1033:
        OnSysCommand(infoBefehl); // the same box as the Info entry
        break;
    default:
        break;
    }
}

void CHauptmenue::OnSysCommand(int befehl) {
    if (befehl == infoBefehl) {
        CInfo info;
        info.DoModal();
    } else if (befehl == arbeitsblattBefehl) {
        CArbeitsblatt arbeitsblatt;
        arbeitsblatt.DoModal();
    }
}

void CHauptmenue::OnHelp() {
    HinweiseZeigen();
}

template <typename UebungsDialog> void CHauptmenue::Uebung(Uebungsart art) {
    UebungsDialog dialog;
    Durchfuehren(art, dialog);
}

void CHauptmenue::Durchfuehren(Uebungsart art, CUebung& dialog) {
    // The dialog works on copies; its counters come back however it was closed.
    dialog.Spielername = sitzung_.Spielername;
    dialog.punkte = sitzung_.ergebnisse[art];
    dialog.regelseiteZeigen = RegelseiteZurAufgabeZeigen;
    dialog.DoModal();
    sitzung_.Zuruecknehmen(art, dialog.punkte);
}

Colours CHauptmenue::OnCtlColor(int id, ColourRequest request) const {
    if (id == begruessung) {
        return {QColor(215, 56, 53), std::nullopt, QColor(255, 255, 255)};
    }
    // Push buttons keep the platform's colours: navy on navy would be unreadable.
    return platform::WhiteDialogColours(request);
}

} // namespace quorimo
