// The rules viewer: the menu's five buttons, each page's picture, and the way
// back through the rules menu to the main menu.
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"

#include "hilfen.h"
#include "platform/pictures.h"
#include "translation/translation.h"

#include "../support/first_paint.h"
#include "../support/qt_test_main.h"

#include <QPainter>
#include <QTest>

namespace {

using quorimo::CHauptmenue;
using quorimo::CRegeln;
using quorimo::CRegeln_Detail;
using testhilfen::Weg;

// Top left corner of the page's picture in the dialog. Both the lookup with DrawnPicture and the
// crop in Ausschnitt start here, so this point must follow the dialog's layout.
const QPoint bildEcke(10, 10);

// The picture as it must appear: its own size, on the dialog's white.
QImage AufWeiss(int bild, qreal ratio) {
    const QPixmap pixmap = platform::PicturePixmap(bild, ratio);
    QImage erwartet(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
    // Transparent parts of the picture let this white through, as they do on the dialog.
    erwartet.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is returned.
    QPainter(&erwartet).drawPixmap(0, 0, pixmap);
    return erwartet;
}

// Renders the part of the dialog that the picture covers. The conversion is needed because images
// of different formats do not compare equal, and AufWeiss uses this one.
QImage Ausschnitt(QWidget& dialog, int bild) {
    return dialog.grab(QRect(bildEcke, platform::PictureSize(bild)))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class RegelnTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    void cleanup() { testsupport::UseTestLanguage(); }

    void eachButtonShowsItsOwnPage_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("bild");
        QTest::newRow("Grundlagen") << 1032 << 1 << 143;
        // Neither buttons nor pictures are numbered in page order: page 2 belongs to button 1037
        // and picture 144, page 3 to button 1034 and picture 147.
        QTest::newRow("Kürzen / Erweitern") << 1037 << 2 << 144;
        QTest::newRow("Addition und Subtraktion") << 1034 << 3 << 147;
        QTest::newRow("Multiplikation") << 1035 << 4 << 145;
        QTest::newRow("Division") << 1036 << 5 << 146;
    }
    void eachButtonShowsItsOwnPage() {
        QFETCH(int, knopf);
        QFETCH(int, seite);
        QFETCH(int, bild);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        // Has to exist before the page opens, or its first paint would go uncounted.
        const testsupport::PaintCounter gemalt;
        // Two modal dialogs are nested: the outer block runs in the rules menu and opens the page,
        // whose own block runs before the outer one goes on.
        QVERIFY(testhilfen::Oeffnen<CRegeln>(menue, 1004, [&, knopf, seite, bild](CRegeln& regeln) {
            QVERIFY(testhilfen::Oeffnen<CRegeln_Detail>(
                regeln, knopf, [&gemalt, seite, bild](CRegeln_Detail& detail) {
                    QCOMPARE(detail.Seite, seite);
                    QCOMPARE(detail.DrawnPicture(bildEcke), bild);
                    // the page as the window first shows it
                    auto* seitenbild = detail.findChild<platform::PictureView*>(
                        QStringLiteral("picture%1").arg(bild));
                    QVERIFY(seitenbild);
                    // Waits with the event loop running until the first paint has come; the next
                    // line then allows no second one.
                    QTRY_VERIFY(gemalt.Of(seitenbild) > 0);
                    QCOMPARE(gemalt.Of(seitenbild), 1);
                    const QImage zuerst = testsupport::OnScreen(*seitenbild);
                    // Uses the format of the captured picture, since a difference in format alone
                    // would make the comparison fail.
                    QCOMPARE(zuerst, testsupport::AsDrawn(bild, *seitenbild, zuerst.format()));
                    const QImage erwartet = AufWeiss(bild, detail.devicePixelRatioF());
                    QCOMPARE(Ausschnitt(detail, bild), erwartet);
                    // covered and uncovered, the same page at the same place
                    detail.hide();
                    detail.show();
                    // Delivers the events of hiding and showing, so that the next checks see the
                    // page after its return.
                    QApplication::processEvents();
                    QCOMPARE(detail.DrawnPicture(bildEcke), bild);
                    QCOMPARE(Ausschnitt(detail, bild), erwartet);
                    // The page has to close before the rules menu under it can.
                    QTest::keyClick(&detail, Qt::Key_Escape);
                }));
            QTest::keyClick(&regeln, Qt::Key_Escape);
        }));
    }

    // A translation longer than the German makes its page taller: every page,
    // in every language, still stands whole above the button.
    void everyPageStandsWholeAboveTheButton_data() { testsupport::EachLanguageAndRulePage(); }
    void everyPageStandsWholeAboveTheButton() {
        QFETCH(QString, sprache);
        QFETCH(int, seite);
        QVERIFY(translation::UseLanguage(sprache));
        CRegeln_Detail detail;
        // Set before show, so that the dialog appears with this page.
        detail.Seite = seite;
        detail.show();
        // The dialog names the picture it draws, and the view is found by it: 143 gives the object
        // name picture143.
        const int bild = detail.DrawnPicture(bildEcke);
        const auto* seitenbild =
            detail.findChild<platform::PictureView*>(QStringLiteral("picture%1").arg(bild));
        QVERIFY(seitenbild);
        const QRect page = seitenbild->geometry();
        QCOMPARE(page.size(), platform::PictureSize(bild));
        const QRect knopf = detail.Control(CRegeln_Detail::zurueck)->geometry();
        // QRect::bottom is the last row inside the page, so the strict comparison permits a button
        // right below it: a page of 400 rows from y 10 ends at 409, and a button at 410 passes.
        QVERIFY2(
            page.bottom() < knopf.top(),
            qPrintable(
                QStringLiteral("page to %1, button from %2").arg(page.bottom()).arg(knopf.top())));
        QTest::keyClick(&detail, Qt::Key_Escape);
    }

    void leavingAPageReturnsToTheRulesMenu_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Zurück zu den Rechenregeln") << Weg::Knopf;
        QTest::newRow("Return") << Weg::Return;
        QTest::newRow("Escape") << Weg::Escape;
        QTest::newRow("close box") << Weg::Schliessfeld;
    }
    void leavingAPageReturnsToTheRulesMenu() {
        QFETCH(Weg, weg);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        // Carries the finding out of the block. A failed QVERIFY there would return before the
        // rules menu is closed.
        bool regelnDanach = false;
        QVERIFY(testhilfen::Oeffnen<CRegeln>(menue, 1004, [&](CRegeln& regeln) {
            QVERIFY(testhilfen::Oeffnen<CRegeln_Detail>(regeln, 1035, [weg](CRegeln_Detail& d) {
                testhilfen::Verlassen(d, weg);
                QVERIFY(!d.isVisible());
            }));
            // Must be read between the two closings, while the rules menu is still open.
            regelnDanach = regeln.isVisible() && QApplication::activeModalWidget() == &regeln;
            // the page's button keeps the focus, so a Return would open the page
            // again; the pupil tabs to "Zurück zum Hauptmenü" first
            regeln.Control(platform::idCancel)->setFocus();
            testhilfen::Verlassen(regeln, weg);
            QVERIFY(!regeln.isVisible());
        }));
        QVERIFY2(regelnDanach, "leaving the page did not return to the rules menu");
        QVERIFY(menue.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aPageThatDoesNotExistShowsNoPicture_data() {
        QTest::addColumn<int>("seite");
        // 0 and 6 are the nearest numbers outside the pages 1 to 5.
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
    }
    void aPageThatDoesNotExistShowsNoPicture() {
        QFETCH(int, seite);
        CRegeln_Detail detail;
        detail.Seite = seite;
        detail.show();
        QCOMPARE(detail.DrawnPicture(bildEcke), 0);
        QTest::keyClick(&detail, Qt::Key_Escape);
        QVERIFY(!detail.isVisible());
    }

    void buttonsAreNavyOnWhite_data() {
        QTest::addColumn<bool>("seite");
        QTest::newRow("rules menu") << false;
        QTest::newRow("page") << true;
    }
    void buttonsAreNavyOnWhite() {
        QFETCH(bool, seite);
        CRegeln regeln;
        CRegeln_Detail detail;
        // The cast gives both branches the type platform::Dialog, so the reference binds to the
        // dialog itself and no copy is made.
        platform::Dialog& dialog = seite ? static_cast<platform::Dialog&>(detail) : regeln;
        dialog.show();
        const QImage bild = dialog.grab().toImage();
        QCOMPARE(bild.pixelColor(bild.width() - 2, bild.height() - 2), QColor(255, 255, 255));
        // Walks the template and not a fixed list, so a visible push button added later is tested
        // too.
        for (const platform::ControlTemplate& c : dialog.Template().controls) {
            if (c.kind == platform::ControlKind::PushButton &&
                !(c.styles & platform::style::Hidden)) {
                QVERIFY2(testhilfen::NavyPixel(dialog.Control(c.id)->grab().toImage()) > 20,
                         qPrintable(QString::number(c.id)));
            }
        }
    }
};

QUORIMO_TEST(RegelnTest);

} // namespace

#include "regeln_dialog_test.moc"
