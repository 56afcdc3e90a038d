// A worksheet on paper: the sheet's tasks and then its answer key, laid out on
// A4 portrait pages and painted with QPainter, black on white, so that a PDF
// and a printer get the same pages. The sheet's content comes from
// worksheet/arbeitsblatt.h; here it only gets its places.
#pragma once

#include "document/document.h"
#include "worksheet/arbeitsblatt.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace arbeitsblattseiten {

// Where a task, or its solution on the key, stands: its page (from 0) and its
// rectangle in the device's pixels.
struct Platz {
    int seite = 0;
    QRectF rechteck;
    int aufgabe = 0; // its index on the sheet
    bool loesung = false;
};

// The sheet's margins on A4, in millimetres: a little less at the foot.
inline const QMarginsF raender{15, 15, 15, 12};

struct Anordnung {
    int seiten = 0;
    int ersteLoesungsseite = 0; // the key starts on a page of its own
    QRectF seitenflaeche;       // the page less its margins
    std::vector<Platz> plaetze;
};

// The places of every task and solution on pages of `device`'s size.
Anordnung Anordnen(const quorimo::arbeitsblatt::Blatt& blatt, QPagedPaintDevice& device,
                   bool mitLoesungen);

// Paints the sheet on `painter`, begun on `device`: every page, a new page
// started on the device between them. False when the device cannot start one.
bool Malen(const quorimo::arbeitsblatt::Blatt& blatt, bool mitLoesungen, QPainter& painter,
           QPagedPaintDevice& device);

// The sheet's title, for the file's metadata and the print job.
QString Titel(const quorimo::arbeitsblatt::Blatt& blatt);

// The sheet, with its key or without, as a document to save or print.
document::PaintedDocument Dokument(quorimo::arbeitsblatt::Blatt blatt, bool mitLoesungen);

// A sheet number for a sheet asked for without one.
std::uint32_t ZufaelligeNummer();

} // namespace arbeitsblattseiten
