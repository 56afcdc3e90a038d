// The projector mode, run as `quorimo --zoom` runs (QUORIMO_TEST_ZOOM percent):
// each window is larger by the factor in the window system's own pixels, the
// faces and rule pages stand at their positions times the factor and are
// drawn at that resolution, and on a projector's screen a dialog too large for
// it scrolls.
#include "dialogs/uebung_dialog.h"
#include "platform/pictures.h"
#include "platform/template.h"
#include "translation/translation.h"

#include "../support/dialoge.h"
#include "../support/first_paint.h"
#include "../support/qt_test_main.h"

#include <QBackingStore>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>

#include <cmath>
#include <memory>

namespace {

using platform::Dialog;
using testsupport::AlleDialoge;

constexpr qreal faktor = QUORIMO_TEST_ZOOM / 100.0;

int Mal(int pixel) {
    return static_cast<int>(std::lround(pixel * faktor));
}

// Where the window system has the window, in its own pixels.
QRect NativeGeometry(const QWidget& window) {
    return window.windowHandle()->handle()->geometry();
}

// The screens of tests/zoom/bildschirme.json.
QScreen* Bildschirm(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// The window as last handed to the window system, in its pixels, nothing
// painted anew: the offscreen platform's image of it. (Its grabWindow cuts the
// image to the window's size in the dialogs' pixels.)
QImage Fensterbild(QWidget& window) {
    QPaintDevice* geraet = window.backingStore()->handle()->paintDevice();
    if (geraet->devType() != QInternal::Image) {
        return {};
    }
    QImage bild = static_cast<QImage*>(geraet)->copy();
    bild.setDevicePixelRatio(1);
    return bild;
}

// The picture's SVG in the language in use, read anew, rendered over the window
// without the picture's control, at `pixel` (template pixels) times the
// factor: as a picture rendered at the factor looks there.
QImage SoGemalt(int nummer, QWidget& bildControl, QPoint pixel, QImage::Format format) {
    QWidget* window = bildControl.window();
    bildControl.hide();
    QImage erwartet = window->grab().toImage().convertToFormat(format);
    bildControl.show();
    erwartet.setDevicePixelRatio(1);
    QString datei =
        QStringLiteral(":/pictures/%1/%2.svg").arg(translation::CurrentLanguage()).arg(nummer);
    if (!QFile::exists(datei)) {
        datei = QStringLiteral(":/pictures/%1.svg").arg(nummer);
    }
    QSvgRenderer svg(datei);
    QPainter painter(&erwartet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(faktor, faktor);
    svg.render(&painter, QRectF(pixel, QSizeF(platform::PictureSize(nummer))));
    return erwartet;
}

// The picture's place in the window's own pixels: its template position and
// its size, both times the factor.
QRect NativeStelle(int nummer, QPoint pixel) {
    const QSize groesse = platform::PictureSize(nummer);
    return {Mal(pixel.x()), Mal(pixel.y()), Mal(groesse.width()), Mal(groesse.height())};
}

// The picture that `dialog` drew at `pixel` stands and looks there as drawn at
// the factor, the first time the window shows it.
void BildAnSeinerStelle(Dialog& dialog, QPoint pixel, const testsupport::PaintCounter& gemalt) {
    const int nummer = dialog.DrawnPicture(pixel);
    QVERIFY(nummer != 0);
    auto* bild = dialog.findChild<platform::PictureView*>(QStringLiteral("picture%1").arg(nummer));
    QVERIFY(bild);
    QTRY_VERIFY(gemalt.Of(bild) > 0);
    const QImage gezeigt = Fensterbild(dialog);
    QVERIFY(!gezeigt.isNull());
    // a page a little wider than its dialog is cut at the window's edge
    const QRect stelle =
        NativeStelle(nummer, pixel).intersected(QRect(QPoint(), NativeGeometry(dialog).size()));
    QVERIFY(stelle.width() > 0 && stelle.height() > 0);
    QVERIFY(QRect(QPoint(), gezeigt.size()).contains(stelle));
    const QImage erwartet = SoGemalt(nummer, *bild, pixel, gezeigt.format());
    QCOMPARE(gezeigt.copy(stelle), erwartet.copy(stelle));
}

class BeamerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::QuietOffscreenPlatform();
        QVERIFY2(Bildschirm("gross") && Bildschirm("beamer"), "tests/zoom/bildschirme.json");
    }
    void cleanup() { testsupport::UseTestLanguage(); }

    // The toolkit scales, and programs started from here (a browser for a
    // link) do not inherit the factor.
    void theToolkitScalesAndTheEnvironmentIsGivenBack() {
        QCOMPARE(Bildschirm("gross")->devicePixelRatio(), faktor);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    }

    void everyDialogIsLargerByTheFactor_data() {
        QTest::addColumn<int>("dialog");
        for (int i = 0; i < int(AlleDialoge().size()); ++i) {
            QTest::addRow("%s", AlleDialoge()[i].name) << i;
        }
    }
    void everyDialogIsLargerByTheFactor() {
        QFETCH(int, dialog);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        testsupport::Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        const platform::DialogTemplate& vorlage = d->Template();
        const QSize erwartet(Mal(platform::DialogUnitsToPixelsX(vorlage.cx)),
                             Mal(platform::DialogUnitsToPixelsY(vorlage.cy)));
        const QSize gross = NativeGeometry(*d).size();
        QVERIFY2(std::abs(gross.width() - erwartet.width()) <= 1 &&
                     std::abs(gross.height() - erwartet.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2, expected %3x%4")
                                .arg(gross.width())
                                .arg(gross.height())
                                .arg(erwartet.width())
                                .arg(erwartet.height())));
        // the large screen has room: no scroll bars
        const QScrollArea* rollbereich = d->findChild<QScrollArea*>();
        QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
    }

    void theFacesStandAtTheirPositionsTimesTheFactor_data() {
        QTest::addColumn<int>("dialog");
        for (int i = 2; i <= 8; ++i) { // the seven exercises
            QTest::addRow("%s", AlleDialoge()[i].name) << i;
        }
    }
    void theFacesStandAtTheirPositionsTimesTheFactor() {
        QFETCH(int, dialog);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        auto* uebung = qobject_cast<quorimo::CUebung*>(d.get());
        QVERIFY(uebung);
        testsupport::Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        // a check, of an empty answer, draws a face
        const testsupport::PaintCounter gemalt;
        QTest::mouseClick(d->Control(quorimo::uebung::berechnen), Qt::LeftButton);
        BildAnSeinerStelle(*d, uebung->Gesichtsposition(), gemalt);
    }

    // In every language: a translation may make a page taller.
    void theRulePagesStandAtTheirPositionTimesTheFactor_data() {
        testsupport::EachLanguageAndRulePage();
    }
    void theRulePagesStandAtTheirPositionTimesTheFactor() {
        QFETCH(QString, sprache);
        QFETCH(int, seite);
        QVERIFY(translation::UseLanguage(sprache));
        quorimo::CRegeln_Detail detail;
        detail.Seite = seite;
        const testsupport::PaintCounter gemalt;
        testsupport::Zeigen(detail);
        if (QTest::currentTestFailed()) {
            return;
        }
        BildAnSeinerStelle(detail, quorimo::CRegeln_Detail::bildPosition, gemalt);
    }

    // A projector of 1024 × 768: a dialog taller than that at the factor fits
    // into it and scrolls, as on a small screen.
    void onAProjectorsScreenADialogTooLargeScrolls_data() { everyDialogIsLargerByTheFactor_data(); }
    void onAProjectorsScreenADialogTooLargeScrolls() {
        QFETCH(int, dialog);
        QScreen* beamer = Bildschirm("beamer");
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        // there, as the toolkit puts a window that opens on that screen
        d->setScreen(beamer);
        d->move(beamer->availableGeometry().topLeft());
        testsupport::Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(d->screen(), beamer);
        // the window with its frame lies within the screen's area
        const QRect fenster(d->pos(), d->size().grownBy(d->windowHandle()->frameMargins()));
        QVERIFY(beamer->availableGeometry().contains(fenster));
        QVERIFY(NativeGeometry(*d).width() <= 1024 && NativeGeometry(*d).height() <= 768);

        // the scroll bars reach every pixel of the template, and one shows
        // where the template at the factor is taller than the screen
        const QScrollArea* rollbereich = d->findChild<QScrollArea*>();
        const QSize inhalt = rollbereich->widget()->size();
        const QSize sicht = rollbereich->viewport()->size();
        QCOMPARE(rollbereich->horizontalScrollBar()->maximum(),
                 qMax(0, inhalt.width() - sicht.width()));
        QCOMPARE(rollbereich->verticalScrollBar()->maximum(),
                 qMax(0, inhalt.height() - sicht.height()));
        if (Mal(inhalt.height()) > 768) {
            QVERIFY(rollbereich->verticalScrollBar()->isVisible());
        }
    }
};

} // namespace

QUORIMO_TEST(BeamerTest);

#include "beamer_test.moc"
