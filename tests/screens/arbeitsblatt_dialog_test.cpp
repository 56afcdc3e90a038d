// The worksheet dialog as a teacher uses it: opened from the main menu with
// Ctrl+P, the exercise, the count and the number chosen, saved as PDF through
// the file dialog; the same sheet as the command line writes; a number that
// is none gets a message and nothing is written.
#include "screens/arbeitsblatt_dialog.h"

#include "hilfen.h"

#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using quorimo::CArbeitsblatt;

// Chooses with the keyboard, as a teacher without a mouse does.
void Waehlen(CArbeitsblatt& dialog, int liste, int eintrag) {
    // The cast gives null for a control that is no combo box. QVERIFY then leaves only this
    // helper; the calling test runs on with the failure recorded.
    auto* box = qobject_cast<QComboBox*>(dialog.Control(liste));
    QVERIFY(box);
    box->setFocus();
    // Home moves to the first entry whatever was preselected, so that the Down presses count from
    // 0: entry 3 is Home and three times Down.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < eintrag; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
    // Fails when a key press did not move the choice, for instance because the list has fewer than
    // eintrag + 1 entries.
    QCOMPARE(box->currentIndex(), eintrag);
}

// Saves through the file dialog into `pfad`; a message box on the way is
// read (its text returned) and closed.
QString Speichern(CArbeitsblatt& dialog, const QString& pfad) {
    QString meldung;
    // Set up before the click below, because the modal dialog appears while that click is still
    // being handled.
    const testsupport::OnNextModal offen([&](QWidget* modal) {
        if (auto* datei = qobject_cast<QFileDialog*>(modal)) {
            datei->selectFile(pfad);
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(datei)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            meldung = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTest::mouseClick(dialog.Control(CArbeitsblatt::speichern), Qt::LeftButton);
    // Empty when no message box came. That alone does not prove a file was written, so callers
    // look for the file as well.
    return meldung;
}

// Qt Test runs the private slots one after another; a slot with a _data partner runs once for each
// of its rows. Each test builds its own dialog or menu, so no choice carries over. Waehlen and
// Speichern work a dialog through its controls, and results are judged by the fields, the focus
// and the files on disk.
class ArbeitsblattDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void openedFromTheMainMenuWithCtrlP() {
        quorimo::CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Frau Berg")));
        // Set inside the handler, which sends Escape to a modal of another type too; a wrong
        // dialog then fails at the check of offen below.
        bool offen = false;
        const testsupport::OnNextModal blatt([&offen](QWidget* modal) {
            offen = qobject_cast<CArbeitsblatt*>(modal) != nullptr;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(QTest::qWaitForWindowActive(&menue));
        // The key goes to the widget with the focus, as a real key press does, and to the menu
        // itself when no child has it.
        QTest::keyClick(menue.focusWidget() ? menue.focusWidget() : &menue, Qt::Key_P,
                        Qt::ControlModifier);
        QVERIFY(blatt.ran());
        QVERIFY(offen);
        QVERIFY(menue.isVisible());
        menue.close();
    }

    void opensReadyToPrintTwelveTasksWithTheirKey() {
        CArbeitsblatt dialog;
        dialog.show();
        QCOMPARE(qobject_cast<QComboBox*>(dialog.Control(CArbeitsblatt::uebung))->count(), 8);
        QCOMPARE(qobject_cast<QComboBox*>(dialog.Control(CArbeitsblatt::aufgaben))->currentText(),
                 QStringLiteral("12"));
        QVERIFY(qobject_cast<QCheckBox*>(dialog.Control(CArbeitsblatt::mitLoesungen))->isChecked());
        // The offered number is not compared with a fixed value; it only has to be one that
        // NummerLesen accepts.
        const QString nummer = dialog.Text(CArbeitsblatt::nummer);
        QVERIFY(quorimo::arbeitsblatt::NummerLesen(nummer.toStdString()).has_value());
        QCOMPARE(dialog.focusWidget(), dialog.Control(CArbeitsblatt::uebung));
        for (const int id : {CArbeitsblatt::uebung, CArbeitsblatt::aufgaben, CArbeitsblatt::nummer,
                             CArbeitsblatt::mitLoesungen}) {
            QVERIFY(!dialog.Control(id)->accessibleName().isEmpty());
        }
    }

    // The dialog's sheet is the command line's with the same choices.
    void theSameSheetAsTheCommandLine() {
        QTemporaryDir ordner;
        CArbeitsblatt dialog;
        dialog.show();
        Waehlen(dialog, CArbeitsblatt::uebung, 2);   // Kehrbruch
        Waehlen(dialog, CArbeitsblatt::aufgaben, 3); // 20
        auto* nummer = qobject_cast<QLineEdit*>(dialog.Control(CArbeitsblatt::nummer));
        // Without the selection the typed digits would be added to the number already in the field
        // instead of replacing it.
        nummer->selectAll();
        QTest::keyClicks(nummer, QStringLiteral("4711"));
        const QString ausDemDialog = ordner.filePath(QStringLiteral("dialog.pdf"));
        QCOMPARE(Speichern(dialog, ausDemDialog), QString());
        QVERIFY(QFile::exists(ausDemDialog));

        const QString ausDerZeile = ordner.filePath(QStringLiteral("zeile.pdf"));
        QProcess quorimo;
        // The program is looked for one folder above the test's own executable, so the result does
        // not depend on the working directory.
        quorimo.start(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                          .absoluteFilePath(QStringLiteral("quorimo")),
                      {QStringLiteral("--worksheet"), QStringLiteral("kehrbruch"),
                       QStringLiteral("--tasks"), QStringLiteral("20"), QStringLiteral("--sheet"),
                       QStringLiteral("4711"), QStringLiteral("--output"), ausDerZeile});
        QVERIFY(quorimo.waitForFinished(30000));
        QCOMPARE(quorimo.exitCode(), 0);
        const QString text = testhilfen::PdfText(ausDemDialog);
        // These three looks at the text come before the comparison, because PdfText gives an empty
        // string when pdftotext yields nothing, and two empty texts would be equal.
        QVERIFY(text.contains(QStringLiteral("Arbeitsblatt Nr. 4711")));
        QVERIFY(text.contains(QStringLiteral("Kehrbruch")));
        QVERIFY(text.contains(QStringLiteral("20.")));
        QCOMPARE(testhilfen::PdfText(ausDerZeile), text);
    }

    void aNumberThatIsNoneIsSaidAndNothingWritten_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("empty") << QString();
        // 0 lies just below the allowed range of 1 to 999999; the seven digits of the last row lie
        // above it.
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("too large") << QStringLiteral("9999999");
    }

    void aNumberThatIsNoneIsSaidAndNothingWritten() {
        QFETCH(QString, eingabe);
        QTemporaryDir ordner;
        CArbeitsblatt dialog;
        dialog.show();
        // Nine characters leave room for the seven digits of 9999999, which a shorter limit would
        // cut before the number is judged.
        dialog.SetLimitText(CArbeitsblatt::nummer, 9);
        dialog.SetText(CArbeitsblatt::nummer, eingabe);
        const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(Speichern(dialog, pfad).contains(QStringLiteral("1 bis 999999")));
        QVERIFY(!QFile::exists(pfad));
        QCOMPARE(dialog.focusWidget(), dialog.Control(CArbeitsblatt::nummer));
    }

    void aNewNumberOnRequest() {
        CArbeitsblatt dialog;
        dialog.show();
        QStringList nummern{dialog.Text(CArbeitsblatt::nummer)};
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(dialog.Control(CArbeitsblatt::neueNummer), Qt::LeftButton);
            nummern.push_back(dialog.Text(CArbeitsblatt::nummer));
            QVERIFY(quorimo::arbeitsblatt::NummerLesen(nummern.back().toStdString()).has_value());
        }
        // A new number may happen to repeat an earlier one, so the six collected need not all
        // differ: two different ones are enough.
        nummern.removeDuplicates();
        QVERIFY(nummern.size() > 1);
    }
};

} // namespace

QUORIMO_TEST(ArbeitsblattDialogTest);
#include "arbeitsblatt_dialog_test.moc"
