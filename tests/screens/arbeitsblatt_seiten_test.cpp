// A worksheet on A4: every task and every solution placed inside the page,
// none over another, at every count; written as PDF and read back with
// pdftotext (poppler-utils), every task and its key are there; a file that
// cannot be written leaves what was there.
#include "screens/arbeitsblatt_seiten.h"

#include "document/document.h"

#include "hilfen.h"

#include "../support/qt_test_main.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using quorimo::arbeitsblatt::Blatt;
using quorimo::arbeitsblatt::Erstellen;
using quorimo::arbeitsblatt::Uebung;
using quorimo::arbeitsblatt::uebungen;

// A PDF writer on A4 with the sheet's margins, for the layout of its pages.
struct A4 {
    QBuffer puffer;
    QPdfWriter writer{&puffer};
    A4() {
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         arbeitsblattseiten::raender, QPageLayout::Millimeter));
        writer.setResolution(1200);
    }
};

int Seiten(const QString& pfad) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pfad});
    pdfinfo.waitForFinished();
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const auto zeile = info.indexOf(QStringLiteral("Pages:"));
    return zeile < 0 ? -1 : info.mid(zeile + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

class ArbeitsblattSeitenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    // Every count of every kind: inside the page above the foot, no overlap,
    // and the key on pages of its own after the tasks.
    void everyTaskInsideItsPageAndApart() {
        A4 a4;
        QPdfWriter& writer = a4.writer;
        for (const auto& angabe : uebungen) {
            for (const int anzahl : {1, 8, 12, 20, 30}) {
                const Blatt blatt = Erstellen(angabe.uebung, anzahl, 4711);
                const auto anordnung = arbeitsblattseiten::Anordnen(blatt, writer, true);
                const QString fall = QStringLiteral("%1, %2").arg(angabe.kurzname).arg(anzahl);
                QCOMPARE(anordnung.plaetze.size(), 2 * blatt.aufgaben.size());
                const QRectF seite = anordnung.seitenflaeche;
                for (std::size_t i = 0; i < anordnung.plaetze.size(); ++i) {
                    const auto& p = anordnung.plaetze[i];
                    QVERIFY2(seite.contains(p.rechteck), qPrintable(fall));
                    QVERIFY2(p.seite >= 0 && p.seite < anordnung.seiten, qPrintable(fall));
                    QCOMPARE(p.seite >= anordnung.ersteLoesungsseite, p.loesung);
                    for (std::size_t j = 0; j < i; ++j) {
                        const auto& q = anordnung.plaetze[j];
                        QVERIFY2(q.seite != p.seite || !q.rechteck.intersects(p.rechteck),
                                 qPrintable(fall));
                    }
                }
                // Up to twenty tasks, and their key, on one page each; word
                // problems take more room.
                if (anzahl <= 20 && angabe.uebung != Uebung::textaufgaben) {
                    QVERIFY2(anordnung.seiten == 2, qPrintable(fall));
                }
            }
        }
    }

    void pdfHoldsEveryTaskAndItsKey_data() {
        QTest::addColumn<int>("art");
        for (const auto& angabe : uebungen) {
            QTest::newRow(angabe.kurzname) << static_cast<int>(angabe.uebung);
        }
    }

    void pdfHoldsEveryTaskAndItsKey() {
        QFETCH(int, art);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
        const Blatt blatt = Erstellen(static_cast<Uebung>(art), 20, 4711);
        QVERIFY(document::SaveAsPdf(arbeitsblattseiten::Dokument(blatt, true), pfad));
        const QString text = testhilfen::PdfText(pfad);
        QVERIFY(text.contains(QStringLiteral("Arbeitsblatt Nr. 4711")));
        QVERIFY(text.contains(QStringLiteral("Name:")));
        QVERIFY(text.contains(QStringLiteral("Lösungen")));
        for (std::size_t i = 1; i <= blatt.aufgaben.size(); ++i) {
            // The number before the task and before its solution (a sentence
            // may end on the same number).
            QVERIFY(text.count(QRegularExpression(QStringLiteral("(^|\\s)%1\\.(\\s|$)").arg(i))) >=
                    2);
        }
        // Every number of every task and of its key is on the pages (blanks
        // aside: pdftotext puts a line break where a stacked fraction ends).
        const QString dicht = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
        for (const auto& aufgabe : blatt.aufgaben) {
            for (const auto* zeilen : {&aufgabe.aufgabe, &aufgabe.loesung}) {
                for (const auto& zeile : *zeilen) {
                    for (const auto& zelle : zeile) {
                        for (const auto* stelle :
                             {&zelle.oben, zelle.unten ? &*zelle.unten : nullptr}) {
                            if (stelle != nullptr && !stelle->kasten && stelle->text.size() < 40) {
                                QVERIFY2(dicht.contains(QString::fromStdString(stelle->text)
                                                            .remove(QLatin1Char(' '))),
                                         qPrintable(QString::fromStdString(stelle->text) +
                                                    QStringLiteral(" in:\n") + text));
                            }
                        }
                    }
                }
            }
        }
        // As many pages as laid out.
        A4 a4;
        QPdfWriter& writer = a4.writer;
        QCOMPARE(Seiten(pfad), arbeitsblattseiten::Anordnen(blatt, writer, true).seiten);
    }

    void withoutKeyOnePage() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
        const Blatt blatt = Erstellen(Uebung::kuerzen, 12, 7);
        QVERIFY(document::SaveAsPdf(arbeitsblattseiten::Dokument(blatt, false), pfad));
        QCOMPARE(Seiten(pfad), 1);
        QVERIFY(!testhilfen::PdfText(pfad).contains(QStringLiteral("Lösungen")));
    }

    // No such folder: false, and nothing made. A full disk and a folder
    // without permission take the same way (QSaveFile), which the report's
    // tests drive.
    void aFileThatCannotBeWrittenIsNotReportedWritten() {
        QTemporaryDir ordner;
        const Blatt blatt = Erstellen(Uebung::kuerzen, 8, 1);
        const QString pfad = ordner.filePath(QStringLiteral("fehlt/blatt.pdf"));
        QVERIFY(!document::SaveAsPdf(arbeitsblattseiten::Dokument(blatt, true), pfad));
        QVERIFY(!QFile::exists(pfad));
    }
};

} // namespace

QUORIMO_TEST(ArbeitsblattSeitenTest);
#include "arbeitsblatt_seiten_test.moc"
