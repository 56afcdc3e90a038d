// The About box: product and version, the two links handed to the desktop,
// and the two ways of opening it from the main menu.
#include "screens/info_dialog.h"

#include "hilfen.h"
#include "screens/adressen.h"
#include "version.h"

#include "../support/qt_test_main.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

using quorimo::CHauptmenue;
using quorimo::CInfo;
using testhilfen::Weg;

// A string_view need not end in a null byte, so its length goes along with the pointer. The bytes
// are read as UTF-8.
QString AlsText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Stands in for the desktop: records every link it is handed.
class Desktop : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the slot's name, so the string must stay equal to oeffnen, and the
    // slot must take a QUrl. The registration holds for the whole process, not for one dialog.
    Desktop() {
        for (const char* schema : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "oeffnen");
        }
    }
    // Gives the three schemes back to Qt. aLinkTheDesktopCannotOpenLeavesTheBoxOpenAndQuiet
    // depends on finding no handler, whichever test ran before it.
    ~Desktop() override {
        for (const char* schema : {"mailto", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        }
    }

    // In the order of the presses, repeats included.
    QList<QUrl> links;

public slots:
    void oeffnen(const QUrl& url) { links.append(url); }
};

// Opens the About box from the main menu, by button 1033 or by the Info entry.
bool InfoOeffnen(CHauptmenue& menue, bool ueberMenue, std::function<void(CInfo&)> block) {
    if (!ueberMenue) {
        return testhilfen::Oeffnen<CInfo>(menue, 1033, std::move(block));
    }
    // Stays false when no modal window appears or when it is of another class.
    bool passt = false;
    // Must be armed before the trigger below: the box is modal, so trigger comes back after it has
    // closed, and the block has to run in between.
    const testsupport::OnNextModal offen([&passt, &block](QWidget* modal) {
        auto* info = qobject_cast<CInfo*>(modal);
        // Set before QVERIFY, which on failure returns from this lambda without telling
        // InfoOeffnen.
        passt = info != nullptr;
        QVERIFY(info);
        block(*info);
    });
    QAction* eintrag = menue.SystemMenuItem(CHauptmenue::infoBefehl);
    // Triggering a disabled action does nothing, so this case is reported here as false.
    if (!eintrag || !eintrag->isEnabled()) {
        return false;
    }
    eintrag->trigger();
    // ran says that a modal window came, passt that it was a CInfo. Failed checks inside the block
    // do not show in this result.
    return offen.ran() && passt;
}

// Windows of the program that are on screen, besides those expected.
int AndereFenster(const QList<QWidget*>& erwartet) {
    int anzahl = 0;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        // A bool adds as 0 or 1. topLevelWidgets lists hidden windows too, hence the visibility
        // check. With menu and box expected, a message box on top of them gives 1.
        anzahl += fenster->isVisible() && !erwartet.contains(fenster);
    }
    return anzahl;
}

class InfoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void buttonAndInfoEntryOpenTheSameBox_data() {
        QTest::addColumn<bool>("ueberMenue");
        QTest::newRow("button Info") << false;
        QTest::newRow("Info entry") << true;
    }
    void buttonAndInfoEntryOpenTheSameBox() {
        QFETCH(bool, ueberMenue);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        QVERIFY(InfoOeffnen(menue, ueberMenue, [](CInfo& info) {
            QCOMPARE(info.Template().id, 100);
            QCOMPARE(info.windowTitle(), QStringLiteral("Info über Quorimo"));
            QStringList texte;
            for (const QLabel* label : info.findChildren<QLabel*>()) {
                texte << label->text();
            }
            QVERIFY2(texte.contains(QStringLiteral("Quorimo Version ") + AlsText(quorimo::version)),
                     qPrintable(texte.join(u'|')));
            QCOMPARE(info.Text(CInfo::feedback), AlsText(quorimo::feedbackAdresse));
            QCOMPARE(info.Text(CInfo::homepageKnopf), AlsText(quorimo::homepage));
            QTest::keyClick(&info, Qt::Key_Escape);
        }));
        QVERIFY(menue.isVisible());
    }

    void linksReachTheDesktopOnEveryPress_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("link");
        // The cast makes the value an int, since Qt Test accepts only a value of the column's
        // exact type.
        QTest::newRow("feedback") << int(CInfo::feedback)
                                  << QStringLiteral("mailto:") + AlsText(quorimo::feedbackAdresse) +
                                         QStringLiteral("?subject=Quorimo");
        QTest::newRow("homepage") << int(CInfo::homepageKnopf) << AlsText(quorimo::homepage);
    }
    void linksReachTheDesktopOnEveryPress() {
        QFETCH(int, knopf);
        QFETCH(QString, link);
        Desktop desktop;
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        QVERIFY(InfoOeffnen(menue, false, [&](CInfo& info) {
            for (int druck = 1; druck <= 2; ++druck) {
                QTest::mouseClick(info.Control(knopf), Qt::LeftButton);
                // Checked within the loop, so that each press must add exactly one link: 1 after
                // the first, 2 after the second.
                QCOMPARE(desktop.links.size(), druck);
                QVERIFY(info.isVisible());
                QCOMPARE(QApplication::activeModalWidget(), &info);
            }
            QTest::keyClick(&info, Qt::Key_Escape);
        }));
        QCOMPARE(desktop.links, (QList<QUrl>{QUrl(link), QUrl(link)}));
        // The line above parses the expected link too, so the text is compared once more as
        // written.
        QCOMPARE(desktop.links.first().toString(), link);
    }

    void aLinkTheDesktopCannotOpenLeavesTheBoxOpenAndQuiet() {
        // No handler: the offscreen desktop opens nothing and says so to Qt only.
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Cem")));
        QVERIFY(InfoOeffnen(menue, false, [&menue](CInfo& info) {
            for (const int knopf : {int(CInfo::feedback), int(CInfo::homepageKnopf)}) {
                QTest::mouseClick(info.Control(knopf), Qt::LeftButton);
                // Lets a window opened through the event queue appear before it is counted.
                QApplication::processEvents();
                QVERIFY(info.isVisible());
                QCOMPARE(QApplication::activeModalWidget(), &info);
                QCOMPARE(AndereFenster({&menue, &info}), 0);
            }
            QTest::keyClick(&info, Qt::Key_Escape);
        }));
    }

    void leavingOpensNoLink_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Zurück zum Hauptmenü") << Weg::Knopf;
        // Return without any tabbing first must reach the way back and not one of the link
        // buttons.
        QTest::newRow("Return right after opening") << Weg::Return;
        QTest::newRow("Escape") << Weg::Escape;
        QTest::newRow("close box") << Weg::Schliessfeld;
    }
    void leavingOpensNoLink() {
        QFETCH(Weg, weg);
        Desktop desktop;
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Dana")));
        QVERIFY(InfoOeffnen(menue, false, [weg](CInfo& info) {
            // In this box the way back carries idOk, so Verlassen is told which button to use.
            testhilfen::Verlassen(info, weg, platform::idOk);
            QVERIFY(!info.isVisible());
        }));
        QVERIFY(desktop.links.isEmpty());
        QVERIFY(menue.isVisible());
    }

    void buttonsAreNavyOnWhite() {
        CInfo info;
        // Shown without a modal loop, since nothing has to be pressed here.
        info.show();
        const QImage bild = info.grab().toImage();
        QCOMPARE(bild.pixelColor(2, 2), QColor(255, 255, 255));
        for (const int knopf : {int(CInfo::feedback), int(CInfo::homepageKnopf), platform::idOk}) {
            QVERIFY2(testhilfen::NavyPixel(info.Control(knopf)->grab().toImage()) > 20,
                     qPrintable(QString::number(knopf)));
        }
    }
};

QUORIMO_TEST(InfoTest);

} // namespace

#include "info_dialog_test.moc"
