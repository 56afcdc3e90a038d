// The start dialog, driven as a pupil drives it.
#include "app/start_dialog.h"

#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include "platform/pictures.h"
#include "translation/translation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using quorimo::CStart;

// The cast gives null when the control is not a QLineEdit, and the callers use the result
// unchecked. They need the line edit itself for clear(), insert() and setText(), which a plain
// widget lacks.
QLineEdit* NameField(CStart& start) {
    return qobject_cast<QLineEdit*>(start.Control(CStart::namensfeld));
}

// Types text the way a keyboard does, umlauts included.
void Type(QWidget* widget, const QString& text) {
    // Every character goes out as press and release with Qt::Key_unknown, so the event's text
    // alone carries it and no key code for ö or ß is needed. The loop walks UTF-16 units: a
    // character beyond the 16-bit plane would arrive as two halves, so the rows holding such
    // characters use insert() and setText() instead.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, c, Qt::NoModifier);
    }
}

// Answers the error message: checks it and presses OK.
testsupport::OnNextModal ExpectMissingNameMessage(int& shown) {
    // The counter is captured by reference and has to outlive the returned object. Callers create
    // that object before the click that brings up the message, and ask ran() right after it.
    return testsupport::OnNextModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Bitte erst Deinen Namen eingeben!"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        // A failed check above leaves only this lambda, not the test that set it up. Counting
        // after the checks means that the counter holds only messages with the right text, icon
        // and single button.
        ++shown;
        box->button(QMessageBox::Ok)->click();
    });
}

// Qt Test runs the private slots as tests, apart from initTestCase, cleanup and the _data slots,
// which supply the rows for the test of the same name. Every test builds its own CStart, so the
// language is what could carry over from one to the next. Q_OBJECT in a source file is why the
// .moc is included at the end.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    // Runs after each test and each data row, failed ones too, so a test may switch the language
    // and return early without upsetting the next.
    void cleanup() { testsupport::UseTestLanguage(); }

    void opensWithPromptAndEmptyFocusedNameField() {
        CStart start;
        start.show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check below has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QCOMPARE(start.Text(CStart::aufforderung),
                 QStringLiteral("Gib bitte im unteren Feld Deinen Namen ein:"));
        QCOMPARE(start.Text(CStart::namensfeld), QString());
        QCOMPARE(QApplication::focusWidget(), start.Control(CStart::namensfeld));
        QCOMPARE(start.windowTitle(), QStringLiteral("Quorimo"));
    }

    void emptyNameTwiceShowsTheMessageTwiceAndKeepsTheDialog() {
        CStart start;
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        int shown = 0;
        {
            // The braces end this helper's life before the second one is set up, so each message
            // is answered by its own.
            const auto answer = ExpectMissingNameMessage(shown);
            QTest::mouseClick(start.Control(CStart::programmstart), Qt::LeftButton);
            QVERIFY(answer.ran());
        }
        {
            // Return does the same as the button
            const auto answer = ExpectMissingNameMessage(shown);
            QTest::keyClick(start.Control(CStart::namensfeld), Qt::Key_Return);
            QVERIFY(answer.ran());
        }
        QCOMPARE(shown, 2);
        QVERIFY(start.isVisible());
        QCOMPARE(start.Spielername, std::string());

        // typing goes on in the name field without a click
        QCOMPARE(start.focusWidget(), start.Control(CStart::namensfeld));
        // Types into whatever the dialog says has the focus rather than into NameField(start); the
        // text would land elsewhere if the message had moved the focus.
        Type(start.focusWidget(), QStringLiteral("Jörg"));
        QCOMPARE(start.Text(CStart::namensfeld), QStringLiteral("Jörg"));
    }

    void nameIsTakenAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Anna");
        // Three blanks are a name and are accepted; only an empty one brings the message.
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  Ben ");
        QTest::newRow("format and markup") << QStringLiteral("%s %n %1 <b>x</b>");
        QTest::newRow("umlauts") << QStringLiteral("Zoë Müller-Lüdenscheidt");
    }
    void nameIsTakenAsTyped() {
        QFETCH(QString, name);
        CStart start;
        // DoModal() returns only when the dialog ends, so the typing has to be arranged beforehand
        // and happens while the call is still running.
        testsupport::OnNextModal pupil([&name, &start](QWidget*) {
            Type(NameField(start), name);
            QTest::keyClick(NameField(start), Qt::Key_Return);
        });
        QCOMPARE(start.DoModal(), platform::idOk);
        QVERIFY(pupil.ran());
        // fromStdString() reads UTF-8, so the umlauts row also pins the encoding of Spielername.
        QCOMPARE(QString::fromStdString(start.Spielername), name);
    }

    // Pasted or set, invisible characters never reach the texts that embed the
    // name: a right-to-left override would turn "Hier sind Deine Ergebnisse,
    // Ali!" round. A name of nothing else is no name.
    void invisibleCharactersAreNoPartOfTheName_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("name"); // empty: the message, and the dialog stays
        // Only the override goes; the letters keep their stored order, so the result is "ilA" and
        // not "Ali".
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202EilA") << QStringLiteral("ilA");
        QTest::newRow("every embedding, override and isolate")
            << QStringLiteral("\u202AA\u202Bn\u202Cn\u202Da\u202E \u2066B\u2067e\u2068n\u2069")
            << QStringLiteral("Anna Ben");
        QTest::newRow("marks, joiners, soft hyphen, byte order mark")
            << QStringLiteral("\u200EE\u200Fv\u200Ba\u200C\u200D\u00AD\uFEFF\u2060")
            << QStringLiteral("Eva");
        // In a QString each of these three characters is a surrogate pair, so looking at single
        // 16-bit units is not enough to recognise them.
        QTest::newRow("a language tag beyond the 16-bit plane")
            << (QStringLiteral("Ida") + QString::fromUcs4(U"\U000E0001\U000E0064\U000E0065"))
            << QStringLiteral("Ida");
        QTest::newRow("fillers and variation selectors")
            << QStringLiteral("\u3164Jo\uFE0Fn\u115F\u1160a\U000E0100s") << QStringLiteral("Jonas");
        QTest::newRow("control characters")
            << QStringLiteral("Li\x07n\x1bus") << QStringLiteral("Linus");
        QTest::newRow("only invisible") << QStringLiteral("\u202E\u2066\u200B\u2069") << QString();
        QTest::newRow("umlauts and accents stay")
            << QStringLiteral("Zoë Jürgens") << QStringLiteral("Zoë Jürgens");
    }
    void invisibleCharactersAreNoPartOfTheName() {
        QFETCH(QString, eingabe);
        QFETCH(QString, name);
        // Each row runs twice, with a fresh dialog and count: inserted first, then set.
        for (const bool gesetzt : {false, true}) {
            CStart start;
            int meldungen = 0;
            testsupport::OnNextModal pupil([&](QWidget*) {
                if (gesetzt) {
                    NameField(start)->setText(eingabe); // past the field's own filter
                } else {
                    NameField(start)->insert(eingabe); // as a paste arrives
                }
                if (name.isEmpty()) {
                    // This helper is nested in the one for the dialog: the message opens on top
                    // while the outer lambda is still at work.
                    const auto meldung = ExpectMissingNameMessage(meldungen);
                    QTest::mouseClick(start.Control(CStart::programmstart), Qt::LeftButton);
                    QVERIFY(meldung.ran());
                    // After the message the dialog is still open, and without this DoModal() would
                    // not return.
                    start.close();
                } else {
                    QTest::mouseClick(start.Control(CStart::programmstart), Qt::LeftButton);
                }
            });
            start.DoModal();
            QVERIFY(pupil.ran());
            QCOMPARE(QString::fromStdString(start.Spielername), name);
            // The count also shows that a name with visible characters left in it brings no
            // message.
            QCOMPARE(meldungen, name.isEmpty() ? 1 : 0);
        }
    }

    void escapeOrCloseBoxReturnNoNameEvenAfterTyping_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }
    // "Carla" stands in the field when the dialog is left, yet Spielername must stay empty: typing
    // alone hands over nothing.
    void escapeOrCloseBoxReturnNoNameEvenAfterTyping() {
        QFETCH(bool, escape);
        CStart start;
        testsupport::OnNextModal pupil([&](QWidget*) {
            Type(NameField(start), QStringLiteral("Carla"));
            if (escape) {
                QTest::keyClick(NameField(start), Qt::Key_Escape);
            } else {
                start.close();
            }
        });
        QCOMPARE(start.DoModal(), platform::idCancel);
        QVERIFY(pupil.ran());
        QCOMPARE(start.Spielername, std::string());
    }

    // The name field's context menu is Qt's own: German from the first time
    // it opens, though Qt's texts are not loaded at start.
    void theNameFieldsContextMenuIsGermanAtFirstUse() {
        QVERIFY2(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                   QStringLiteral("/qtbase_de.qm")),
                 "Qt's German texts are missing (qt6-translations-l10n)");
        QVERIFY(translation::UseLanguage(QStringLiteral("de"))); // as the program starts
        // translate() returns the source text when no loaded translation has it, so this proves
        // that Qt's German texts are still absent before the menu opens.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
        CStart start;
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QLineEdit* feld = NameField(start);
        QStringList eintraege;
        // As the timer's context object it cancels the pending call when the test returns early.
        // Declared after eintraege, it is destroyed first, so the lambda never writes to a list
        // that is gone.
        const QObject leser; // reads and closes the menu once it is open
        QTimer::singleShot(0, &leser, [&eintraege] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open the list stays empty, and the wait below runs out and fails.
            if (!menu) {
                return;
            }
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // A menu text may carry its shortcut after a tab: "&Rückgängig\tCtrl+Z" is
                    // kept as "&Rückgängig". The ampersands stay and are compared too.
                    eintraege << action->text().section(QLatin1Char('\t'), 0, 0);
                }
            }
            menu->close();
        });
        const QPoint stelle(5, feld->height() / 2);
        QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, feld->mapToGlobal(stelle));
        QApplication::sendEvent(feld, &klick);
        QTRY_VERIFY(!eintraege.isEmpty()); // a text field's menu pops up without waiting
        QCOMPARE(eintraege, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                         "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }

    // The limit is checked on both ways in: of 200 typed characters 189 remain, and of 250
    // inserted at once the first 189 are kept instead of the whole text being refused.
    void nameFieldTakesAtMost189Characters() {
        CStart start;
        start.show();
        Type(NameField(start), QString(200, QLatin1Char('a')));
        QCOMPARE(start.Text(CStart::namensfeld).size(), 189);

        NameField(start)->clear();
        NameField(start)->insert(QString(250, QLatin1Char('b'))); // as a paste does
        QCOMPARE(start.Text(CStart::namensfeld), QString(189, QLatin1Char('b')));
    }

    void coloursAreBlackOnWhite() {
        CStart start;
        start.show();
        QCOMPARE(start.palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(start.Control(CStart::aufforderung)->palette().color(QPalette::Text),
                 QColor(0, 0, 0));
        // The button is the exception to black: its text is dark blue.
        QCOMPARE(start.Control(CStart::programmstart)->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 128));
        // 670 lies between Qt's named weights DemiBold (600) and Bold (700), hence the cast.
        QCOMPARE(start.Control(CStart::namensfeld)->font().weight(), QFont::Weight(670));
        QCOMPARE(start.Control(CStart::aufforderung)->font().weight(), QFont::Weight(670));
        // pixelSize() is -1 for a font sized in points, so the name field's font has to be set in
        // pixels for this to hold.
        QVERIFY(start.Control(CStart::namensfeld)->font().pixelSize() >
                start.Control(CStart::aufforderung)->font().pixelSize());
    }

    // Below the button, the languages, each by its own name and the one in
    // use chosen. A pupil who reads no German reaches the list by keyboard, and
    // a choice speaks at once; what was typed stays.
    void aLanguageChosenSpeaksAtOnce() {
        CStart start;
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        auto* liste = qobject_cast<QComboBox*>(start.Control(CStart::sprachwahl));
        QVERIFY(liste);
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i) {
            namen << liste->itemText(i);
        }
        QCOMPARE(namen.first(), QStringLiteral("Deutsch"));
        QVERIFY2(namen.contains(QStringLiteral("English")), qPrintable(namen.join(u' ')));
        QCOMPARE(liste->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(liste->accessibleName(), QStringLiteral("Sprache"));

        Type(NameField(start), QStringLiteral("Olena"));
        // Two tabs at most, so the list has to stay within two steps of the name field in the tab
        // order.
        for (int tab = 0; tab < 2 && QApplication::focusWidget() != liste; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), liste);
        // The index check ends the loop at the last entry if "English" is never reached. No key
        // confirms the choice: moving the selection must already switch the language.
        while (liste->currentText() != QStringLiteral("English") &&
               liste->currentIndex() < liste->count() - 1) {
            QTest::keyClick(liste, Qt::Key_Down);
        }
        QCOMPARE(translation::CurrentLanguage(), QStringLiteral("en"));
        QCOMPARE(start.Text(CStart::aufforderung),
                 QStringLiteral("Please type your name in the box below:"));
        QCOMPARE(start.Text(CStart::programmstart), QStringLiteral("Start!"));
        QCOMPARE(start.Control(CStart::programmstart)->accessibleName(), QStringLiteral("Start!"));
        QCOMPARE(liste->accessibleName(), QStringLiteral("Language"));
        QCOMPARE(liste->currentText(), QStringLiteral("English"));
        QCOMPARE(start.Text(CStart::namensfeld), QStringLiteral("Olena"));

        // Home goes to the first entry, checked above to be "Deutsch", and so tests the way back
        // as well.
        QTest::keyClick(liste, Qt::Key_Home);
        QCOMPARE(translation::CurrentLanguage(), QStringLiteral("de"));
        QCOMPARE(start.Text(CStart::aufforderung),
                 QStringLiteral("Gib bitte im unteren Feld Deinen Namen ein:"));
        QCOMPARE(start.Text(CStart::programmstart), QStringLiteral("Programmstart!"));
        QCOMPARE(liste->accessibleName(), QStringLiteral("Sprache"));
    }

    // The program in another language from the start: the list shows it.
    void theListShowsTheLanguageInUse() {
        // Set before the dialog is built, since the list has to pick its entry from the language
        // it finds; cleanup() sets the test language again.
        QVERIFY(translation::UseLanguage(QStringLiteral("en")));
        CStart start;
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        auto* liste = qobject_cast<QComboBox*>(start.Control(CStart::sprachwahl));
        QVERIFY(liste);
        QCOMPARE(liste->currentText(), QStringLiteral("English"));
    }

    // The dialog is never shown here, so sizes and positions must already be right after
    // construction.
    void titlePictureSitsAtItsTemplatePositionAtItsOwnSize() {
        CStart start;
        const auto pictures = start.findChildren<platform::PictureView*>();
        QCOMPARE(pictures.size(), 1);
        QWidget* picture = pictures.first();
        QCOMPARE(pictures.first()->Number(), 154);
        QCOMPARE(picture->geometry(), QRect(39, 11, 425, 425));
        // one row taller for the languages; the other controls where they were
        QCOMPARE(start.size(), QSize(503, 566));
        QCOMPARE(start.ControlRect(CStart::namensfeld), QRect(147, 476, 210, 26));
        QCOMPARE(start.ControlRect(CStart::programmstart), QRect(206, 505, 92, 23));
        const QRect liste = start.ControlRect(CStart::sprachwahl);
        // The button covers rows 505 to 527, so the list may begin at 528. QRect::bottom() is the
        // last row inside, which in a dialog 566 high is 565 at most.
        QVERIFY(liste.top() >= 505 + 23);
        QVERIFY(liste.bottom() < 566);
        // 503 / 2 is 251 in whole numbers, so the list's centre may lie from 249 to 253; the slack
        // leaves room for rounding.
        QVERIFY(qAbs(liste.center().x() - 503 / 2) <= 2);
    }
};

QUORIMO_TEST(StartTest);

} // namespace

#include "start_dialog_test.moc"
