/*
 * Fills the evaluation dialog from a set of counters and turns the same counters into a report
 * page that is printed or written as PDF. The caller has to set Spielername and ergebnisse before
 * the dialog opens, since OnInitDialog reads both for the heading and the fields. From then on
 * ergebnisse is the one state: the reset clears it and shows it again, and Bericht reads it afresh
 * for each print or save, so a report after a reset shows the cleared counters. Print and save
 * arrive as system commands, the reset as an ordinary one.
 */
#include "screens/auswertung_dialog.h"

#include "engine/zahlen.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/shell.h"
#include "report/bericht.h"
#include "screens/bildschirmvorlagen.h"
#include "screens/hinweis_dialog.h"
#include "translation/translation.h"
#include "version.h"

#include <QDateTime>
#include <QDir>
#include <QKeySequence>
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
// Kept out of artFelder because the total has no Uebungsart of its own: its values come from
// ergebnisse.Summe(), not from a lookup by kind.
constexpr CAuswertung::Wertfelder summeFelder{1035, 1056, 1057};

// The texts of the report's commands and messages in the pupil's language.
QString Berichtstext(const char* text) {
    return translation::Translated("Bericht", text);
}

Zeitpunkt Jetzt() {
    // Read once and then taken apart: two separate readings around midnight could pair the old day
    // with 00:00, almost a day too early.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDate datum = jetzt.date();
    const QTime zeit = jetzt.time();
    return {datum.year(), datum.month(), datum.day(), zeit.hour(), zeit.minute()};
}

} // namespace

CAuswertung::CAuswertung() : Dialog(bildschirmvorlagen::auswertung) {
    AddSystemMenuItem(druckenBefehl, Berichtstext(berichtstexte::druckenMenue),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    AddSystemMenuItem(speichernBefehl, Berichtstext(berichtstexte::speichernMenue),
                      QKeySequence(Qt::CTRL | Qt::Key_S));
}

bool CAuswertung::OnInitDialog() {
    WerteAnzeigen();
    // The name is data: filled in, never part of the translated text.
    SetText(kopfzeile, translation::Translated("Auswertung", "Hier sind Deine Ergebnisse, %1!")
                           .arg(QString::fromStdString(Spielername)));
    SetControlFont(kopfzeile, platform::DialogFont(26));
    return true;
}

void CAuswertung::OnCommand(int id) {
    if (id == ruecksetzen) {
        // All 24 at once, without asking: the dialog stays open.
        ergebnisse = {};
        // Clearing ergebnisse leaves the old numbers on screen; this call brings the fields and
        // the total back in line.
        WerteAnzeigen();
        return;
    }
    Dialog::OnCommand(id);
}

void CAuswertung::OnHelp() {
    HinweiseZeigen();
}

// Handles the two commands added in the constructor. A further menu item needs its own branch
// here, since any other number falls through without effect.
void CAuswertung::OnSysCommand(int befehl) {
    if (befehl == druckenBefehl) {
        Drucken();
    } else if (befehl == speichernBefehl) {
        AlsPdfSpeichern();
    }
}

document::Page CAuswertung::Bericht() const {
    // Every text, the name included, is handed on as it stands.
    document::Page bericht;
    bericht.title = QString::fromStdString(Berichtstitel(Spielername));
    bericht.subtitle = QString::fromStdString(Erstellungszeile(Jetzt()));
    // Heading and cells are matched by position alone: the columns from Berichtskopf have to come
    // in the order in which the cells of a row are listed below.
    for (const std::string& spalte : Berichtskopf()) {
        bericht.header.push_back(QString::fromStdString(spalte));
    }
    for (const Berichtszeile& zeile : Berichtszeilen(ergebnisse)) {
        bericht.rows.push_back(
            {QString::fromStdString(zeile.bezeichnung), QString::fromStdString(zeile.richtig),
             QString::fromStdString(zeile.falsch), QString::fromStdString(zeile.gesamt),
             QString::fromStdString(zeile.prozent)});
    }
    // The size is passed along, so the text need not end in a null character.
    bericht.footer = QString::fromUtf8(produktUndVersion.data(),
                                       static_cast<qsizetype>(produktUndVersion.size()));
    return bericht;
}

void CAuswertung::Drucken() {
    const QString dateiname = QString::fromStdString(Berichtsdateiname(Spielername, Jetzt()));
    // The page is built before Print is entered, so it holds the counters and the time of that
    // moment, however long Print takes. Cancelling is no error and stays silent.
    switch (document::Print(this, Bericht(), Berichtstext(berichtstexte::druckTitel), dateiname)) {
    case document::PrintResult::Printed:
    case document::PrintResult::Cancelled:
        break;
    case document::PrintResult::Failed:
        platform::ErrorMessage(this, Berichtstext(berichtstexte::druckenFehlgeschlagen),
                               Berichtstext(berichtstexte::druckenFehlerTitel));
        break;
    case document::PrintResult::Unavailable:
        platform::ErrorMessage(this, Berichtstext(berichtstexte::druckenNichtVerfuegbar),
                               Berichtstext(berichtstexte::druckenFehlerTitel));
        break;
    }
}

void CAuswertung::AlsPdfSpeichern() {
    const QString vorschlag =
        QDir::home().filePath(QString::fromStdString(Berichtsdateiname(Spielername, Jetzt())));
    const QString pfad =
        platform::AskSaveFileName(this, Berichtstext(berichtstexte::speichernTitel), vorschlag,
                                  Berichtstext(berichtstexte::pdfFilter), QStringLiteral("pdf"));
    if (pfad.isEmpty()) {
        return; // cancelled: nothing written
    }
    // The time of writing, not of asking for the name.
    if (!document::SaveAsPdf(Bericht(), pfad)) {
        // Filled in one pass: the path holds the name, whose "%2" stays as typed.
        platform::ErrorMessage(
            this, Berichtstext(berichtstexte::speichernFehler).arg(QDir::toNativeSeparators(pfad)),
            Berichtstext(berichtstexte::speichernFehlerTitel));
    }
}

Colours CAuswertung::OnCtlColor(int id, ColourRequest request) const {
    // The heading has its own colours whatever is requested; the other controls share one text
    // colour setting.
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
    // Summe() is asked on every display, so the total follows the counters shown above it. Seven
    // kinds and this group, three fields each, make the 24.
    anzeigen(summeFelder, ergebnisse.Summe());
}

void CAuswertung::WertAnzeigen(int feld, double wert) {
    // A count too long for its field is shown smaller rather than cut (FitText).
    SetText(feld, GerundetText(wert));
}

} // namespace quorimo
