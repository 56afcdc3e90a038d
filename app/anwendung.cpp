/*
 * Gives the application its two ways to run. InitInstance builds the main menu and blocks in
 * DoModal until it closes; WriteWorksheet turns an order into a PDF without a menu, reporting
 * success on stdout with 0 and a failed write on stderr with 1. Neither keeps anything in the
 * object.
 */
#include "app/anwendung.h"

#include "app/hauptmenue_dialog.h"
#include "app/menuevorlagen.h"
#include "platform/pictures.h"
#include "screens/arbeitsblatt_seiten.h"
#include "startup/command_line.h"
#include "translation/translation.h"

#include <cstdio>

namespace quorimo {

bool CAnwendung::InitInstance() {
    // The start dialog's picture is read on the other core while the main menu,
    // which runs the start dialog, is built.
    platform::ReadPicturesAhead(menuevorlagen::start);
    CHauptmenue hauptmenue;
    hauptmenue.DoModal();
    return false; // nothing runs after the main menu
}

int CAnwendung::WriteWorksheet(const startup::WorksheetOrder& order) {
    // The argument of value_or is evaluated even when the order names a sheet, so a random number
    // is then drawn and dropped. The chosen number goes both to Erstellen and into the message
    // below.
    const std::uint32_t nummer = order.sheet.value_or(arbeitsblattseiten::ZufaelligeNummer());
    const arbeitsblatt::Blatt blatt = arbeitsblatt::Erstellen(order.uebung, order.tasks, nummer);
    const QString pfad = QString::fromLocal8Bit(order.output.c_str());
    if (!document::SaveAsPdf(arbeitsblattseiten::Dokument(blatt, order.key), pfad)) {
        std::fputs(qPrintable(translation::Translated(
                                  "Befehlszeile",
                                  "Quorimo: %1 konnte nicht geschrieben werden: Den Ordner gibt "
                                  "es nicht, er darf nicht beschrieben werden, oder der "
                                  "Datenträger ist voll.\n")
                                  .arg(pfad)),
                   stderr);
        return 1;
    }
    std::fputs(
        qPrintable(translation::Translated("Befehlszeile", "Arbeitsblatt Nr. %1 geschrieben: %2\n")
                       .arg(nummer)
                       .arg(pfad)),
        stdout);
    return 0;
}

} // namespace quorimo
