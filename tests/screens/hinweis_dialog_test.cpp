// The operating hints: the heading and five lines, their fonts and colours,
// and the way back to the main menu.
#include "screens/hinweis_dialog.h"

#include "hilfen.h"
#include "translation/translation.h"

#include "../support/dialoge.h"
#include "../support/qt_test_main.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

using quorimo::CHauptmenue;
using quorimo::CHinweis;
using testhilfen::Weg;

// Qt Test calls initTestCase once, then each test slot once per row of the slot with the same name
// and _data, or once where there is none, with cleanup after every run. The runs share no dialog:
// each builds its own.
class HinweisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    // Runs even when a check has failed and returned early, so a language chosen by
    // everyLanguageFitsItsLinesAtTheirSize cannot reach the next test.
    void cleanup() { testsupport::UseTestLanguage(); }

    void showsTheHeadingAndFiveHintsInFull_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        // The greatest font height allowed, in pixels. The test accepts up to two less, so 22
        // admits 20 to 22 for the heading and 14 admits 12 to 14 for a hint.
        QTest::addColumn<int>("zellenhoehe");
        QTest::addColumn<bool>("rot");
        QTest::newRow("heading") << 1024 << QStringLiteral("Bedienungshinweise zu Quorimo:") << 22
                                 << true;
        QTest::newRow("Tab") << 1028
                             << QStringLiteral("- Zwischen den Eingabefeldern für den Zähler und "
                                               "Nenner wechselt man am besten mit der "
                                               "TABULATOR-Taste")
                             << 14 << false;
        QTest::newRow("Return") << 1029
                                << QStringLiteral("- Nach Eingabe der Ziffern kann einfach auf "
                                                  "RETURN gedrückt werden, anstatt des "
                                                  "Mausklicks auf Berechnen")
                                << 14 << false;
        QTest::newRow("reduced or not")
            << 1030
            << QStringLiteral("- Werte können gekürzt oder ungekürzt eingegeben werden "
                              "(Ausnahme: Trainingsoption Kürzen)")
            << 14 << false;
        QTest::newRow("whole numbers")
            << 1031
            << QStringLiteral("- Ergibt sich als Ergebnis eine ganze Zahl, so ist die Eingabe "
                              "der 1 im Nenner nicht notwendig (außer beim Kehrbruch)")
            << 14 << false;
        QTest::newRow("F1, F2 and the worksheet")
            << 1032
            << QStringLiteral("- In einer Übung zeigt F1 die Rechenregel zur Aufgabe, F2 das Bild "
                              "zur Aufgabe; im Hauptmenü druckt Strg+P ein Arbeitsblatt")
            << 14 << false;
    }
    void showsTheHeadingAndFiveHintsInFull() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(int, zellenhoehe);
        QFETCH(bool, rot);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        // The block runs while the hints are open. A failed check inside it returns from the block
        // alone, not from the test function.
        QVERIFY(testhilfen::Oeffnen<CHinweis>(menue, 1064, [&](CHinweis& hinweis) {
            QCOMPARE(hinweis.Text(feld), text);
            QWidget* widget = hinweis.Control(feld);
            const QFont font = widget->font();
            // QFontInfo gives the font really used, so both sides resolve to the same substitute
            // where Arial is not installed.
            QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont("Arial")).family());
            QCOMPARE(font.weight(), QFont::Weight(670));
            const int hoehe = QFontMetrics(font).height();
            QVERIFY2(hoehe <= zellenhoehe && hoehe >= zellenhoehe - 2,
                     qPrintable(QString::number(hoehe)));

            const QImage bild = widget->grab().toImage();
            // The last ink column must lie below width - 4, as checked further down, so this top
            // right pixel shows bare background.
            QCOMPARE(bild.pixelColor(bild.width() - 1, 0), QColor(255, 255, 255));
            if (rot) {
                QVERIFY(testhilfen::Pixel(bild, QColor(215, 56, 53)) > 100);
            } else {
                // Smoothed letters have grey edges, so the darkest pixel is judged and not just
                // any pixel of the text.
                QVERIFY(testhilfen::IstSchwarz(testhilfen::Dunkelstes(bild)));
            }
            // the line ends inside its field: nothing is cut at the right
            const auto [erste, letzte] = testhilfen::Tintenspalten(bild);
            // The first column must be a real one, 0 or more, before the last is worth comparing.
            QVERIFY(erste >= 0);
            QVERIFY2(letzte < bild.width() - 4,
                     qPrintable(QStringLiteral("%1 of %2").arg(letzte).arg(bild.width())));
            // The picture shows only what was drawn; the advance measures the whole string,
            // including a part that the field would cut off.
            QVERIFY(QFontMetrics(font).horizontalAdvance(text) < widget->width() - 4);
            // Ends the modal dialog so that control can come back to the menu and to Oeffnen.
            QTest::keyClick(&hinweis, Qt::Key_Escape);
        }));
    }

    // A translated line is shown at the size of the German one, whole: the
    // dialog's size is fixed, and a line shown smaller would be hard to read.
    void everyLanguageFitsItsLinesAtTheirSize() {
        for (const QString& sprache : translation::AvailableLanguages()) {
            // Comes before the dialog is built, so that its texts are made in this language.
            QVERIFY(translation::UseLanguage(sprache));
            CHinweis hinweis;
            testsupport::Zeigen(hinweis);
            for (const int feld : {1024, 1028, 1029, 1030, 1031, 1032}) {
                const QWidget* widget = hinweis.Control(feld);
                const QString text = hinweis.Text(feld);
                QVERIFY2(!text.isEmpty(), qPrintable(sprache));
                const int zellenhoehe = feld == CHinweis::ueberschrift ? 22 : 14;
                // Measured in the font the widget really has, so a line made to fit by shrinking
                // fails: a hint of height 11 is below the 12 allowed.
                const int hoehe = QFontMetrics(widget->font()).height();
                QVERIFY2(hoehe <= zellenhoehe && hoehe >= zellenhoehe - 2,
                         qPrintable(QStringLiteral("%1 %2: %3").arg(sprache, text).arg(hoehe)));
                QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(text) < widget->width() - 4,
                         qPrintable(QStringLiteral("%1: %2").arg(sprache, text)));
            }
            hinweis.close();
        }
    }

    void leavingReturnsToTheMainMenu_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Zurück zum Hauptmenü") << Weg::Knopf;
        QTest::newRow("Return") << Weg::Return;
        QTest::newRow("Escape") << Weg::Escape;
        QTest::newRow("close box") << Weg::Schliessfeld;
    }
    void leavingReturnsToTheMainMenu() {
        QFETCH(Weg, weg);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        QVERIFY(testhilfen::Oeffnen<CHinweis>(menue, 1064, [weg](CHinweis& hinweis) {
            // nothing else takes the focus: the hints are no tab stops
            QCOMPARE(hinweis.focusWidget(), hinweis.Control(platform::idCancel));
            // A threshold and not an exact number, since the count of navy pixels depends on how
            // the letters are smoothed.
            QVERIFY(testhilfen::NavyPixel(hinweis.Control(platform::idCancel)->grab().toImage()) >
                    20);
            testhilfen::Verlassen(hinweis, weg);
            QVERIFY(!hinweis.isVisible());
        }));
        QVERIFY(menue.isVisible());
        // A modal window left behind would block the menu even though it is visible.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QUORIMO_TEST(HinweisTest);

} // namespace

#include "hinweis_dialog_test.moc"
