/*
 * Lets the user choose a worksheet, then prints it or saves it as a PDF. Both commands build the
 * sheet anew from the controls, stop if its number cannot be read, and otherwise hand the same
 * document and the same suggested file name on. The lists are filled in the order of the tables
 * behind them, and a choice is turned back into an exercise or a count by its position. No sheet
 * is kept between two commands.
 */
#include "screens/arbeitsblatt_dialog.h"

#include "document/document.h"
#include "platform/shell.h"
#include "screens/arbeitsblatt_seiten.h"
#include "screens/bildschirmvorlagen.h"
#include "translation/translation.h"

#include <QDir>

#include <QStringList>
#include <algorithm>

namespace quorimo {

namespace {

// The short name is read as Latin-1: a UTF-8 "ü" in it would come out as two wrong characters.
QString Dateiname(const arbeitsblatt::Blatt& blatt) {
    return translation::Translated("Arbeitsblatt", "Arbeitsblatt-%1-%2.pdf")
        .arg(QString::fromLatin1(arbeitsblatt::Angabe(blatt.uebung).kurzname))
        .arg(blatt.nummer);
}

} // namespace

CArbeitsblatt::CArbeitsblatt() : Dialog(bildschirmvorlagen::arbeitsblatt) {}

bool CArbeitsblatt::OnInitDialog() {
    QStringList uebungen;
    // Keep the table's order and leave no entry out: GewaehltesBlatt takes the chosen position as
    // the index into the same table.
    for (const auto& angabe : arbeitsblatt::uebungen) {
        uebungen.push_back(translation::Translated(translation::templates, angabe.titel));
    }
    SetChoices(uebung, uebungen);
    QStringList zahlen;
    // Here too the position is the index: the third entry reads "16" and is anzahlen[2].
    for (const int anzahl : anzahlen) {
        zahlen.push_back(QString::number(anzahl));
    }
    SetChoices(aufgaben, zahlen);
    SetLimitText(nummer, 6);
    SetText(nummer, QString::number(arbeitsblattseiten::ZufaelligeNummer()));
    SetChecked(mitLoesungen, true);
    SetFocusTo(uebung);
    return true;
}

void CArbeitsblatt::OnCommand(int id) {
    switch (id) {
    case neueNummer:
        SetText(nummer, QString::number(arbeitsblattseiten::ZufaelligeNummer()));
        return;
    case drucken:
        Drucken();
        return;
    case speichern:
        AlsPdfSpeichern();
        return;
    default:
        Dialog::OnCommand(id);
    }
}

// A number that cannot be read is reported here, and the focus goes back to its field, so Drucken
// and AlsPdfSpeichern only have to stop when nothing is returned.
std::optional<arbeitsblatt::Blatt> CArbeitsblatt::GewaehltesBlatt() {
    const std::optional<std::uint32_t> n = arbeitsblatt::NummerLesen(GetText(nummer, 16));
    if (!n) {
        platform::ErrorMessage(
            this,
            translation::Translated("Arbeitsblatt",
                                    "Die Nummer des Blatts ist eine ganze Zahl von %1 bis %2.")
                .arg(arbeitsblatt::minNummer)
                .arg(arbeitsblatt::maxNummer),
            translation::Translated("Arbeitsblatt", "Keine Nummer"));
        SetFocusTo(nummer);
        return std::nullopt;
    }
    // A negative choice counts as the first entry, which for the tasks means 12. Cast to
    // std::size_t as it is, -1 would become an index far beyond the array.
    const int art = std::max(0, Choice(uebung));
    const int anzahl = anzahlen[static_cast<std::size_t>(std::max(0, Choice(aufgaben)))];
    return arbeitsblatt::Erstellen(arbeitsblatt::uebungen[static_cast<std::size_t>(art)].uebung,
                                   anzahl, *n);
}

void CArbeitsblatt::Drucken() {
    const std::optional<arbeitsblatt::Blatt> blatt = GewaehltesBlatt();
    if (!blatt) {
        return;
    }
    switch (document::Print(this, arbeitsblattseiten::Dokument(*blatt, IsChecked(mitLoesungen)),
                            translation::Translated("Arbeitsblatt", "Arbeitsblatt drucken"),
                            Dateiname(*blatt))) {
    // A cancelled print is the user's own decision and gets no message, just like a finished one.
    case document::PrintResult::Printed:
    case document::PrintResult::Cancelled:
        break;
    case document::PrintResult::Failed:
        platform::ErrorMessage(
            this,
            translation::Translated("Arbeitsblatt",
                                    "Das Arbeitsblatt konnte nicht gedruckt werden.\n\n"
                                    "Bitte den Drucker prüfen oder das Blatt mit „Als PDF "
                                    "speichern…“ sichern."),
            translation::Translated("Arbeitsblatt", "Drucken nicht möglich"));
        break;
    case document::PrintResult::Unavailable:
        platform::ErrorMessage(
            this,
            translation::Translated("Arbeitsblatt",
                                    "Auf diesem Rechner kann Quorimo nicht drucken.\n\n"
                                    "Bitte das Blatt mit „Als PDF speichern…“ sichern."),
            translation::Translated("Arbeitsblatt", "Drucken nicht möglich"));
        break;
    }
}

void CArbeitsblatt::AlsPdfSpeichern() {
    const std::optional<arbeitsblatt::Blatt> blatt = GewaehltesBlatt();
    if (!blatt) {
        return;
    }
    // The suggestion joins the home directory and the sheet's file name; the path that comes back
    // is the one written to.
    const QString pfad = platform::AskSaveFileName(
        this, translation::Translated("Arbeitsblatt", "Arbeitsblatt als PDF speichern"),
        QDir::home().filePath(Dateiname(*blatt)),
        translation::Translated("Arbeitsblatt", "PDF-Dokumente (*.pdf)"), QStringLiteral("pdf"));
    if (pfad.isEmpty()) {
        return; // cancelled: nothing written
    }
    if (!document::SaveAsPdf(arbeitsblattseiten::Dokument(*blatt, IsChecked(mitLoesungen)), pfad)) {
        platform::ErrorMessage(
            this,
            translation::Translated("Arbeitsblatt",
                                    "Das Arbeitsblatt konnte nicht gespeichert werden:\n%1\n\n"
                                    "In diesen Ordner kann nicht geschrieben werden, oder es "
                                    "gibt ihn nicht. Bitte einen anderen Ordner wählen.")
                .arg(QDir::toNativeSeparators(pfad)),
            translation::Translated("Arbeitsblatt", "Speichern nicht möglich"));
    }
}

// The control's id is not looked at, so the colours depend on the request alone; (0, 0, 128) is a
// dark blue.
platform::Colours CArbeitsblatt::OnCtlColor(int, platform::ColourRequest request) const {
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

} // namespace quorimo
