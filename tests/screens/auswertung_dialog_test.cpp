// The overall evaluation: the 24 counters in their fields, the header, the
// reset, and the hand-over to and from the main menu.
#include "screens/auswertung_dialog.h"

#include "dialogs/uebung_dialog.h"
#include "engine/sitzung.h"
#include "hilfen.h"

#include "../support/qt_test_main.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

using quorimo::CAuswertung;
using quorimo::CHauptmenue;
using quorimo::Ergebnisse;
using quorimo::Punktestand;
using quorimo::Uebungsart;
using testhilfen::Weg;

// Group box, its counters (kind index, -1 for the totals) and its fields
// richtig, falsch, gesamt, as the dialog's layout gives them.
struct Gruppe {
    const char* name;
    // Stand casts this to Uebungsart, so it has to match the enum's values; any negative value
    // selects the totals.
    int art;
    std::array<int, 3> felder;
};

// The order matters: tests reach reducing as gruppen[0], the totals as gruppen[7] and the
// remaining kinds as 1 to 6. The ids follow a pattern: group i has richtig at 1028 + i, falsch at
// 1042 + 2i and gesamt at 1043 + 2i, so group 2 has 1030, 1046 and 1047.
constexpr std::array<Gruppe, 8> gruppen{{
    {"Kürzen", 0, {1028, 1042, 1043}},
    {"Erweitern", 1, {1029, 1044, 1045}},
    {"Kehrbruch", 2, {1030, 1046, 1047}},
    {"Grundrechenarten / gleiche Nenner", 3, {1031, 1048, 1049}},
    {"Grundrechenarten / verschiedene Nenner", 4, {1032, 1050, 1051}},
    {"Bruchteilrechnung", 5, {1033, 1052, 1053}},
    {"Textaufgaben", 6, {1034, 1054, 1055}},
    {"GESAMTAUSWERTUNG", -1, {1035, 1056, 1057}},
}};

// Different counters for every kind, with gesamt = richtig + falsch: kind i has
// i+1 right and 10(i+1) wrong, so that no two of the 24 values are equal.
Ergebnisse Verschieden() {
    Ergebnisse e;
    for (const Uebungsart art : quorimo::alleUebungsarten) {
        // The + 1 keeps the first kind from being all zeros, which would look like a field that
        // was never filled. Kind 2 gets 3, 30 and 33; over the seven kinds the totals come to 28,
        // 280 and 308.
        const double n = static_cast<int>(art) + 1;
        e[art] = {n, 10 * n, 11 * n};
    }
    return e;
}

// The expected totals come from Summe itself, so a test using this checks that the dialog shows
// that sum in the right fields, not how the sum is formed.
Punktestand Stand(const Ergebnisse& e, int art) {
    return art < 0 ? e.Summe() : e[static_cast<Uebungsart>(art)];
}

// Same order as felder and as Erwartet, so that the two arrays can be compared directly.
std::array<QString, 3> Texte(const CAuswertung& dialog, const Gruppe& g) {
    return {dialog.Text(g.felder[0]), dialog.Text(g.felder[1]), dialog.Text(g.felder[2])};
}

// QString::number writes a double with six significant digits by default, which is exact for the
// small counts used here. From a million on it turns to exponent form, so the test of large counts
// brings its expected texts along in its rows.
std::array<QString, 3> Erwartet(const Punktestand& p) {
    return {QString::number(p.richtig), QString::number(p.falsch), QString::number(p.gesamt)};
}

// Some tests give a CAuswertung its values directly; the others start the main menu with
// MenueStarten, open the dialog from it with Oeffnen and look inside the block passed along. What
// the dialog hands back is read from the menu's session after Oeffnen has returned. The group
// table ties the field ids to the counters for all of them.
class AuswertungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void everyGroupShowsItsOwnCounters_data() {
        QTest::addColumn<int>("gruppe");
        for (int i = 0; i < int(gruppen.size()); ++i) {
            // The row carries only the index into gruppen; the group's name labels the row in the
            // test output.
            QTest::newRow(gruppen[i].name) << i;
        }
    }
    void everyGroupShowsItsOwnCounters() {
        QFETCH(int, gruppe);
        const Gruppe& g = gruppen[static_cast<std::size_t>(gruppe)];
        CAuswertung dialog;
        dialog.ergebnisse = Verschieden();
        dialog.show();
        // As all values differ, a swapped field shows up at once: field 1046, falsch of kind 2,
        // has to read 30 and nothing else.
        QCOMPARE(Texte(dialog, g), Erwartet(Stand(dialog.ergebnisse, g.art)));
    }

    void showsZeroEverywhereRightAfterTheStart() {
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        // 1032 is a button of the main menu here. Inside CAuswertung the same number is the
        // richtig field of group 4; ids count only within their own dialog.
        QVERIFY(testhilfen::Oeffnen<CAuswertung>(menue, 1032, [](CAuswertung& dialog) {
            for (const Gruppe& g : gruppen) {
                for (const int feld : g.felder) {
                    QCOMPARE(dialog.Text(feld), QStringLiteral("0"));
                }
            }
            // The block has to close the dialog itself, since Oeffnen goes on only when the click
            // that opened it returns.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    }

    void workedExampleShowsInReducingAndInTheTotals() {
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        // right, wrong, right in reducing fractions, typed as a pupil types
        QVERIFY(testhilfen::Oeffnen<quorimo::CUebung>(menue, 1007, [](quorimo::CUebung& uebung) {
            // Three answers, two of them right, give the 2, 1 and 3 expected below.
            for (const bool richtig : {true, false, true}) {
                // The model answer is asked for anew in each round, so that it belongs to the task
                // shown at that moment.
                for (const quorimo::Feldtext& t : uebung.Musterantwort()) {
                    auto* feld = qobject_cast<QLineEdit*>(uebung.Control(t.feld));
                    QVERIFY(feld);
                    // keyClicks adds to what the field holds, so anything left in it would spoil
                    // the answer.
                    feld->clear();
                    // a wrong answer: the right numerator with a 9 behind it
                    QTest::keyClicks(feld, QString::fromStdString(t.text) +
                                               (richtig ? QString() : QStringLiteral("9")));
                }
                QTest::mouseClick(uebung.Control(quorimo::uebung::berechnen), Qt::LeftButton);
            }
            QTest::keyClick(&uebung, Qt::Key_Escape);
        }));

        QVERIFY(testhilfen::Oeffnen<CAuswertung>(menue, 1032, [](CAuswertung& dialog) {
            const std::array<QString, 3> zweiEinsDrei{QStringLiteral("2"), QStringLiteral("1"),
                                                      QStringLiteral("3")};
            QCOMPARE(Texte(dialog, gruppen[0]), zweiEinsDrei);
            // Only reducing was practised, so the totals have to equal that one group while the
            // six other kinds stay at 0.
            QCOMPARE(Texte(dialog, gruppen[7]), zweiEinsDrei);
            const std::array<QString, 3> null{QStringLiteral("0"), QStringLiteral("0"),
                                              QStringLiteral("0")};
            for (int i = 1; i < 7; ++i) {
                QCOMPARE(Texte(dialog, gruppen[static_cast<std::size_t>(i)]), null);
            }
            QTest::mouseClick(dialog.Control(platform::idCancel), Qt::LeftButton);
        }));
    }

    void closingHandsAllCountersBack_data() {
        // A column of type Weg works because hilfen.h declares the enum as a Qt metatype.
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<bool>("zuruecksetzen");
        const std::array<std::pair<const char*, Weg>, 4> wege{{{"button 2", Weg::Knopf},
                                                               {"Return", Weg::Return},
                                                               {"Escape", Weg::Escape},
                                                               {"close box", Weg::Schliessfeld}}};
        // Four ways out, each with and without a reset, give eight rows.
        for (const auto& [name, weg] : wege) {
            QTest::addRow("%s, unchanged", name) << weg << false;
            QTest::addRow("reset, %s", name) << weg << true;
        }
    }
    void closingHandsAllCountersBack() {
        QFETCH(Weg, weg);
        QFETCH(bool, zuruecksetzen);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Cem")));
        // The counters go straight into the menu's session before the dialog opens, which saves
        // answering tasks in every exercise.
        menue.SitzungBearbeiten().ergebnisse = Verschieden();

        QVERIFY(testhilfen::Oeffnen<CAuswertung>(
            menue, 1032, [weg, zuruecksetzen](CAuswertung& dialog) {
                if (zuruecksetzen) {
                    QTest::mouseClick(dialog.Control(CAuswertung::ruecksetzen), Qt::LeftButton);
                    // all 24 at once, without a question, and the dialog stays
                    QVERIFY(dialog.isVisible());
                    // A question box would be the active modal widget in place of the dialog.
                    QCOMPARE(QApplication::activeModalWidget(), &dialog);
                    for (const Gruppe& g : gruppen) {
                        for (const int feld : g.felder) {
                            QCOMPARE(dialog.Text(feld), QStringLiteral("0"));
                        }
                    }
                    // the reset button takes no keyboard focus of its own, so
                    // Return still presses "Zurück zum Hauptmenü"
                    dialog.Control(platform::idCancel)->setFocus();
                }
                // For Return the key goes to the focused widget, for Knopf the click goes to
                // idCancel by default; Escape and the close box need neither.
                testhilfen::Verlassen(dialog, weg);
                QVERIFY(!dialog.isVisible());
            }));

        // Read only after the dialog has closed, so the values seen are those the menu got back.
        const quorimo::Sitzung& sitzung = menue.AktuelleSitzung();
        if (zuruecksetzen) {
            // what each exercise is handed next time it opens
            for (const Uebungsart art : quorimo::alleUebungsarten) {
                QCOMPARE(sitzung.ergebnisse[art], Punktestand{});
            }
            QCOMPARE(sitzung.ergebnisse.Summe(), Punktestand{});
        } else {
            // Leaving without a reset must not change a single counter, whichever way was taken.
            QVERIFY(sitzung.ergebnisse == Verschieden());
        }
        // The hand-over of the counters must leave the pupil's name in the session as it was.
        QCOMPARE(sitzung.Spielername, std::string("Cem"));
    }

    void headerGreetsThePupilByName_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("kopfzeile");
        QTest::newRow("typed name")
            << QStringLiteral("Ada") << QStringLiteral("Hier sind Deine Ergebnisse, Ada!");
        // The null string makes MenueStarten leave the start dialog with Escape, so the greeting
        // falls back to DefaultUser.
        QTest::newRow("no name") << QString()
                                 << QStringLiteral("Hier sind Deine Ergebnisse, DefaultUser!");
        // A name used as part of a format string would have its percent signs interpreted; here
        // they have to come out unchanged.
        QTest::newRow("format signs are text")
            << QStringLiteral("%s %n 100%")
            << QStringLiteral("Hier sind Deine Ergebnisse, %s %n 100%!");
        QTest::newRow("umlauts") << QStringLiteral("Jürgen Öz")
                                 << QStringLiteral("Hier sind Deine Ergebnisse, Jürgen Öz!");
    }
    void headerGreetsThePupilByName() {
        QFETCH(QString, eingabe);
        QFETCH(QString, kopfzeile);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, eingabe));
        QVERIFY(testhilfen::Oeffnen<CAuswertung>(menue, 1032, [&kopfzeile](CAuswertung& dialog) {
            QCOMPARE(dialog.Text(CAuswertung::kopfzeile), kopfzeile);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    }

    void headerIsRedArialAndButtonsNavyOnWhite() {
        CAuswertung dialog;
        dialog.Spielername = "Ada";
        dialog.show();
        QWidget* kopf = dialog.Control(CAuswertung::kopfzeile);
        // QFontInfo tells the font really used. Comparing it with what Arial resolves to on the
        // same machine keeps the test valid where Arial is replaced by a substitute.
        QCOMPARE(QFontInfo(kopf->font()).family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(kopf->font().weight(), QFont::Weight(670));
        const int hoehe = QFontMetrics(kopf->font()).height();
        // A span of 24 to 26 pixels instead of one value, as the height depends on the font found.
        QVERIFY2(hoehe <= 26 && hoehe >= 24, qPrintable(QString::number(hoehe)));

        const QImage bild = dialog.grab().toImage();
        // A pixel near the corner stands for the dialog's background.
        QCOMPARE(bild.pixelColor(2, 2), QColor(255, 255, 255));
        QVERIFY(testhilfen::Pixel(kopf->grab().toImage(), QColor(215, 56, 53)) > 100);
        for (const int knopf : {platform::idCancel, CAuswertung::ruecksetzen}) {
            QVERIFY2(testhilfen::NavyPixel(dialog.Control(knopf)->grab().toImage()) > 20,
                     qPrintable(QString::number(knopf)));
        }
        const QImage wert = dialog.Control(1028)->grab().toImage();
        // The darkest pixel has to be a dark neutral grey, so coloured digits would fail, and so
        // would an empty field, whose darkest pixel is white.
        QVERIFY(testhilfen::IstSchwarz(testhilfen::Dunkelstes(wert)));
        QCOMPARE(wert.pixelColor(0, 0), QColor(255, 255, 255));
    }

    // Counts are whole numbers held as doubles; no count is ever cut or rounded
    // away, however many answers a run collects.
    void largeCountsAreShownInFull_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("four digits") << 9999.0 << QStringLiteral("9999");
        QTest::newRow("five digits") << 12345.0 << QStringLiteral("12345");
        QTest::newRow("seven digits") << 8888888.0 << QStringLiteral("8888888");
        // 4444444444 is beyond 4294967295, the largest unsigned 32-bit number, so a conversion to
        // a 32-bit integer on the way to the field would show here.
        QTest::newRow("ten digits") << 4444444444.0 << QStringLiteral("4444444444");
    }
    void largeCountsAreShownInFull() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Dana")));
        // First every kind at `wert`, then one kind alone, so that the totals
        // show `wert` too.
        for (const bool summen : {false, true}) {
            Ergebnisse& e = menue.SitzungBearbeiten().ergebnisse;
            for (const Uebungsart art : quorimo::alleUebungsarten) {
                // The && binds before the ?:, so the first pass gives every kind wert and the
                // second gives it to reducing alone. All three counters are equal, so that one
                // expected text serves every field.
                e[art] = summen && art != Uebungsart::Kuerzen ? Punktestand{}
                                                              : Punktestand{wert, wert, wert};
            }
            QVERIFY(testhilfen::Oeffnen<CAuswertung>(menue, 1032, [&](CAuswertung& dialog) {
                for (const Gruppe& g : gruppen) {
                    // The first pass looks only at the seven kinds, because the totals are then
                    // seven times as large, 69993 for 9999; the second pass looks only at the
                    // totals.
                    if ((g.art < 0) != summen) {
                        continue;
                    }
                    for (const int feld : g.felder) {
                        QCOMPARE(dialog.Text(feld), text);
                        // the whole text is drawn: its ink is as wide as the text
                        // and stops short of the field's edges
                        QWidget* widget = dialog.Control(feld);
                        const QImage bild = widget->grab().toImage();
                        const auto [erste, letzte] = testhilfen::Tintenspalten(bild);
                        const int breite =
                            QFontMetrics(widget->font()).tightBoundingRect(text).width();
                        // Ink in the first or last column would mean digits cut at the edge. A
                        // field without ink fails too, since Tintenspalten then gives -1 for
                        // erste.
                        QVERIFY2(erste > 0 && letzte < bild.width() - 1,
                                 qPrintable(QStringLiteral("%1: %2..%3 of %4")
                                                .arg(feld)
                                                .arg(erste)
                                                .arg(letzte)
                                                .arg(bild.width())));
                        // Both end columns count, hence the + 1: ink from column 5 to 24 is 20
                        // wide and passes for a text up to 22 wide. The 2 pixels allow for edges
                        // too faint to count as ink.
                        QVERIFY2(letzte - erste + 1 >= breite - 2,
                                 qPrintable(QStringLiteral("%1: ink %2, text %3")
                                                .arg(feld)
                                                .arg(letzte - erste + 1)
                                                .arg(breite)));
                    }
                }
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }));
        }
        // After the second pass only reducing holds wert, so the sum is wert once. The outer
        // parentheses keep the commas in the braces from being read as separators of the macro's
        // arguments.
        QCOMPARE(menue.AktuelleSitzung().ergebnisse.Summe(), (Punktestand{wert, wert, wert}));
    }
};

QUORIMO_TEST(AuswertungTest);

} // namespace

#include "auswertung_dialog_test.moc"
