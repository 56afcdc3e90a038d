#include "screens/auswertung_dialog.h"

#include "engine/zahlen.h"
#include "platform/fonts.h"
#include "screens/bildschirmvorlagen.h"
#include "screens/hinweis_dialog.h"

#include <QWidget>

#include <array>
#include <utility>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

namespace {

// Which fields show which counters: one table, so that no kind is left out.
constexpr std::array<std::pair<Uebungsart, CAuswertung::Wertfelder>, 7> artFelder{{
    {Uebungsart::Kuerzen, {1028, 1042, 1043}},
    {Uebungsart::Erweitern, {1029, 1044, 1045}},
    {Uebungsart::Kehrbruch, {1030, 1046, 1047}},
    {Uebungsart::Grund1, {1031, 1048, 1049}},
    {Uebungsart::Grund2, {1032, 1050, 1051}},
    {Uebungsart::Bruchteil, {1033, 1052, 1053}},
    {Uebungsart::Textaufgaben, {1034, 1054, 1055}},
}};
constexpr CAuswertung::Wertfelder summeFelder{1035, 1056, 1057};

} // namespace

CAuswertung::CAuswertung() : Dialog(bildschirmvorlagen::auswertung) {}

bool CAuswertung::OnInitDialog() {
    WerteAnzeigen();
    // The name is data: filled in, never part of the translated text.
    SetText(kopfzeile,
            tr("Hier sind Deine Ergebnisse, %1!").arg(QString::fromStdString(Spielername)));
    SetControlFont(kopfzeile, platform::DialogFont(26));
    return true;
}

void CAuswertung::OnCommand(int id) {
    if (id == ruecksetzen) {
        // All 24 at once, without asking: the dialog stays open.
        ergebnisse = {};
        WerteAnzeigen();
        return;
    }
    Dialog::OnCommand(id);
}

void CAuswertung::OnHelp() {
    HinweiseZeigen();
}

Colours CAuswertung::OnCtlColor(int id, ColourRequest request) const {
    if (id == kopfzeile) {
        return {QColor(215, 56, 53), std::nullopt, QColor(255, 255, 255)};
    }
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

void CAuswertung::WerteAnzeigen() {
    const auto anzeigen = [this](const Wertfelder& felder, const Punktestand& stand) {
        WertAnzeigen(felder.richtig, stand.richtig);
        WertAnzeigen(felder.falsch, stand.falsch);
        WertAnzeigen(felder.gesamt, stand.gesamt);
    };
    for (const auto& [art, felder] : artFelder) {
        anzeigen(felder, ergebnisse[art]);
    }
    anzeigen(summeFelder, ergebnisse.Summe());
}

void CAuswertung::WertAnzeigen(int feld, double wert) {
    // A count too long for its field is shown smaller rather than cut (FitText).
    SetText(feld, GerundetText(wert));
}

} // namespace quorimo
