// The lesson report from the evaluation: saved as PDF through the file dialog,
// printed through the desktop's print dialog to a PDF file, and read back
// with pdftotext (poppler-utils). Also what a cancelled dialog, a folder that
// cannot be written and a missing print module do: nothing is lost.
#include "screens/auswertung_dialog.h"

#include "../screens/hilfen.h"
#include "document/document.h"
#include "report/bericht.h"
#include "translation/translation.h"
#include "version.h"

#include "../support/durchgang.h"
#include "../support/kontextmenue.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace {

using quorimo::CAuswertung;
using quorimo::CHauptmenue;
using quorimo::Ergebnisse;
using quorimo::Uebungsart;
namespace texte = quorimo::berichtstexte;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using testsupport::Durchgang;

// The table as pdftotext -layout gives it, blanks made one: header and rows.
const QStringList durchgangTabelle{
    QStringLiteral("Übung Richtig Falsch Gesamt Prozent richtig"),
    QStringLiteral("Kürzen 2 1 3 67 %"),
    QStringLiteral("Erweitern 0 0 0 –"),
    QStringLiteral("Kehrbruch 1 0 1 100 %"),
    QStringLiteral("Grundrechenarten / gleiche Nenner 0 4 4 0 %"),
    QStringLiteral("Grundrechenarten / verschiedene Nenner 1 7 8 13 %"),
    QStringLiteral("Bruchteilrechnung 5 1 6 83 %"),
    QStringLiteral("Textaufgaben 1 2 3 33 %"),
    QStringLiteral("GESAMTAUSWERTUNG 10 15 25 40 %"),
};

QString Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(30000) || prozess.exitStatus() != QProcess::NormalExit ||
        prozess.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(programm),
                 qPrintable(QString::fromLocal8Bit(prozess.readAllStandardError()) +
                            prozess.errorString()));
        return {};
    }
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The PDF's text, line by line with blanks made one, empty lines left out.
QStringList PdfZeilen(const QString& pfad) {
    const QString text =
        Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pfad, QStringLiteral("-")});
    QStringList zeilen;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (!zeile.simplified().isEmpty()) {
            zeilen.append(zeile.simplified());
        }
    }
    return zeilen;
}

int PdfSeiten(const QString& pfad) {
    const QRegularExpression seiten(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                    QRegularExpression::MultilineOption);
    return seiten.match(Ausgabe(QStringLiteral("pdfinfo"), {pfad})).captured(1).toInt();
}

// A table line as compared: pdftotext sees the blank between a number and
// its "%" only where the glyphs leave a wide enough gap.
QString Tabellenzeile(QString zeile) {
    return zeile.replace(QRegularExpression(QStringLiteral("(\\d) %$")), QStringLiteral("\\1%"));
}

// Fails the test unless `gesucht` are lines of `zeilen` in this order.
void ErwarteInFolge(QStringList zeilen, const QStringList& gesucht) {
    for (QString& zeile : zeilen) {
        zeile = Tabellenzeile(zeile);
    }
    qsizetype ab = 0;
    for (const QString& zeile : gesucht) {
        const qsizetype gefunden = zeilen.indexOf(Tabellenzeile(zeile), ab);
        QVERIFY2(gefunden >= 0, qPrintable(QStringLiteral("no line \"%1\" after line %2 in:\n%3")
                                               .arg(zeile)
                                               .arg(ab)
                                               .arg(zeilen.join(QLatin1Char('\n')))));
        ab = gefunden + 1;
    }
}

// The title's text up to the time line, without any blank: a long title
// wraps, and pdftotext gives its lines apart.
QString TitelOhneLeerraum(const QStringList& zeilen) {
    QString titel;
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(QStringLiteral("Erstellt am "))) {
            break;
        }
        titel += zeile;
    }
    return titel.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The context menu on the dialog's white ground, `eintrag` picked.
bool KontextmenueWaehlen(CAuswertung& dialog, const QString& eintrag) {
    return testsupport::KontextmenueWaehlen(dialog.Control(CAuswertung::kopfzeile)->parentWidget(),
                                            eintrag);
}

// Asks the dialog to save (drucken: to print) the report: by the command's
// shortcut, or by its entry in the context menu that the right mouse button
// opens on the dialog's white ground.
bool Befehlen(CAuswertung& dialog, bool drucken, bool kontextmenue) {
    if (!kontextmenue) {
        QTest::keyClick(&dialog, drucken ? Qt::Key_P : Qt::Key_S, Qt::ControlModifier);
        return true;
    }
    return KontextmenueWaehlen(dialog, drucken ? Q(texte::druckenMenue) : Q(texte::speichernMenue));
}

// The print dialog's choice of printing to a PDF file, always its last
// printer entry, with `pfad` as the file.
void InDateiDrucken(QWidget* druckdialog, const QString& pfad) {
    auto* drucker = druckdialog->findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(drucker);
    drucker->setCurrentIndex(drucker->count() - 1);
    auto* datei = druckdialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    QVERIFY(datei);
    QVERIFY(datei->isEnabled());
    datei->setText(pfad);
}

struct Beobachtet {
    bool geoeffnet = false;
    QString art;       // the class of the dialog that opened
    QString vorschlag; // what the file dialog suggested
    QString gewaehlt;  // and what it returned
    QString meldung;   // the text of a message box, if one came
    QString meldungTitel;
};

// Reads and closes every message box that opens while it lives.
class MeldungLeser {
public:
    explicit MeldungLeser(Beobachtet& beobachtet) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [&beobachtet] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            // The file or print dialog asks before it overwrites: yes.
            if (QAbstractButton* ja = box->button(QMessageBox::Yes)) {
                ja->click();
                return;
            }
            if (beobachtet.art.isEmpty()) { // the first dialog to open
                beobachtet.geoeffnet = true;
                beobachtet.art = QString::fromLatin1(box->metaObject()->className());
            }
            beobachtet.meldung = box->text();
            beobachtet.meldungTitel = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

enum Antwort { annehmen, abbrechen };

// Runs the save (or print) command of `dialog` and answers the file (or
// print) dialog with `pfad`, accepting or cancelling it. A message box on the
// way is read and closed.
Beobachtet Ausfuehren(CAuswertung& dialog, bool drucken, bool kontextmenue, const QString& pfad,
                      Antwort antwort = annehmen) {
    Beobachtet beobachtet;
    const MeldungLeser leser(beobachtet);
    const testsupport::OnNextModal offen([&](QWidget* modal) {
        beobachtet.geoeffnet = true;
        beobachtet.art = QString::fromLatin1(modal->metaObject()->className());
        if (auto* dateidialog = qobject_cast<QFileDialog*>(modal)) {
            beobachtet.vorschlag = dateidialog->selectedFiles().value(0);
            dateidialog->selectFile(pfad);
            QDialog* d = dateidialog; // accept() is public as a QDialog's
            antwort == annehmen ? d->accept() : d->reject();
            beobachtet.gewaehlt = dateidialog->selectedFiles().value(0);
        } else if (modal->inherits("QPrintDialog")) {
            auto* druckdialog = static_cast<QDialog*>(modal);
            InDateiDrucken(druckdialog, pfad);
            antwort == annehmen ? druckdialog->accept() : druckdialog->reject();
        }
        // a message box is the reader's
    });
    if (!Befehlen(dialog, drucken, kontextmenue)) {
        qWarning("no context menu opened");
    }
    return beobachtet;
}

// A disk that fills up after `bytes`, for this process, while it lives: a
// file may grow no further, as on a full disk or a used-up quota. (The signal
// the kernel sends on top is ignored, as the write then fails with EFBIG.)
class VolleDisk {
public:
    explicit VolleDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    }
    ~VolleDisk() {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    VolleDisk(const VolleDisk&) = delete;
    VolleDisk& operator=(const VolleDisk&) = delete;
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit vorher_{};
    void (*signal_)(int) = nullptr;
    bool gesetzt_ = false;
};

std::array<QString, 24> Felder(const CAuswertung& dialog) {
    std::array<QString, 24> texte;
    const int felder[] = {1028, 1042, 1043, 1029, 1044, 1045, 1030, 1046, 1047, 1031, 1048, 1049,
                          1032, 1050, 1051, 1033, 1052, 1053, 1034, 1054, 1055, 1035, 1056, 1057};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = dialog.Text(felder[i]);
    }
    return texte;
}

class BerichtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::QuietOffscreenPlatform();
        QVERIFY(einstellungen_.isValid());
        // Qt's file dialog notes its last folder in the user's settings: the
        // tests' go to a folder of their own, not to the developer's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing (poppler-utils)");
    }

    void init() {
        ordner_.emplace();
        QVERIFY(ordner_->isValid());
    }
    void cleanup() {
        ordner_.reset();
        testsupport::UseTestLanguage();
    }

    // The report's rows are labelled as the evaluation's groups are.
    void rowsAreLabelledAsTheEvaluationsGroups() {
        CAuswertung dialog;
        QStringList gruppen;
        for (const platform::ControlTemplate& c : dialog.Template().controls) {
            if (c.kind == platform::ControlKind::GroupBox) {
                gruppen.append(Q(c.text));
            }
        }
        QStringList zeilen;
        for (const std::string_view zeile : texte::zeilen) {
            zeilen.append(Q(zeile));
        }
        QCOMPARE(zeilen, gruppen);
    }

    // The report leaves out what the start dialog takes from a typed name,
    // every character that Qt counts as a control or format character; so
    // does the suggested file name.
    void nameLosesWhatTheStartDialogTakesFromIt() {
        int gefunden = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const QChar::Category art = QChar::category(c);
            if ((art != QChar::Other_Control && art != QChar::Other_Format) ||
                QChar::isSurrogate(c)) {
                continue;
            }
            ++gefunden;
            const std::string name =
                (QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("b"))
                    .toStdString();
            const QByteArray zeichen = QByteArray::number(static_cast<uint>(c), 16);
            QVERIFY2(quorimo::Berichtstitel(name) == "Quorimo – Ergebnisse von ab",
                     zeichen.constData());
            QVERIFY2(quorimo::SichererNamensteil(name) == "ab", zeichen.constData());
        }
        QVERIFY(gefunden > 150); // the control characters alone are 65
    }

    void contextMenuOffersPrintAndSaveWithTheirKeys() {
        CAuswertung dialog;
        QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* drucken = dialog.SystemMenuItem(CAuswertung::druckenBefehl);
        QAction* speichern = dialog.SystemMenuItem(CAuswertung::speichernBefehl);
        QVERIFY(drucken && speichern);
        QCOMPARE(dialog.actions(), (QList<QAction*>{drucken, speichern}));
        QCOMPARE(drucken->text(), QStringLiteral("Ergebnisse drucken…\tStrg+P"));
        QCOMPARE(speichern->text(), QStringLiteral("Als PDF speichern…\tStrg+S"));
        QCOMPARE(drucken->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(speichern->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // held down, a shortcut acts once
        QVERIFY(!drucken->autoRepeat() && !speichern->autoRepeat());
    }

    // Both commands, by their keys and by the context menu, open the
    // desktop's dialog; cancelled, it writes nothing and changes nothing.
    void eachWayOpensItsDialogAndCancellingWritesNothing_data() {
        QTest::addColumn<bool>("drucken");
        QTest::addColumn<bool>("kontextmenue");
        QTest::newRow("Ctrl+S") << false << false;
        QTest::newRow("Als PDF speichern…") << false << true;
        QTest::newRow("Ctrl+P") << true << false;
        QTest::newRow("Ergebnisse drucken…") << true << true;
    }
    void eachWayOpensItsDialogAndCancellingWritesNothing() {
        QFETCH(bool, drucken);
        QFETCH(bool, kontextmenue);
        CAuswertung dialog;
        dialog.Spielername = "Ada";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const auto vorher = Felder(dialog);
        const QString heute = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

        // a file chosen, then the dialog cancelled
        const QString pfad = ordner_->filePath(QStringLiteral("abgebrochen.pdf"));
        const Beobachtet b = Ausfuehren(dialog, drucken, kontextmenue, pfad, abbrechen);
        const QString heuteNoch = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QVERIFY(b.geoeffnet);
        QCOMPARE(b.art, drucken ? QStringLiteral("QPrintDialog") : QStringLiteral("QFileDialog"));
        QCOMPARE(b.meldung, QString());
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());
        QCOMPARE(Felder(dialog), vorher);
        QCOMPARE(QDir(ordner_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        if (!drucken) {
            // it suggested today's name in the home folder, and wrote nothing there
            QCOMPARE(QFileInfo(b.vorschlag).dir(), QDir::home());
            const QString name = QFileInfo(b.vorschlag).fileName();
            QVERIFY2(name == QStringLiteral("Quorimo-Ada-%1.pdf").arg(heute) ||
                         name == QStringLiteral("Quorimo-Ada-%1.pdf").arg(heuteNoch),
                     qPrintable(name));
            QVERIFY(!QFileInfo::exists(b.vorschlag));
        }
    }

    // A worked run, saved through the file dialog and read back.
    void savedReportReadsBackWithTitleTimeTableAndVersion() {
        CAuswertung dialog;
        dialog.Spielername = "Ada";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString pfad = ordner_->filePath(QStringLiteral("bericht.pdf"));
        const QDate vorher = QDate::currentDate();
        const Beobachtet b = Ausfuehren(dialog, false, false, pfad);
        const QDate nachher = QDate::currentDate();
        QVERIFY(b.geoeffnet);
        QCOMPARE(b.meldung, QString());
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(PdfSeiten(pfad), 1);

        const QStringList zeilen = PdfZeilen(pfad);
        QVERIFY(!zeilen.isEmpty());
        QCOMPARE(zeilen.first(), QStringLiteral("Quorimo – Ergebnisse von Ada"));
        const QRegularExpression zeit(
            QStringLiteral("^Erstellt am (\\d\\d\\.\\d\\d\\.\\d{4}), \\d\\d:\\d\\d Uhr$"));
        const QRegularExpressionMatch treffer = zeit.match(zeilen.value(1));
        QVERIFY2(treffer.hasMatch(), qPrintable(zeilen.value(1)));
        const QDate datum = QDate::fromString(treffer.captured(1), QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(datum == vorher || datum == nachher, qPrintable(treffer.captured(1)));
        ErwarteInFolge(zeilen, durchgangTabelle + QStringList{Q(quorimo::produktUndVersion)});
        QCOMPARE(zeilen.last(), Q(quorimo::produktUndVersion));
        // the dialog is as it was
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());
    }

    // In English the page is English throughout: the title with the name where
    // English puts it, the date written out, a share without a blank before "%".
    void englishReportReadsBackInEnglish() {
        QVERIFY(translation::UseLanguage(QStringLiteral("en")));
        CAuswertung dialog;
        dialog.Spielername = "Ada";
        dialog.ergebnisse[Uebungsart::Kuerzen] = {7, 2, 9}; // 77.8 %
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString pfad = ordner_->filePath(QStringLiteral("report.pdf"));
        const QDate vorher = QDate::currentDate();
        const Beobachtet b = Ausfuehren(dialog, false, false, pfad);
        const QDate nachher = QDate::currentDate();
        QCOMPARE(b.meldung, QString());
        QCOMPARE(PdfSeiten(pfad), 1);

        const QStringList zeilen = PdfZeilen(pfad);
        QCOMPARE(zeilen.value(0), QStringLiteral("Quorimo – results for Ada"));
        const QRegularExpression zeit(
            QStringLiteral("^Created on (\\d{1,2} [A-Z][a-z]+ \\d{4}) at \\d\\d:\\d\\d$"));
        const QRegularExpressionMatch treffer = zeit.match(zeilen.value(1));
        QVERIFY2(treffer.hasMatch(), qPrintable(zeilen.value(1)));
        const QLocale englisch(QLocale::English, QLocale::UnitedKingdom);
        const QString format = QStringLiteral("d MMMM yyyy");
        QVERIFY2(treffer.captured(1) == englisch.toString(vorher, format) ||
                     treffer.captured(1) == englisch.toString(nachher, format),
                 qPrintable(treffer.captured(1)));
        ErwarteInFolge(zeilen, {QStringLiteral("Exercise Right Wrong Total % right"),
                                QStringLiteral("Simplifying fractions 7 2 9 78%"),
                                QStringLiteral("Equivalent fractions 0 0 0 –"),
                                QStringLiteral("Total 7 2 9 78%")});
        // as read, not only as compared
        QVERIFY2(zeilen.contains(QStringLiteral("Simplifying fractions 7 2 9 78%")),
                 qPrintable(zeilen.join(u'\n')));
    }

    // Printed through the desktop's print dialog, to its PDF file: the same page.
    void printedReportReadsBackAlike_data() {
        QTest::addColumn<bool>("kontextmenue");
        QTest::newRow("Ctrl+P") << false;
        QTest::newRow("Ergebnisse drucken…") << true;
    }
    void printedReportReadsBackAlike() {
        QFETCH(bool, kontextmenue);
        CAuswertung dialog;
        dialog.Spielername = "Ben";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString pfad = ordner_->filePath(QStringLiteral("gedruckt.pdf"));
        const Beobachtet b = Ausfuehren(dialog, true, kontextmenue, pfad);
        QCOMPARE(b.art, QStringLiteral("QPrintDialog"));
        QCOMPARE(b.meldung, QString());
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(PdfSeiten(pfad), 1);
        const QStringList zeilen = PdfZeilen(pfad);
        QVERIFY(!zeilen.isEmpty());
        QCOMPARE(zeilen.first(), QStringLiteral("Quorimo – Ergebnisse von Ben"));
        QVERIFY(zeilen.value(1).startsWith(QStringLiteral("Erstellt am ")));
        ErwarteInFolge(zeilen, durchgangTabelle + QStringList{Q(quorimo::produktUndVersion)});
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());
    }

    // The name is data: printed as typed, in a title of one page, and made
    // safe in the suggested file name.
    void hostileNamesPrintAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gedruckt");
        QTest::addColumn<QString>("dateiname");
        QTest::newRow("markup") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>")
                                << QStringLiteral("b_x_b");
        QTest::newRow("format") << QStringLiteral("%1 %2 %s") << QStringLiteral("%1 %2 %s")
                                << QStringLiteral("%1 %2 %s");
        QTest::newRow("html entity and ampersand")
            << QStringLiteral("&amp; Tom & Jerry") << QStringLiteral("&amp; Tom & Jerry")
            << QStringLiteral("&amp; Tom & Jerry");
        // a bidirectional override would print the name reversed; like the
        // start dialog, the report leaves it out
        QTest::newRow("bidi override") << QStringLiteral("Ada\u202Ezyx\u202C")
                                       << QStringLiteral("Adazyx") << QStringLiteral("Adazyx");
        QTest::newRow("path") << QStringLiteral("../../etc/passwd")
                              << QStringLiteral("../../etc/passwd") << QStringLiteral("etc_passwd");
        // the longest name the start dialog takes
        const QString lang = QStringLiteral("Maximiliane-Östergaard").repeated(9).left(189);
        QTest::newRow("189 characters") << lang << lang << lang.left(50);
    }
    void hostileNamesPrintAsTyped() {
        QFETCH(QString, name);
        QFETCH(QString, gedruckt);
        QFETCH(QString, dateiname);
        CAuswertung dialog;
        dialog.Spielername = name.toStdString();
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString pfad = ordner_->filePath(QStringLiteral("name.pdf"));
        const Beobachtet b = Ausfuehren(dialog, false, true, pfad);
        QVERIFY(b.geoeffnet);
        QCOMPARE(b.meldung, QString());
        QVERIFY(QFileInfo(b.vorschlag)
                    .fileName()
                    .startsWith(QStringLiteral("Quorimo-") + dateiname + QLatin1Char('-')));
        QCOMPARE(QFileInfo(b.vorschlag).dir(), QDir::home());

        QCOMPARE(PdfSeiten(pfad), 1);
        const QStringList zeilen = PdfZeilen(pfad);
        QString titel = QStringLiteral("Quorimo – Ergebnisse von ") + gedruckt;
        QCOMPARE(TitelOhneLeerraum(zeilen),
                 titel.remove(QRegularExpression(QStringLiteral("\\s"))));
        if (gedruckt.size() < 40) {
            QCOMPARE(zeilen.value(0), QStringLiteral("Quorimo – Ergebnisse von ") + gedruckt);
        }
        ErwarteInFolge(zeilen, durchgangTabelle);
    }

    // Writing fails: a German message says where, and nothing is lost; the
    // next try, to a folder that can be written, works.
    void failedSaveSaysSoAndLosesNothing_data() {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("folder that does not exist") << QStringLiteral("fehlt/auch");
        QTest::newRow("a file where the folder should be") << QStringLiteral("datei.txt");
        // the path is data in the message, filled in once
        QTest::newRow("a folder named like placeholders") << QStringLiteral("fehlt %2/%1");
    }
    void failedSaveSaysSoAndLosesNothing() {
        QFETCH(QString, ordner);
        QFile datei(ordner_->filePath(QStringLiteral("datei.txt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        const QString falsch = ordner_->filePath(ordner + QStringLiteral("/bericht.pdf"));
        const QString richtig = ordner_->filePath(QStringLiteral("bericht.pdf"));

        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Cem")));
        menue.SitzungBearbeiten().ergebnisse = Durchgang();
        Beobachtet fehlschlag;
        Beobachtet zweiter;
        std::array<QString, 24> vorher;
        std::array<QString, 24> nachher;
        QVERIFY(testhilfen::Oeffnen<CAuswertung>(menue, 1032, [&](CAuswertung& dialog) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // its keys work once it is
            vorher = Felder(dialog);
            fehlschlag = Ausfuehren(dialog, false, false, falsch);
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            // active again, so that its keys work, also without a window manager
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            nachher = Felder(dialog);
            zweiter = Ausfuehren(dialog, false, false, richtig);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY(fehlschlag.geoeffnet);
        // Qt's own file dialog takes a folder that does not exist as one
        // below the folder it shows: the message names the file it tried
        QVERIFY2(fehlschlag.gewaehlt.endsWith(ordner + QStringLiteral("/bericht.pdf")),
                 qPrintable(fehlschlag.gewaehlt));
        QCOMPARE(fehlschlag.meldung,
                 QStringLiteral("Die Ergebnisse konnten nicht gespeichert werden:\n") +
                     fehlschlag.gewaehlt +
                     QStringLiteral("\n\nIn diesen Ordner kann nicht geschrieben werden, oder es "
                                    "gibt ihn nicht. Bitte einen anderen Ordner wählen."));
        QVERIFY(fehlschlag.meldung.contains(QStringLiteral("konnten nicht gespeichert werden")));
        QCOMPARE(fehlschlag.meldungTitel, QStringLiteral("Speichern nicht möglich"));
        QVERIFY(!QFileInfo::exists(fehlschlag.gewaehlt));
        QCOMPARE(nachher, vorher);
        QCOMPARE(zweiter.meldung, QString());
        ErwarteInFolge(PdfZeilen(richtig), durchgangTabelle);
        QVERIFY(menue.AktuelleSitzung().ergebnisse == Durchgang());
    }

    // The disk fills up while the PDF is written: the message says it was
    // not saved (or printed), a report of that name keeps its old content,
    // and the next save, with room again, works.
    void aFullDiskSaysSoAndKeepsTheOldFile_data() {
        QTest::addColumn<bool>("drucken");
        QTest::newRow("Als PDF speichern") << false;
        QTest::newRow("Drucken in eine PDF-Datei") << true;
    }
    void aFullDiskSaysSoAndKeepsTheOldFile() {
        QFETCH(bool, drucken);
        const QString pfad = ordner_->filePath(QStringLiteral("bericht.pdf"));
        const QByteArray alt = "%PDF-1.4 der Bericht der letzten Stunde\n";
        {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(alt), alt.size());
        }
        CAuswertung dialog;
        dialog.Spielername = "Finn";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Beobachtet voll;
        {
            const VolleDisk disk(2048); // a report takes several times that
            QVERIFY(disk.gesetzt());
            voll = Ausfuehren(dialog, drucken, false, pfad);
        }
        QVERIFY(voll.geoeffnet);
        if (drucken) {
            QCOMPARE(voll.meldung, Q(texte::druckenFehlgeschlagen));
        } else {
            QCOMPARE(voll.meldung, Q(texte::speichernFehler).arg(pfad));
        }
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), alt);
        datei.close();
        // nothing half-written left beside it
        QCOMPARE(QDir(ordner_->path()).entryList(QDir::Files), QStringList{"bericht.pdf"});
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());

        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const Beobachtet wieder = Ausfuehren(dialog, drucken, false, pfad);
        QCOMPARE(wieder.meldung, QString());
        ErwarteInFolge(PdfZeilen(pfad), durchgangTabelle);
    }

    // Printing to a file that cannot be written fails after the dialog: the
    // same kind of message, and nothing lost.
    void failedPrintSaysSoAndLosesNothing() {
        CAuswertung dialog;
        dialog.Spielername = "Dana";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString falsch = ordner_->filePath(QStringLiteral("fehlt/bericht.pdf"));
        const Beobachtet b = Ausfuehren(dialog, true, false, falsch);
        QCOMPARE(b.art, QStringLiteral("QPrintDialog"));
        QCOMPARE(b.meldung, Q(texte::druckenFehlgeschlagen));
        QCOMPARE(b.meldungTitel, QStringLiteral("Drucken nicht möglich"));
        QVERIFY(!QFileInfo::exists(falsch));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());
    }

    void printModuleIsFoundInTheBuildFolder() {
        const QString modul = document::PrintModulePath();
        QVERIFY2(QFileInfo(modul).isFile(), qPrintable(modul));
        // the tests run from build/tests, the module lies in build/
        QCOMPARE(QFileInfo(modul).dir(),
                 QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    }

    // Without the module there is no print dialog: a German message says so
    // and points to saving as PDF; nothing else happens.
    void withoutThePrintModuleAMessagePointsToThePdf() {
        const QString frueher = document::SetPrintModulePath(
            ordner_->filePath(QStringLiteral("fehlt/libquorimo_print.so")));
        CAuswertung dialog;
        dialog.Spielername = "Eli";
        dialog.ergebnisse = Durchgang();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Quorimo: no printing: ")));
        const Beobachtet b = Ausfuehren(dialog, true, false, QString());
        document::SetPrintModulePath(frueher);
        QCOMPARE(b.art, QStringLiteral("QMessageBox")); // no print dialog
        QCOMPARE(b.meldung, Q(texte::druckenNichtVerfuegbar));
        QVERIFY(b.meldung.contains(QStringLiteral("„Als PDF speichern…“")));
        QCOMPARE(b.meldungTitel, QStringLiteral("Drucken nicht möglich"));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.ergebnisse == Durchgang());
        QCOMPARE(QDir(ordner_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

private:
    QTemporaryDir einstellungen_;
    std::optional<QTemporaryDir> ordner_;
};

QUORIMO_TEST(BerichtTest);

} // namespace

#include "document_test.moc"
