/*
 * Lays a worksheet and its key out on pages and paints them. Anordnen measures the tasks as
 * blocks, finds how many columns they fit into and notes a page and a rectangle for each block;
 * Malen goes through the pages and paints head, blocks and foot at those places. Measuring and
 * painting use the same classes and head functions, so a change to a size has to reach both.
 * Dokument wraps the painting in a callback that holds its own sheet.
 */
#include "screens/arbeitsblatt_seiten.h"

#include "translation/translation.h"
#include "version.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>

#include <algorithm>

namespace arbeitsblattseiten {

namespace {

using quorimo::arbeitsblatt::Blatt;
using quorimo::arbeitsblatt::Blattaufgabe;
using quorimo::arbeitsblatt::Stelle;
using quorimo::arbeitsblatt::Zeile;
using quorimo::arbeitsblatt::Zelle;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QFont Schrift(double punkte, bool fett = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

// Lengths in millimetres become the device's pixels here, fonts in points
// through the device's resolution, so every device gets the same page.
class Masse {
public:
    // The vertical resolution gives the pixels per millimetre for both directions: at 254 dpi that
    // is 10, and a box 12 mm wide takes 120 pixels.
    explicit Masse(QPagedPaintDevice& device)
        : device_(device), proMm_(device.logicalDpiY() / 25.4), aufgabe_(Schrift(14)),
          loesung_(Schrift(11)), nummer_(Schrift(12, true)), titel_(Schrift(16, true)),
          text_(Schrift(12)), fuss_(Schrift(8)) {}

    double mm(double laenge) const { return laenge * proMm_; }
    // Measured for the device that is painted on: metrics of the screen would give widths that do
    // not match a printer's resolution.
    QFontMetricsF Metrik(const QFont& font) const { return QFontMetricsF(font, &device_); }

    const QFont& Zeilenschrift(bool loesung) const { return loesung ? loesung_ : aufgabe_; }
    const QFont& nummer() const { return nummer_; }
    const QFont& titel() const { return titel_; }
    const QFont& text() const { return text_; }
    const QFont& fuss() const { return fuss_; }

    // A box to write a number in: room for three digits by hand.
    double kastenBreite(bool loesung) const { return mm(loesung ? 8 : 12); }
    double kastenHoehe(bool loesung) const { return mm(loesung ? 6 : 9); }

private:
    QPagedPaintDevice& device_;
    double proMm_;
    QFont aufgabe_, loesung_, nummer_, titel_, text_, fuss_;
};

// One line of a task or a solution: its cells side by side on one axis, the
// fractions stacked over it; a line of one text alone (a sentence) wraps.
class Zeilensatz {
public:
    Zeilensatz(const Masse& masse, const Zeile& zeile, bool loesung, double breite)
        : masse_(masse), zeile_(zeile), loesung_(loesung), breite_(breite),
          metrik_(masse.Metrik(masse.Zeilenschrift(loesung))) {
        // A half of a fraction takes a line of text, or a box where one half is
        // a box; a fraction of numbers alone stays as low as its text.
        haelfte_ = metrik_.height();
        for (const Zelle& zelle : zeile_) {
            if (zelle.unten && (zelle.oben.kasten || zelle.unten->kasten)) {
                haelfte_ = std::max(haelfte_, masse_.kastenHoehe(loesung_));
            }
        }
    }

    // One cell of plain text is enough, whatever it says; the line is then set in the page's text
    // font and wraps. The count is checked first, so an empty line is never indexed.
    bool IstSatz() const {
        return zeile_.size() == 1 && !zeile_[0].unten && !zeile_[0].oben.kasten;
    }

    // Malen takes the line's axis from this height, and Block stacks the lines by it, so it must
    // cover all that is painted.
    QSizeF Groesse() const {
        if (IstSatz()) {
            // The height of 1e6 only means "no limit": the text wraps at the width, and the height
            // it really needs is read from the result.
            const QRectF r = masse_.Metrik(masse_.text())
                                 .boundingRect(QRectF(0, 0, breite_, 1e6), Qt::TextWordWrap,
                                               Q(zeile_[0].oben.text));
            // A single long word cannot wrap and may measure wider than the line. With the width
            // capped, a sentence does not cost the sheet a column.
            return {std::min(r.width(), breite_), r.height()};
        }
        double breite = 0;
        bool bruch = false;
        // Gaps stand between cells only: widths of 20, 10 and 20 with gaps of 5 make 60.
        for (const Zelle& zelle : zeile_) {
            breite += (breite > 0 ? abstand() : 0) + Breite(zelle);
            bruch = bruch || zelle.unten.has_value();
        }
        // The space on one side of the axis, doubled below so that the axis lies in the middle.
        // Where the halves are 9 mm high, a task's fraction needs 9 + 1.2 mm on each side, 20.4 mm
        // in all.
        double halb = bruch ? haelfte() + strichabstand() : EinzelHoehe() / 2;
        // A box that stands alone is centred on the axis, so half of it has to fit on either side.
        for (const Zelle& zelle : zeile_) {
            if (!zelle.unten && zelle.oben.kasten) {
                halb = std::max(halb, masse_.kastenHoehe(loesung_) / 2);
            }
        }
        return {breite, 2 * halb};
    }

    void Malen(QPainter& painter, QPointF oben) const {
        // A sentence in the size of the page's text: it reads, and needs no room
        // to write in.
        painter.setFont(IstSatz() ? masse_.text() : masse_.Zeilenschrift(loesung_));
        if (IstSatz()) {
            painter.drawText(QRectF(oben, QSizeF(breite_, Groesse().height())),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                             Q(zeile_[0].oben.text));
            return;
        }
        // Everything in the line is hung on this axis: the bars lie on it, and signs, texts and
        // boxes are centred on it, so that a "=" stands level with the bars beside it.
        const double achse = oben.y() + Groesse().height() / 2;
        double x = oben.x();
        for (const Zelle& zelle : zeile_) {
            const double b = Breite(zelle);
            // The cases come in the same order as in Breite, so a cell is painted as it was
            // measured. The line's own font is put back for the cells after the sign.
            if (zelle.zeichen) {
                painter.setFont(Zeichenschrift());
                Einzeln(painter, zelle.oben, x, b, achse);
                painter.setFont(masse_.Zeilenschrift(loesung_));
            } else if (!zelle.unten) {
                Einzeln(painter, zelle.oben, x, b, achse);
            } else {
                painter.setPen(Stift(0.35));
                painter.drawLine(QPointF(x, achse), QPointF(x + b, achse));
                // The upper band starts a half and a gap above the axis: with 9 mm and 1.2 mm it
                // runs from 10.2 mm to 1.2 mm above the bar. The lower one mirrors it.
                Haelfte(painter, zelle.oben, x, b, achse - strichabstand() - haelfte());
                Haelfte(painter, *zelle.unten, x, b, achse + strichabstand());
            }
            x += b + abstand();
        }
    }

private:
    double abstand() const { return masse_.mm(loesung_ ? 1.5 : 2.5); }
    double strichabstand() const { return masse_.mm(loesung_ ? 0.8 : 1.2); }
    double haelfte() const { return haelfte_; }
    // A line without fractions: its text, or a box to write a number in.
    double EinzelHoehe() const {
        // The text's height is the least, so a line without cells keeps the height of a line.
        double hoehe = metrik_.height();
        for (const Zelle& zelle : zeile_) {
            if (zelle.oben.kasten) {
                hoehe = std::max(hoehe, masse_.kastenHoehe(loesung_));
            }
        }
        return hoehe;
    }

    // The pen's width is given in millimetres and set in pixels, so that a bar is as thick on
    // paper from every device.
    QPen Stift(double mm) const {
        QPen stift(Qt::black);
        stift.setWidthF(masse_.mm(mm));
        return stift;
    }

    // A box has a fixed width, and its text counts neither here nor when it is painted.
    double StellenBreite(const Stelle& stelle) const {
        return stelle.kasten ? masse_.kastenBreite(loesung_)
                             : metrik_.horizontalAdvance(Q(stelle.text));
    }

    // A sign bold, so that a copied sheet keeps its "·".
    QFont Zeichenschrift() const {
        QFont font = masse_.Zeilenschrift(loesung_);
        font.setBold(true);
        return font;
    }

    // A sign is measured in the bold font it is painted in; the normal font's width could leave it
    // too little room. For a fraction, halves of 12 and 5 mm make a bar of 14 mm.
    double Breite(const Zelle& zelle) const {
        if (zelle.zeichen) {
            return masse_.Metrik(Zeichenschrift()).horizontalAdvance(Q(zelle.oben.text));
        }
        if (!zelle.unten) {
            return StellenBreite(zelle.oben);
        }
        // The bar reaches a little past the wider half.
        return std::max(StellenBreite(zelle.oben), StellenBreite(*zelle.unten)) + masse_.mm(2);
    }

    // A half of a fraction in the band from `oben` down, centred over the bar.
    void Haelfte(QPainter& painter, const Stelle& stelle, double x, double breite,
                 double oben) const {
        // The box keeps its own width and is centred in both directions: 12 mm wide over a bar of
        // 14 mm, it begins 1 mm in.
        const double b = StellenBreite(stelle);
        if (stelle.kasten) {
            const double h = masse_.kastenHoehe(loesung_);
            Kasten(painter, QRectF(x + (breite - b) / 2, oben + (haelfte() - h) / 2, b, h));
            return;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, oben, breite, haelfte()), Qt::AlignCenter, Q(stelle.text));
    }

    void Einzeln(QPainter& painter, const Stelle& stelle, double x, double breite,
                 double achse) const {
        if (stelle.kasten) {
            const double h = masse_.kastenHoehe(loesung_);
            Kasten(painter, QRectF(x, achse - h / 2, breite, h));
            return;
        }
        painter.setPen(Qt::black);
        // The band has the height of the line's normal font for a bold sign too; the vertical
        // centring keeps the sign on the axis.
        painter.drawText(QRectF(x, achse - metrik_.height() / 2, breite, metrik_.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, Q(stelle.text));
    }

    void Kasten(QPainter& painter, const QRectF& rechteck) const {
        painter.setPen(Stift(0.3));
        painter.setBrush(Qt::white);
        painter.drawRect(rechteck);
        // The painter keeps its brush, so the white is taken out again before anything else is
        // drawn.
        painter.setBrush(Qt::NoBrush);
    }

    // The measures and the line are only referred to and have to outlive this object; Block
    // therefore makes one for the moment it measures or paints.
    const Masse& masse_;
    const Zeile& zeile_;
    bool loesung_;
    double breite_;
    QFontMetricsF metrik_;
    // One value for the whole line, found in the constructor: a single fraction with a box makes
    // the halves of all its neighbours as high.
    double haelfte_ = 0;
};

// A task's number, then its lines one under another.
class Block {
public:
    // `breite` is the whole column, number included; the lines get what Innenbreite leaves. The
    // measures and the task are held by reference and must live longer than the block.
    Block(const Masse& masse, const Blattaufgabe& aufgabe, int nummer, bool loesung, double breite)
        : masse_(masse), aufgabe_(aufgabe), nummer_(nummer), loesung_(loesung), breite_(breite) {}

    // The width may come out larger than the column, since lines of cells do not wrap. Anordnen
    // relies on that to see that a column is too narrow.
    QSizeF Groesse() const {
        double hoehe = 0;
        double breite = 0;
        for (const Zeile& zeile : Zeilen()) {
            const QSizeF g = Zeilensatz(masse_, zeile, loesung_, Innenbreite()).Groesse();
            hoehe += (hoehe > 0 ? zeilenabstand() : 0) + g.height();
            breite = std::max(breite, g.width());
        }
        // Never lower than the number, so a task without lines still keeps room for it.
        return {Einzug() + breite, std::max(hoehe, masse_.Metrik(masse_.nummer()).height())};
    }

    void Malen(QPainter& painter, QPointF oben) const {
        painter.setFont(masse_.nummer());
        painter.setPen(Qt::black);
        const QString nummer = QString::number(nummer_) + QLatin1Char('.');
        double y = oben.y();
        const std::vector<Zeile>& zeilen = Zeilen();
        // The number stands level with the first line's axis.
        const double erste =
            zeilen.empty()
                ? 0
                : Zeilensatz(masse_, zeilen.front(), loesung_, Innenbreite()).Groesse().height();
        const double nummerHoehe = masse_.Metrik(masse_.nummer()).height();
        // A sentence may run over several rows, so its number stands at the top beside the first.
        // Otherwise it is centred on the line: for a line of 20 mm and a number of 5 mm it begins
        // 7.5 mm down.
        const bool satz = !zeilen.empty() &&
                          Zeilensatz(masse_, zeilen.front(), loesung_, Innenbreite()).IstSatz();
        painter.drawText(
            QRectF(oben.x(), satz ? y : y + (erste - nummerHoehe) / 2, Einzug(), nummerHoehe),
            Qt::AlignLeft | Qt::AlignTop, nummer);
        for (const Zeile& zeile : zeilen) {
            const Zeilensatz satzDerZeile(masse_, zeile, loesung_, Innenbreite());
            satzDerZeile.Malen(painter, QPointF(oben.x() + Einzug(), y));
            // The same heights and gaps as in Groesse, or the lines would leave the rectangle the
            // block was given; the gap after the last line goes unused.
            y += satzDerZeile.Groesse().height() + zeilenabstand();
        }
    }

private:
    const std::vector<Zeile>& Zeilen() const {
        return loesung_ ? aufgabe_.loesung : aufgabe_.aufgabe;
    }
    // The width of "30." serves for every number, so the lines of tasks 9 and 10 begin at the same
    // distance from their column's edge.
    double Einzug() const {
        return masse_.Metrik(masse_.nummer()).horizontalAdvance(QStringLiteral("30.")) +
               masse_.mm(2.5);
    }
    // In a column narrower than the indent the rest would be negative. With at least one pixel the
    // lines can still be measured, and the block comes out wider than the column, which makes
    // Anordnen try fewer columns.
    double Innenbreite() const { return std::max(1.0, breite_ - Einzug()); }
    double zeilenabstand() const { return masse_.mm(loesung_ ? 1.5 : 3); }

    const Masse& masse_;
    const Blattaufgabe& aufgabe_;
    int nummer_;
    bool loesung_;
    double breite_;
};

// The text arrives in a variable, where lupdate cannot see it, so it has to be marked for the
// context "Arbeitsblatt" where it is written.
QString Kurz(const char* text) {
    return translation::Translated("Arbeitsblatt", text);
}

// The head of the sheet's first page: lines for name, class and date, the
// title and the instruction. Its height, and it is painted when `painter` is set.
double Kopf(const Masse& masse, const Blatt& blatt, double breite, QPainter* painter) {
    const QFontMetricsF text = masse.Metrik(masse.text());
    const QFontMetricsF titel = masse.Metrik(masse.titel());
    double y = 0;
    // Only the drawing depends on the painter. Every step of `y` stays outside these branches,
    // because Anordnen calls without a painter and starts the first row at the height returned.
    if (painter != nullptr) {
        painter->setFont(masse.text());
        painter->setPen(Qt::black);
        // Name takes half the width, class and date a quarter each.
        const struct {
            const char* wort;
            double von, bis;
        } felder[] = {{QT_TRANSLATE_NOOP("Arbeitsblatt", "Name:"), 0, 0.5},
                      {QT_TRANSLATE_NOOP("Arbeitsblatt", "Klasse:"), 0.53, 0.72},
                      {QT_TRANSLATE_NOOP("Arbeitsblatt", "Datum:"), 0.75, 1}};
        // The baseline of the words and the height of the writing lines in one, as drawText puts a
        // text's baseline at the point it is given.
        const double grund = y + text.ascent() + masse.mm(2);
        for (const auto& feld : felder) {
            const QString wort = Kurz(feld.wort);
            const double x = breite * feld.von;
            painter->drawText(QPointF(x, grund), wort);
            QPen linie(Qt::black);
            linie.setWidthF(masse.mm(0.25));
            painter->setPen(linie);
            // The line begins after the translated word, however long that is, and ends at the
            // field's share of the width: on 180 mm the class field runs from 95.4 to 129.6 mm.
            painter->drawLine(QPointF(x + text.horizontalAdvance(wort) + masse.mm(1.5), grund),
                              QPointF(breite * feld.bis, grund));
            painter->setPen(Qt::black);
        }
    }
    y += text.height() + masse.mm(2) + masse.mm(7);
    const QString ueberschrift = Titel(blatt);
    if (painter != nullptr) {
        painter->setFont(masse.titel());
        painter->drawText(QRectF(0, y, breite, titel.height()), Qt::AlignLeft, ueberschrift);
    }
    y += titel.height() + masse.mm(2);
    // The instruction differs in length by exercise and language and may wrap, so its height is
    // measured at this width and not assumed.
    const QString anweisung = Kurz(quorimo::arbeitsblatt::Angabe(blatt.uebung).anweisung);
    const QRectF anweisungsflaeche =
        text.boundingRect(QRectF(0, y, breite, 1e6), Qt::TextWordWrap, anweisung);
    if (painter != nullptr) {
        painter->setFont(masse.text());
        painter->drawText(QRectF(0, y, breite, anweisungsflaeche.height()), Qt::TextWordWrap,
                          anweisung);
    }
    return y + anweisungsflaeche.height() + masse.mm(8);
}

// The key's counterpart to Kopf, used in the same two ways: without a painter for the height, with
// one to paint. The title stays on one line, so the width has no part in the height.
double Loesungskopf(const Masse& masse, const Blatt& blatt, double breite, QPainter* painter) {
    const QFontMetricsF titel = masse.Metrik(masse.titel());
    if (painter != nullptr) {
        painter->setFont(masse.titel());
        painter->setPen(Qt::black);
        painter->drawText(QRectF(0, 0, breite, titel.height()), Qt::AlignLeft,
                          Kurz(QT_TRANSLATE_NOOP("Arbeitsblatt", "Lösungen")) +
                              QStringLiteral(" – ") + Titel(blatt));
    }
    return titel.height() + masse.mm(6);
}

// The sheet's pages and the key's are counted apart: a pupil's one page says
// "Seite 1 von 1" whether the key follows or not.
void Fuss(QPainter& painter, const Masse& masse, const Blatt& blatt, const QRectF& flaeche,
          const Anordnung& anordnung, int seite) {
    painter.setFont(masse.fuss());
    painter.setPen(Qt::black);
    const QFontMetricsF fuss = masse.Metrik(masse.fuss());
    // The lowest line of the page; Anordnen keeps this height and 6 mm more free of tasks.
    const QRectF zeile(flaeche.left(), flaeche.bottom() - fuss.height(), flaeche.width(),
                       fuss.height());
    const QString titel = translation::Translated(
        translation::templates, quorimo::arbeitsblatt::Angabe(blatt.uebung).titel);
    // Pages count from 0. Without a key, ersteLoesungsseite equals the number of pages, so no page
    // is taken for one of the key's.
    const bool loesung = seite >= anordnung.ersteLoesungsseite;
    painter.drawText(
        zeile, Qt::AlignLeft | Qt::AlignVCenter,
        (loesung ? translation::Translated("Arbeitsblatt", "Lösungen zu Arbeitsblatt Nr. %1 · %2")
                 : translation::Translated("Arbeitsblatt", "Arbeitsblatt Nr. %1 · %2"))
            .arg(blatt.nummer)
            .arg(titel));
    // With three pages and the key beginning on page 2, pages 0 and 1 read "1 von 2" and "2 von
    // 2", and page 2 reads "1 von 1".
    const int erste = loesung ? anordnung.ersteLoesungsseite : 0;
    const int seiten = loesung ? anordnung.seiten - anordnung.ersteLoesungsseite
                               : std::min(anordnung.seiten, anordnung.ersteLoesungsseite);
    painter.drawText(
        zeile, Qt::AlignRight | Qt::AlignVCenter,
        translation::Translated("Arbeitsblatt", "%1 · Seite %2 von %3")
            .arg(QString::fromUtf8(quorimo::produktUndVersion.data(),
                                   static_cast<qsizetype>(quorimo::produktUndVersion.size())))
            .arg(seite - erste + 1)
            .arg(seiten));
}

} // namespace

// Two lookups: the exercise's name is translated in the templates' context and the frame around it
// in the worksheet's own.
QString Titel(const Blatt& blatt) {
    return translation::Translated("Arbeitsblatt", "Arbeitsblatt: %1")
        .arg(translation::Translated(translation::templates,
                                     quorimo::arbeitsblatt::Angabe(blatt.uebung).titel));
}

// Only measures and paints nothing. The places are in pixels of `device`, so they hold for
// painting on that device alone.
Anordnung Anordnen(const Blatt& blatt, QPagedPaintDevice& device, bool mitLoesungen) {
    const Masse masse(device);
    Anordnung anordnung;
    anordnung.seitenflaeche = QRectF(0, 0, device.width(), device.height());
    const double breite = anordnung.seitenflaeche.width();
    // The foot, and a little room above it.
    const double unten =
        anordnung.seitenflaeche.height() - masse.Metrik(masse.fuss()).height() - masse.mm(6);
    const double spaltenabstand = masse.mm(6);

    // Shared by both passes of `setzen`, so the key's pages go on counting where the tasks' pages
    // end.
    int seite = 0;
    const auto setzen = [&](bool loesung, double y) {
        const int anzahl = static_cast<int>(blatt.aufgaben.size());
        // As many columns as every block fits into, up to three; a word
        // problem's sentence needs half the page at least.
        const auto passen = [&](int spalten) {
            // The gaps lie between the columns only: 180 mm in three columns with two gaps of 6 mm
            // leave 56 mm for each.
            const double b = (breite - (spalten - 1) * spaltenabstand) / spalten;
            for (int i = 0; i < anzahl; ++i) {
                // One block that is too wide is enough to give the whole sheet, or the whole key,
                // fewer columns.
                if (Block(masse, blatt.aufgaben[i], i + 1, loesung, b).Groesse().width() > b) {
                    return false;
                }
            }
            return true;
        };
        int spalten = blatt.uebung == quorimo::arbeitsblatt::Uebung::textaufgaben ? 2 : 3;
        // A single column is taken without asking, since nothing wider is left to try.
        while (spalten > 1 && !passen(spalten)) {
            --spalten;
        }
        const double spaltenbreite = (breite - (spalten - 1) * spaltenabstand) / spalten;
        const double reihenabstand = masse.mm(loesung ? 5 : 7);
        // Tasks run from left to right and then down. A row is as high as its highest block, so
        // the next row starts clear of all of them.
        for (int erste = 0; erste < anzahl; erste += spalten) {
            double hoehe = 0;
            for (int i = erste; i < std::min(anzahl, erste + spalten); ++i) {
                hoehe =
                    std::max(hoehe, Block(masse, blatt.aufgaben[i], i + 1, loesung, spaltenbreite)
                                        .Groesse()
                                        .height());
            }
            // A row that would reach into the foot moves to the next page as a whole. Pages after
            // the first have no head, so it begins at the top there.
            if (y + hoehe > unten && y > 0) {
                ++seite;
                y = 0;
            }
            for (int i = erste; i < std::min(anzahl, erste + spalten); ++i) {
                const QSizeF g =
                    Block(masse, blatt.aufgaben[i], i + 1, loesung, spaltenbreite).Groesse();
                // The rectangle has the column's full width, not the block's: Malen builds the
                // block again from it, and the lines then wrap as they were measured here. With
                // columns of 56 mm and gaps of 6 mm the third block of a row starts at 124 mm.
                anordnung.plaetze.push_back(
                    {seite,
                     QRectF(QPointF((i - erste) * (spaltenbreite + spaltenabstand), y),
                            QSizeF(spaltenbreite, g.height())),
                     i, loesung});
            }
            y += hoehe + reihenabstand;
        }
    };
    setzen(false, Kopf(masse, blatt, breite, nullptr));
    // Set with or without a key, as Malen and Fuss compare each page with it. It must be taken
    // after the tasks are placed and before the key moves `seite` on.
    anordnung.ersteLoesungsseite = seite + 1;
    if (mitLoesungen) {
        // The key begins on a page of its own, so the tasks can be handed out without it.
        ++seite;
        setzen(true, Loesungskopf(masse, blatt, breite, nullptr));
    }
    anordnung.seiten = seite + 1;
    return anordnung;
}

// The painter has to be at work on `device`, since the places are measured in its pixels. False
// means that a new page could not be begun; the pages before it are painted already.
bool Malen(const Blatt& blatt, bool mitLoesungen, QPainter& painter, QPagedPaintDevice& device) {
    const Anordnung anordnung = Anordnen(blatt, device, mitLoesungen);
    const Masse masse(device);
    const double breite = anordnung.seitenflaeche.width();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int seite = 0; seite < anordnung.seiten; ++seite) {
        // The device starts with its first page open, so a new one is asked for only from the
        // second on. Asked for at page 0 too, it would leave a blank sheet in front.
        if (seite > 0 && !device.newPage()) {
            return false;
        }
        if (seite == 0) {
            Kopf(masse, blatt, breite, &painter);
        } else if (seite == anordnung.ersteLoesungsseite) {
            Loesungskopf(masse, blatt, breite, &painter);
        }
        // The tasks and the key share one list, and each place says which of the two its block
        // shows.
        for (const Platz& platz : anordnung.plaetze) {
            if (platz.seite == seite) {
                Block(masse, blatt.aufgaben[static_cast<std::size_t>(platz.aufgabe)],
                      platz.aufgabe + 1, platz.loesung, platz.rechteck.width())
                    .Malen(painter, platz.rechteck.topLeft());
            }
        }
        Fuss(painter, masse, blatt, anordnung.seitenflaeche, anordnung, seite);
    }
    return true;
}

document::PaintedDocument Dokument(Blatt blatt, bool mitLoesungen) {
    // Taken before the sheet is moved into the callback, after which `blatt` can no longer be
    // relied on.
    const QString titel = Titel(blatt);
    return {titel, raender,
            [blatt = std::move(blatt), mitLoesungen](QPainter& painter, QPagedPaintDevice& device) {
                // Runs when the document is printed or saved, after Dokument has returned, which
                // is why the sheet and the choice of the key are captured by value.
                return Malen(blatt, mitLoesungen, painter, device);
            }};
}

std::uint32_t ZufaelligeNummer() {
    // The upper end of bounded is exclusive; with the 1 added, maxNummer itself can be drawn too.
    return QRandomGenerator::global()->bounded(quorimo::arbeitsblatt::minNummer,
                                               quorimo::arbeitsblatt::maxNummer + 1);
}

} // namespace arbeitsblattseiten
