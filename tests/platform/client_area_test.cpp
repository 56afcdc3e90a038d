// Every dialog on every screen: within a small screen's available area a dialog
// shrinks and scrolls, every control can be brought into view and clicked, and
// the focused control shows; on a large screen the templates' layout holds.
// The focus shows as a clear frame.
#include "platform/dialog.h"
#include "platform/style.h"

#include "../support/dialoge.h"
#include "../support/qt_test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

namespace {

using platform::Dialog;

using testsupport::AlleDialoge;
using testsupport::Zeigen;

// Available areas of small screens, in the dialogs' (logical) pixels.
struct Bildschirm {
    const char* name;
    QRect bereich;
};
constexpr std::array<Bildschirm, 3> kleineBildschirme{{
    {"640x480", QRect(0, 0, 640, 480)},
    {"netbook 1024x600 with a panel", QRect(0, 24, 1024, 576)},
    {"1280x800 at scale 2", QRect(0, 0, 640, 400)},
}};

// As on a screen with that available area. A shown window takes its new size
// from the window system, as an event.
void Einpassen(Dialog& dialog, const QRect& bereich) {
    dialog.FitInto(bereich);
    QCoreApplication::processEvents();
}

QScrollArea* Rollbereich(const Dialog& dialog) {
    return dialog.findChild<QScrollArea*>();
}

// The part of the dialog that shows controls, in dialog coordinates.
QRect Sichtbar(const Dialog& dialog) {
    const QWidget* viewport = Rollbereich(dialog)->viewport();
    return QRect(viewport->mapTo(&dialog, QPoint()), viewport->size());
}

QRect ImDialog(const Dialog& dialog, const QWidget* control) {
    return QRect(control->mapTo(&dialog, QPoint()), control->size());
}

// In each direction: shows whole, or, where longer than the view, from its
// start to the view's end.
bool GanzZuSehen(const Dialog& dialog, const QWidget* control) {
    const QRect sicht = Sichtbar(dialog);
    const QRect rect = ImDialog(dialog, control);
    const auto zuSehen = [](int anfang, int laenge, int sichtAnfang, int sichtLaenge) {
        return laenge <= sichtLaenge
                   ? anfang >= sichtAnfang && anfang + laenge <= sichtAnfang + sichtLaenge
                   : anfang == sichtAnfang;
    };
    return zuSehen(rect.x(), rect.width(), sicht.x(), sicht.width()) &&
           zuSehen(rect.y(), rect.height(), sicht.y(), sicht.height());
}

QString Beschreibung(const QWidget* control) {
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), control->accessibleName());
}

void DialogeUndBildschirme() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QRect>("bereich");
    for (int i = 0; i < int(AlleDialoge().size()); ++i) {
        for (const Bildschirm& bildschirm : kleineBildschirme) {
            QTest::addRow("%s on %s", AlleDialoge()[i].name, bildschirm.name)
                << i << bildschirm.bereich;
        }
    }
}

class BildschirmTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void everyControlCanBeScrolledToAndClicked_data() { DialogeUndBildschirme(); }
    void everyControlCanBeScrolledToAndClicked() {
        QFETCH(int, dialog);
        QFETCH(QRect, bereich);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        Einpassen(*d, bereich);

        // the window with its frame lies within the area
        const QMargins rahmen = d->windowHandle()->frameMargins();
        const QRect fenster(d->pos(), d->size().grownBy(rahmen));
        QVERIFY2(bereich.contains(fenster), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(fenster.x())
                                                           .arg(fenster.y())
                                                           .arg(fenster.width())
                                                           .arg(fenster.height())));

        // the scroll bars reach every pixel of the template, pictures included
        const QScrollArea* rollbereich = Rollbereich(*d);
        const QSize inhalt = rollbereich->widget()->size();
        const QSize sicht = rollbereich->viewport()->size();
        QCOMPARE(rollbereich->horizontalScrollBar()->maximum(),
                 qMax(0, inhalt.width() - sicht.width()));
        QCOMPARE(rollbereich->verticalScrollBar()->maximum(),
                 qMax(0, inhalt.height() - sicht.height()));
        QVERIFY(QRect(QPoint(), d->size()).contains(Sichtbar(*d)));

        // each control, whether it takes the focus or not, comes into view,
        // and a click there reaches a button or field
        int gezeigt = 0;
        for (const platform::ControlTemplate& c : d->Template().controls) {
            if (c.id == platform::noId || !d->IsShown(c.id)) {
                continue;
            }
            ++gezeigt;
            d->ScrollIntoView(c.id);
            const QWidget* control = d->Control(c.id);
            QVERIFY2(GanzZuSehen(*d, control), qPrintable(Beschreibung(control)));
            if (qobject_cast<const QAbstractButton*>(control) ||
                qobject_cast<const QLineEdit*>(control)) {
                const QPoint mitte = ImDialog(*d, control).intersected(Sichtbar(*d)).center();
                QCOMPARE(d->childAt(mitte), control);
            }
        }
        QVERIFY(gezeigt > 0);
    }

    void theFocusedControlShows_data() { DialogeUndBildschirme(); }
    void theFocusedControlShows() {
        QFETCH(int, dialog);
        QFETCH(QRect, bereich);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        Einpassen(*d, bereich);

        // Tab and Shift+Tab through every tab stop, twice round
        std::set<const QWidget*> besucht;
        for (const Qt::KeyboardModifier richtung : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (int schritt = 0; schritt < 2 * int(d->Template().controls.size()); ++schritt) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus && d->isAncestorOf(fokus));
                QTest::keyClick(fokus, Qt::Key_Tab, richtung);
                fokus = QApplication::focusWidget();
                QVERIFY(fokus && d->isAncestorOf(fokus));
                QVERIFY2(GanzZuSehen(*d, fokus), qPrintable(Beschreibung(fokus)));
                besucht.insert(fokus);
            }
        }
        QVERIFY(!besucht.empty());

        // the program sets the focus, last tab stop first
        const auto& controls = d->Template().controls;
        for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
            if (c->id == platform::noId || !(c->styles & platform::style::TabStop) ||
                !d->IsShown(c->id) || !d->IsEnabled(c->id)) {
                continue;
            }
            d->SetFocusTo(c->id);
            QCOMPARE(QApplication::focusWidget(), d->Control(c->id));
            QVERIFY2(GanzZuSehen(*d, d->Control(c->id)),
                     qPrintable(Beschreibung(d->Control(c->id))));
        }
    }

    void aControlClickedAtItsVisibleHalfShowsWhole_data() {
        QTest::addColumn<int>("dialog");
        // the ones whose buttons lie below a small screen's edge
        for (const int i : {0, 1, 11}) {
            QTest::addRow("%s", AlleDialoge()[i].name) << i;
        }
    }
    void aControlClickedAtItsVisibleHalfShowsWhole() {
        QFETCH(int, dialog);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        Einpassen(*d, QRect(0, 0, 640, 400));
        QScrollBar* senkrecht = Rollbereich(*d)->verticalScrollBar();
        const int sichtHoehe = Rollbereich(*d)->viewport()->height();
        int geklickt = 0;
        for (const platform::ControlTemplate& c : d->Template().controls) {
            QWidget* control = c.id == platform::noId ? nullptr : d->Control(c.id);
            if (!qobject_cast<QPushButton*>(control) || !d->IsShown(c.id)) {
                continue;
            }
            // the view's lower edge across the button's middle
            const QRect imInhalt = d->ControlRect(c.id);
            const int wert = imInhalt.center().y() - sichtHoehe;
            if (wert <= 0) {
                continue; // shows whole at the top
            }
            senkrecht->setValue(wert);
            QCOMPARE(senkrecht->value(), wert);
            QVERIFY(!GanzZuSehen(*d, control));
            d->setFocus(); // away from any control
            const QPoint punkt = ImDialog(*d, control).intersected(Sichtbar(*d)).center();
            // through the window, as a real click finds its control; released
            // off the button, so that it gives no command
            QTest::mousePress(d->windowHandle(), Qt::LeftButton, {}, punkt);
            QCOMPARE(QApplication::focusWidget(), control);
            QVERIFY2(GanzZuSehen(*d, control), qPrintable(Beschreibung(control)));
            QTest::mouseRelease(d->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
            QVERIFY(d->isVisible());
            ++geklickt;
        }
        QVERIFY(geklickt > 0);
    }

    void anExerciseShowsItsFocusAfterACheck_data() {
        QTest::addColumn<int>("dialog");
        for (int i = 2; i <= 8; ++i) { // the seven exercises
            QTest::addRow("%s", AlleDialoge()[i].name) << i;
        }
    }
    void anExerciseShowsItsFocusAfterACheck() {
        QFETCH(int, dialog);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        Einpassen(*d, QRect(0, 0, 640, 400));
        // an empty answer, checked with Return: wrong, and the focus moves on
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus && d->isAncestorOf(fokus));
        QVERIFY2(GanzZuSehen(*d, fokus), qPrintable(Beschreibung(fokus)));
    }

    void aLargeScreenKeepsTheTemplatesLayout_data() {
        QTest::addColumn<int>("dialog");
        for (int i = 0; i < int(AlleDialoge().size()); ++i) {
            QTest::addRow("%s", AlleDialoge()[i].name) << i;
        }
    }
    void aLargeScreenKeepsTheTemplatesLayout() {
        QFETCH(int, dialog);
        const std::unique_ptr<Dialog> d = AlleDialoge()[dialog].bauen();
        const QSize vorlage(platform::DialogUnitsToPixelsX(d->Template().cx),
                            platform::DialogUnitsToPixelsY(d->Template().cy));
        Zeigen(*d);
        if (QTest::currentTestFailed()) {
            return;
        }
        // also after a small screen, as when the window moves to a larger one
        for (const QRect& bereich :
             {QRect(0, 0, 1920, 1080), QRect(0, 0, 640, 400), QRect(0, 0, 1920, 1080)}) {
            Einpassen(*d, bereich);
        }
        QCOMPARE(d->size(), vorlage);
        const QScrollArea* rollbereich = Rollbereich(*d);
        QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
        QCOMPARE(Sichtbar(*d), QRect(QPoint(), vorlage));
        for (const platform::ControlTemplate& c : d->Template().controls) {
            if (c.id == platform::noId) {
                continue;
            }
            // template pixels are dialog pixels
            QCOMPARE(ImDialog(*d, d->Control(c.id)), d->ControlRect(c.id));
        }
    }
};

// What the focus frame is drawn on, each control a tab stop.
constexpr std::array rahmenControls{
    platform::ControlTemplate{1, platform::ControlKind::PushButton, "Programmstart!", 10, 10, 61,
                              14, platform::style::TabStop},
    platform::ControlTemplate{2, platform::ControlKind::PictureButton, "Kürzen", 10, 30, 44, 38,
                              platform::style::TabStop, 135},
    platform::ControlTemplate{3, platform::ControlKind::Edit, "", 10, 75, 140, 16,
                              platform::style::TabStop | platform::style::Border},
};
constexpr platform::DialogTemplate rahmenVorlage{
    902, "Rahmen", 160, 100, platform::window::None, rahmenControls};

class FokusrahmenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::QuietOffscreenPlatform();
        style_ = std::make_unique<platform::FocusFrameStyle>(
            QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void theFocusShowsAsAFrameTwoPixelsWide_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("einzug");
        QTest::addColumn<qreal>("skalierung");
        for (const qreal skalierung : {1.0, 2.0}) {
            QTest::addRow("push button at scale %g", skalierung)
                << 1 << platform::FocusFrameStyle::buttonInset << skalierung;
            QTest::addRow("picture button at scale %g", skalierung)
                << 2 << platform::FocusFrameStyle::buttonInset << skalierung;
            QTest::addRow("edit at scale %g", skalierung) << 3 << 0 << skalierung;
        }
    }
    void theFocusShowsAsAFrameTwoPixelsWide() {
        QFETCH(int, id);
        QFETCH(int, einzug);
        QFETCH(qreal, skalierung);
        Dialog dialog(rahmenVorlage);
        QWidget* control = dialog.Control(id);
        control->setStyle(style_.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QColor farbe = control->palette().color(
            qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::ButtonText);

        // the control drawn as the screen would draw it at that scale
        const auto bild = [control, skalierung] {
            QImage image((QSizeF(control->size()) * skalierung).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(skalierung);
            image.fill(Qt::white);
            control->render(&image);
            return image;
        };
        // The frame's two lines on each side, in screen pixels, halfway along.
        const auto rahmen = [einzug, skalierung](const QImage& image) {
            const int w = image.width();
            const int h = image.height();
            const int rand = qRound(einzug * skalierung);
            const int breite = qRound(platform::FocusFrameStyle::frameWidth * skalierung);
            std::vector<QColor> pixel;
            for (int i = 0; i < breite; ++i) {
                pixel.push_back(image.pixelColor(w / 2, rand + i));
                pixel.push_back(image.pixelColor(w / 2, h - 1 - rand - i));
                pixel.push_back(image.pixelColor(rand + i, h / 2));
                pixel.push_back(image.pixelColor(w - 1 - rand - i, h / 2));
            }
            return pixel;
        };

        dialog.SetFocusTo(id == 3 ? 1 : 3);
        QVERIFY(!control->hasFocus());
        const std::vector<QColor> ohne = rahmen(bild());
        QVERIFY(std::any_of(ohne.begin(), ohne.end(), [&](const QColor& c) { return c != farbe; }));

        dialog.SetFocusTo(id);
        QVERIFY(control->hasFocus());
        for (const QColor& c : rahmen(bild())) {
            QCOMPARE(c, farbe);
        }
    }

    void cleanupTestCase() { style_.reset(); }

private:
    std::unique_ptr<platform::FocusFrameStyle> style_;
};

QUORIMO_TEST(BildschirmTest);
QUORIMO_TEST(FokusrahmenTest);

} // namespace

#include "client_area_test.moc"
