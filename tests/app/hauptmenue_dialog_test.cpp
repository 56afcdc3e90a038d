// The main menu: start-up, greeting, pictures, leaving the program.
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "screens/regeln_dialog.h"

#include "../support/clock.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include "translation/translation.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using quorimo::CHauptmenue;
using quorimo::CStart;

// Answers the start dialog that the main menu runs while it starts.
std::unique_ptr<testsupport::OnNextModal> AnswerStart(const QString& name, bool cancel = false) {
    // The name and the flag are captured by value because the handler runs after this function has
    // returned. The caller keeps the result in a local while the menu starts and can ask it with
    // ran() whether the dialog came.
    return std::make_unique<testsupport::OnNextModal>([name, cancel](QWidget* modal) {
        auto* start = dynamic_cast<CStart*>(modal);
        QVERIFY(start);
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        // The name is typed before cancelling too, so that a test can show that Escape discards
        // it.
        qobject_cast<QLineEdit*>(start->Control(CStart::namensfeld))->setText(name);
        if (cancel) {
            QTest::keyClick(start, Qt::Key_Escape);
        } else {
            QTest::mouseClick(start->Control(CStart::programmstart), Qt::LeftButton);
        }
    });
}

// Each test builds its own main menu and sets up the answer to the start dialog before show() or
// DoModal(), because the dialog runs inside that call. Whatever is checked afterwards therefore
// sees a menu whose start is over. A function ending in _data supplies the rows for the test of
// the same name, which runs once per row.
class HauptmenueTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void startDialogComesFirstAndTheNameGoesIntoTheSession() {
        CHauptmenue menue;
        // Starts as true, so that the check below can pass only if the handler ran and found the
        // menu hidden.
        bool menueSichtbar = true;
        const testsupport::OnNextModal start([&menue, &menueSichtbar](QWidget* modal) {
            menueSichtbar = menue.isVisible();
            qobject_cast<QLineEdit*>(dynamic_cast<CStart*>(modal)->Control(CStart::namensfeld))
                ->setText(QStringLiteral("  Ada "));
            // Return in the dialog starts the program just as its start button does in the other
            // tests.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        menue.show();
        QVERIFY(start.ran());
        QVERIFY(!menueSichtbar);
        // The blanks around the name are kept: the session takes the text as it was typed.
        QCOMPARE(menue.AktuelleSitzung().Spielername, std::string("  Ada "));
        QCOMPARE(menue.AktuelleSitzung().ergebnisse.Summe(), quorimo::Punktestand{});
    }

    // A language chosen in the start dialog holds for the run: the main menu,
    // built before it, speaks it too, its window menu and pictures included.
    void theLanguageChosenAtTheStartHoldsForTheRun() {
        CHauptmenue menue;
        const testsupport::OnNextModal start([](QWidget* modal) {
            auto* dialog = dynamic_cast<CStart*>(modal);
            QVERIFY(dialog);
            auto* liste = qobject_cast<QComboBox*>(dialog->Control(CStart::sprachwahl));
            QVERIFY(liste);
            liste->setFocus();
            // Goes down the list by keyboard, as a pupil would. The second condition ends the loop
            // on the last entry, so a list without English makes the comparisons below fail
            // instead of looping for ever.
            while (liste->currentText() != QStringLiteral("English") &&
                   liste->currentIndex() < liste->count() - 1) {
                QTest::keyClick(liste, Qt::Key_Down);
            }
            qobject_cast<QLineEdit*>(dialog->Control(CStart::namensfeld))
                ->setText(QStringLiteral("Olena"));
            QTest::mouseClick(dialog->Control(CStart::programmstart), Qt::LeftButton);
        });
        menue.show();
        QVERIFY(start.ran());
        QCOMPARE(translation::CurrentLanguage(), QStringLiteral("en"));
        QCOMPARE(menue.Text(2), translation::Translated("Vorlagen", "Anwendung beenden"));
        // The comparison before this one would also hold if both sides had stayed German; this one
        // rules that out.
        QVERIFY(menue.Text(2) != QStringLiteral("Anwendung beenden"));
        QCOMPARE(menue.Control(1007)->accessibleName(), QStringLiteral("Simplifying fractions"));
        QVERIFY(!qobject_cast<QPushButton*>(menue.Control(1007))->icon().isNull());
        QCOMPARE(qobject_cast<QPushButton*>(menue.Control(1007))->text(), QString());
        QCOMPARE(menue.Text(CHauptmenue::begruessung), QStringLiteral("Welcome to Quorimo!"));
        QCOMPARE(menue.SystemMenuItem(CHauptmenue::infoBefehl)->text(),
                 QStringLiteral("&About Quorimo…"));
        // The chosen language belongs to the whole process, not to this menu, and the tests after
        // this one compare German texts.
        testsupport::UseTestLanguage();
    }

    void leavingTheStartDialogWithoutANameGivesDefaultUser() {
        CHauptmenue menue;
        // With true the dialog is left by Escape although "Eve" is already in the field; the
        // session must get the default name, not the typed one.
        const auto start = AnswerStart(QStringLiteral("Eve"), true);
        menue.show();
        QVERIFY(start->ran());
        QCOMPARE(menue.AktuelleSitzung().Spielername, std::string("DefaultUser"));
    }

    void greetingIsRedArialWithoutTheName() {
        CHauptmenue menue;
        // A name is entered here so that the exact comparison of the greeting shows that it does
        // not appear there.
        const auto start = AnswerStart(QStringLiteral("Zoe"));
        menue.show();
        QCOMPARE(menue.Text(CHauptmenue::begruessung), QStringLiteral("Willkommen bei Quorimo!"));
        QWidget* greeting = menue.Control(CHauptmenue::begruessung);
        // 670 lies between Qt's named weights DemiBold (600) and Bold (700), hence the cast from a
        // number.
        QCOMPARE(greeting->font().weight(), QFont::Weight(670));
        // Compares the families the system resolves to, not the requested names: where Arial is
        // not installed, both sides end at the same substitute.
        QCOMPARE(QFontInfo(greeting->font()).family(), QFontInfo(QFont("Arial")).family());
        const int height = QFontMetrics(greeting->font()).height();
        QVERIFY(height <= 20 && height >= 18);

        const QImage image = greeting->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The comparison adds 1 for a pixel of exactly this red and 0 otherwise. Pixels
                // blended with the background at the edges of the letters do not count, so the
                // limit below speaks for solid strokes.
                red += image.pixelColor(x, y) == QColor(215, 56, 53);
            }
        }
        // Prints the number of red pixels when the check fails.
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
    }

    void pictureButtonsShowTheirPictures_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("1004") << 1004 << QStringLiteral("Rechenregeln");
        QTest::newRow("1005") << 1005 << QStringLiteral("Grundrechenarten mit gleichem Nenner");
        QTest::newRow("1006") << 1006
                              << QStringLiteral("Grundrechenarten mit unterschiedlichen Nennern");
        QTest::newRow("1007") << 1007 << QStringLiteral("Kürzen");
        QTest::newRow("1008") << 1008 << QStringLiteral("Kehrbruch");
        QTest::newRow("1009") << 1009 << QStringLiteral("Erweitern");
        QTest::newRow("1030") << 1030 << QStringLiteral("Textaufgaben");
        QTest::newRow("1031") << 1031 << QStringLiteral("Bruchteilrechnung");
        QTest::newRow("1032") << 1032 << QStringLiteral("Auswertung");
    }
    // The buttons carry no text, so the accessible name is what tells a screen reader which
    // exercise a picture stands for; it is checked together with the picture.
    void pictureButtonsShowTheirPictures() {
        QFETCH(int, button);
        QFETCH(QString, name);
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Pia"));
        menue.show();
        auto* knopf = qobject_cast<QPushButton*>(menue.Control(button));
        QVERIFY(knopf);
        QVERIFY(!knopf->icon().isNull());
        QCOMPARE(knopf->iconSize(), QSize(48, 48));
        QCOMPARE(knopf->text(), QString());
        QCOMPARE(knopf->accessibleName(), name);
    }

    void layoutFollowsTemplate102() {
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Tom"));
        menue.show();
        // The rectangles are x, y, width and height. The bottom row shows how they fit the width
        // of 477: 104 + 113 = 217, then a gap of 11 to 228; 228 + 113 = 341, then 12 to 353; 353 +
        // 113 = 466, which leaves 11 at the right edge.
        QCOMPARE(menue.minimumSize(), QSize(477, 587));
        QCOMPARE(menue.ControlRect(2), QRect(353, 549, 113, 26));
        QCOMPARE(menue.ControlRect(1033), QRect(228, 549, 113, 26));
        QCOMPARE(menue.ControlRect(1064), QRect(104, 549, 113, 26));
        QCOMPARE(menue.ControlRect(1004), QRect(32, 93, 66, 62));
        QCOMPARE(menue.ControlRect(1031), QRect(263, 221, 66, 62));
        QCOMPARE(menue.ControlRect(CHauptmenue::begruessung), QRect(11, 11, 456, 23));
        // Control 1 exists in the menu but must not be seen.
        QVERIFY(!menue.Control(1)->isVisible());
        QVERIFY(menue.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void leavingEndsTheMainMenu_data() {
        QTest::addColumn<int>("way");
        // The number picks the branch of the switch in the test; 3 has no case of its own and
        // takes the default.
        QTest::newRow("Anwendung beenden") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("Return on the focused first button") << 3;
    }
    void leavingEndsTheMainMenu() {
        QFETCH(int, way);
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Kai"));
        // Two handlers wait at the same time: start answers the dialog, and pupil, tied to the
        // menu by its last argument, acts once the menu itself is running. Its first check makes
        // sure that it did not get the start dialog instead.
        const testsupport::OnNextModal pupil(
            [&menue, way](QWidget* modal) {
                QCOMPARE(modal, &menue);
                switch (way) {
                case 0:
                    QTest::mouseClick(menue.Control(2), Qt::LeftButton);
                    break;
                case 1:
                    QTest::keyClick(&menue, Qt::Key_Escape);
                    break;
                case 2:
                    menue.close();
                    break;
                default:
                    // the first tab stop, "Anwendung beenden", has the focus; a
                    // deliberate Return, once the menu has settled, presses it
                    QCOMPARE(menue.focusWidget(), menue.Control(2));
                    QTest::keyClick(menue.focusWidget(), Qt::Key_Return);
                    break;
                }
            },
            &menue);
        // Blocks until the pupil's handler has closed the menu. All four ways have to give the
        // same result.
        QCOMPARE(menue.DoModal(), platform::idCancel);
        QVERIFY(start->ran());
        QVERIFY(pupil.ran());
        QVERIFY(!menue.isVisible());
    }

    void aReturnMeantForTheStartDialogLeavesTheMenuOpen_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("second Return at once") << false;
        QTest::newRow("held Return") << true;
    }
    void aReturnMeantForTheStartDialogLeavesTheMenuOpen() {
        QFETCH(bool, held);
        // Time is moved by hand in this test: by 0 and 600 for the held key, and by the grace
        // period before the menu is closed.
        testsupport::ManualClock clock;
        CHauptmenue menue;
        const testsupport::OnNextModal start([](QWidget* modal) {
            auto* dialog = qobject_cast<CStart*>(modal);
            QVERIFY(dialog);
            QTest::keyClicks(dialog->Control(CStart::namensfeld), QStringLiteral("Ole"));
            QTest::keyClick(dialog->Control(CStart::namensfeld), Qt::Key_Return);
        });
        bool offen = false;
        const testsupport::OnNextModal pupil(
            [&menue, &offen, &clock, held](QWidget*) {
                QWidget* focus = menue.focusWidget();
                // The focus is on the button that ends the program, so a Return that got through
                // would close the menu.
                QCOMPARE(focus, menue.Control(2));
                if (held) {
                    // the key repeats at once and still long after the menu opened
                    for (const int wait : {0, 600}) {
                        clock.Advance(wait);
                        // The last argument marks the event as an auto-repeat, which
                        // QTest::keyClick does not offer; so the event is built here and sent
                        // straight to the focused button.
                        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                         QStringLiteral("\r"), true);
                        QApplication::sendEvent(focus, &repeat);
                    }
                } else {
                    // The clock has not been advanced, so this Return arrives at the very moment
                    // the menu opened.
                    QTest::keyClick(focus, Qt::Key_Return);
                }
                // Lets anything the key has queued take effect before the visibility is read.
                QApplication::processEvents();
                // Only noted here and checked at the end, because the menu has to be closed in
                // either case for DoModal() to return.
                offen = menue.isVisible();
                // Lets the grace period run out, so that the Escape comes as a deliberate key and
                // ends the menu.
                clock.Advance(platform::Grace::milliseconds);
                QTest::keyClick(&menue, Qt::Key_Escape);
            },
            &menue);
        menue.DoModal();
        QVERIFY(start.ran());
        QVERIFY(pupil.ran());
        QCOMPARE(menue.AktuelleSitzung().Spielername, std::string("Ole"));
        QVERIFY2(offen, "a stray Return ended the program");
    }

    void infoEntryIsOfferedInTheWindowMenu() {
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Max"));
        menue.show();
        QAction* info = menue.SystemMenuItem(CHauptmenue::infoBefehl);
        QVERIFY(info);
        QCOMPARE(info->text(), QStringLiteral("&Info über Quorimo..."));
        QVERIFY(info->isEnabled());
        // With this policy Qt offers the widget's own actions as its context menu.
        QCOMPARE(menue.contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void coloursAreWhiteWithPlatformButtons() {
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Ida"));
        menue.show();
        QCOMPARE(menue.palette().color(QPalette::Window), QColor(255, 255, 255));
        // Compares with the colour the application gives this kind of widget rather than a fixed
        // one, so the test holds under whatever palette the platform brings.
        QCOMPARE(menue.Control(2)->palette().color(QPalette::ButtonText),
                 QApplication::palette(menue.Control(2)).color(QPalette::ButtonText));
    }

    void informationScreensChangeNoCounter_data() {
        QTest::addColumn<int>("button"); // 0: the Info entry of the window menu
        QTest::addColumn<QString>("caption");
        QTest::newRow("Rechenregeln and a page")
            << 1004 << QStringLiteral("Rechenregeln für das Bruchrechnen");
        QTest::newRow("Bedienungshinweise") << 1064 << QStringLiteral("Hinweise zur Bedienung");
        QTest::newRow("Info") << 1033 << QStringLiteral("Info über Quorimo");
        QTest::newRow("Info entry") << 0 << QStringLiteral("Info über Quorimo");
    }
    void informationScreensChangeNoCounter() {
        QFETCH(int, button);
        QFETCH(QString, caption);
        CHauptmenue menue;
        const auto start = AnswerStart(QStringLiteral("Lou"));
        menue.show();
        // A reference into the menu's own session: what is written here is what the screens opened
        // below would find and could change.
        quorimo::Sitzung& sitzung = menue.SitzungBearbeiten();
        for (const quorimo::Uebungsart art : quorimo::alleUebungsarten) {
            // Gives every kind of exercise different counters, none of them zero: value 0 gets {1,
            // 2, 3}, value 1 gets {2, 4, 6}. A counter that was reset, raised or exchanged with
            // another kind's then shows in the comparison.
            const double n = static_cast<int>(art) + 1;
            sitzung.ergebnisse[art] = {n, 2 * n, 3 * n};
        }
        // A copy, not a second reference; otherwise the comparison at the end would hold the
        // session against itself.
        const quorimo::Sitzung vorher = sitzung;

        QString opened;
        // Serves all rows: notes the title, and for the rules screen opens one of its pages as
        // well, before it closes the screen.
        const testsupport::OnNextModal screen([&opened](QWidget* modal) {
            opened = modal->windowTitle();
            if (auto* regeln = qobject_cast<quorimo::CRegeln*>(modal)) {
                // A modal within a modal: the handler for the page must be in place before the
                // click, because the page opens and closes while the click is being handled.
                const testsupport::OnNextModal page(
                    [](QWidget* seite) { QTest::keyClick(seite, Qt::Key_Escape); });
                QTest::mouseClick(regeln->Control(1034), Qt::LeftButton);
                QVERIFY(page.ran());
            }
            // Closes the screen itself; for the rules the page is already gone by then.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (button == 0) {
            // The entry of the window menu is triggered directly, without opening the menu; it
            // must lead to the same caption as button 1033.
            menue.SystemMenuItem(CHauptmenue::infoBefehl)->trigger();
        } else {
            QTest::mouseClick(menue.Control(button), Qt::LeftButton);
        }
        QVERIFY(screen.ran());
        QCOMPARE(opened, caption);
        QCOMPARE(menue.AktuelleSitzung().Spielername, vorher.Spielername);
        QVERIFY(menue.AktuelleSitzung().ergebnisse == vorher.ergebnisse);
        // The Escape sent to the information screen must not have closed the main menu behind it.
        QVERIFY(menue.isVisible());
    }
};

QUORIMO_TEST(HauptmenueTest);

} // namespace

#include "hauptmenue_dialog_test.moc"
