// The seven exercise dialogs, driven as a pupil drives them: type, Tab, Return.
// Every dialog draws from a seeded generator, so the task on screen is known,
// and what it must show is computed with the task logic.
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "engine/zahlen.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

#include "../support/first_paint.h"
#include "../support/qt_test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace quorimo;

// What one exercise differs in, as far as the tests need it.
struct Art {
    const char* name;
    std::function<std::unique_ptr<CUebung>(Zufallsgenerator&)> neu;
    // The logic's verdict on the task on screen when the answer fields are empty.
    std::function<Pruefung(CUebung&)> leereAntwort;
    // The texts of the task on screen.
    std::function<Feldtexte(CUebung&)> aufgabentexte;
    std::vector<int> loesungsbruchstriche;
    std::array<int, 3> auswertung{1025, 1026, 1027};
    QString falsch = QStringLiteral("Falsch:");
};

template <typename D> D& Als(CUebung& d) {
    return *qobject_cast<D*>(&d);
}

template <typename D> std::unique_ptr<CUebung> Neu(Zufallsgenerator& g) {
    return std::make_unique<D>(g);
}

const std::vector<Art>& Arten() {
    static const std::vector<Art> arten{
        {"Kuerzen",
         Neu<CKuerzen>,
         [](CUebung& d) { return kuerzen::AntwortPruefen(Als<CKuerzen>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return kuerzen::Aufgabentexte(Als<CKuerzen>(d).aufgabe); },
         {1022, 1023}},
        {"Erweitern",
         Neu<CErweitern>,
         [](CUebung& d) { return erweitern::AntwortPruefen(Als<CErweitern>(d).aufgabe, 0); },
         [](CUebung& d) { return erweitern::Aufgabentexte(Als<CErweitern>(d).aufgabe); },
         {1022, 1023}},
        {"Kehrbruch",
         Neu<CKehrbruch>,
         [](CUebung& d) { return kehrbruch::AntwortPruefen(Als<CKehrbruch>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return kehrbruch::Aufgabentexte(Als<CKehrbruch>(d).aufgabe); },
         {1022, 1023, 1033}},
        {"Grund1",
         Neu<CGrund1>,
         [](CUebung& d) { return grund1::AntwortPruefen(Als<CGrund1>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return grund1::Aufgabentexte(Als<CGrund1>(d).aufgabe); },
         {1022, 1023, 1033, 1038}},
        {"Grund2",
         Neu<CGrund2>,
         [](CUebung& d) { return grund2::AntwortPruefen(Als<CGrund2>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return grund2::Aufgabentexte(Als<CGrund2>(d).aufgabe); },
         {1022, 1023, 1033, 1038}},
        {"Bruchteil",
         Neu<CBruchteil>,
         [](CUebung& d) { return bruchteil::AntwortPruefen(Als<CBruchteil>(d).aufgabe, 0); },
         [](CUebung& d) { return bruchteil::Aufgabentexte(Als<CBruchteil>(d).aufgabe); },
         {1022}},
        {"Textaufgaben",
         Neu<CTextaufgaben>,
         [](CUebung& d) {
             return textaufgaben::AntwortPruefen(Als<CTextaufgaben>(d).aufgabe, 0, 0);
         },
         [](CUebung& d) { return textaufgaben::Aufgabentexte(Als<CTextaufgaben>(d).aufgabe); },
         {1022, 1023},
         {1030, 1031, 1032},
         QStringLiteral("Falsch, richtig ist:")},
    };
    return arten;
}

void JedeArt() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Arten().size()); ++i) {
        QTest::newRow(Arten()[i].name) << i;
    }
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Opens a dialog on a generator seeded so that an empty answer is wrong for its
// first task (a zero result would accept it).
std::unique_ptr<CUebung> Oeffnen(const Art& art, Zufallsgenerator& generator) {
    for (std::uint32_t saat = 1;; ++saat) {
        generator.Saeen(saat);
        Zufallsgenerator probe(saat);
        auto versuch = art.neu(probe);
        versuch->Spielername = "Ada";
        versuch->show();
        if (!art.leereAntwort(*versuch).richtig) {
            break;
        }
    }
    auto dialog = art.neu(generator);
    dialog->Spielername = "Ada";
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get())) {
        qWarning("dialog not active");
    }
    return dialog;
}

// Types the answer field by field, as a pupil would, and presses Return.
void Antworten(CUebung& dialog, const Feldtexte& antwort) {
    for (const Feldtext& t : antwort) {
        QWidget* feld = dialog.Control(t.feld);
        feld->setFocus();
        QTest::keyClicks(feld, Q(t.text));
    }
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
}

int Pixel(const QImage& bild, const QColor& farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += bild.pixelColor(x, y) == farbe;
        }
    }
    return anzahl;
}

// The face as the window first shows it after a check, painted once since
// `gemalt` began to count, compared with its SVG drawn over the ground it covers.
void ZeigtGesichtZuerst(CUebung& dialog, int bild, const testsupport::PaintCounter& gemalt) {
    auto* gesicht = dialog.findChild<platform::PictureView*>(QStringLiteral("picture%1").arg(bild));
    QVERIFY(gesicht);
    QCOMPARE(gesicht->pos(), dialog.Gesichtsposition());
    QTRY_VERIFY(gemalt.Of(gesicht) > 0);
    QCOMPARE(gemalt.Of(gesicht), 1);
    const QImage gezeigt = testsupport::OnScreen(*gesicht);
    QCOMPARE(gezeigt, testsupport::AsDrawn(bild, *gesicht, gezeigt.format()));
}

// The face painted again (grab() paints), compared inside its round edge with
// the picture itself.
bool ZeigtGesicht(CUebung& dialog, int bild) {
    const QRect innen(dialog.Gesichtsposition() + QPoint(12, 12), QSize(41, 42));
    const QImage gezeigt = dialog.grab(innen).toImage();
    const QImage erwartet = platform::PicturePixmap(bild, 1)
                                .toImage()
                                .copy(12, 12, 41, 42)
                                .convertToFormat(gezeigt.format());
    return gezeigt == erwartet;
}

// Another window comes over the dialog and goes again.
bool VerdecktUndWiederAufgedeckt(QWidget& dialog) {
    QWidget decke;
    decke.setGeometry(dialog.geometry());
    decke.show();
    if (!QTest::qWaitForWindowActive(&decke)) {
        return false;
    }
    decke.close();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

class UebungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void opensWithNameScoreAndTask_data() { JedeArt(); }
    void opensWithNameScoreAndTask() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        QVERIFY(dialog->Text(CUebung::kopfzeile).startsWith(QStringLiteral("Ada, ")));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("0 Prozent richtig"));
        for (const Feldtext& t : art.aufgabentexte(*dialog)) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
        for (const int bild : art.loesungsbruchstriche) {
            QVERIFY(!dialog->IsShown(bild));
        }
        QCOMPARE(dialog->Text(CUebung::ergebniszeile), QString());
        QCOMPARE(QApplication::focusWidget(), dialog->Control(dialog->Musterantwort()[0].feld));
    }

    void rightAnswer_data() { JedeArt(); }
    void rightAnswer() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        // a wrong answer first, so that a solution is there to be emptied
        Antworten(*dialog, {});
        if (auto* text = qobject_cast<CTextaufgaben*>(dialog.get())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Nächste Aufgabe"
            QVERIFY(!text->LoesungGezeigt());
        }
        const testsupport::PaintCounter gemalt;
        Antworten(*dialog, dialog->Musterantwort());

        QCOMPARE(dialog->punkte, (Punktestand{1, 1, 2}));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("50 Prozent richtig"));
        QCOMPARE(dialog->Text(CUebung::ergebniszeile), QStringLiteral("Richtig!"));
        const QImage zeile = dialog->Control(CUebung::ergebniszeile)->grab().toImage();
        QVERIFY(Pixel(zeile, platform::verdictRight) > 20);
        QCOMPARE(Pixel(zeile, platform::verdictWrong), 0);
        ZeigtGesichtZuerst(*dialog, CUebung::laechelndesGesicht, gemalt);
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const Feldtext& t : art.leereAntwort(*dialog).loesung) {
            QCOMPARE(dialog->Text(t.feld), QString());
        }
        for (const int bild : art.loesungsbruchstriche) {
            QVERIFY(!dialog->IsShown(bild));
        }
        // the next task is on screen, the answer fields empty, the focus in the answer
        for (const Feldtext& t : art.aufgabentexte(*dialog)) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
        QCOMPARE(QApplication::focusWidget(), dialog->Control(dialog->Musterantwort()[0].feld));
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString());
    }

    void wrongAnswer_data() { JedeArt(); }
    void wrongAnswer() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        const Pruefung erwartet = art.leereAntwort(*dialog);
        QVERIFY(!erwartet.richtig);
        const Feldtexte aufgabeVorher = art.aufgabentexte(*dialog);
        const testsupport::PaintCounter gemalt;
        Antworten(*dialog, {});

        QCOMPARE(dialog->punkte, (Punktestand{0, 1, 1}));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("0 Prozent richtig"));
        QCOMPARE(dialog->Text(CUebung::ergebniszeile), art.falsch);
        const QImage zeile = dialog->Control(CUebung::ergebniszeile)->grab().toImage();
        QVERIFY(Pixel(zeile, platform::verdictWrong) > 20);
        QCOMPARE(Pixel(zeile, platform::verdictRight), 0);
        ZeigtGesichtZuerst(*dialog, CUebung::traurigesGesicht, gemalt);
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const Feldtext& t : erwartet.loesung) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
        for (const int bild : art.loesungsbruchstriche) {
            QVERIFY(dialog->IsShown(bild));
        }
        auto* text = qobject_cast<CTextaufgaben*>(dialog.get());
        if (text) {
            // the task stays beside its solution
            QCOMPARE(art.aufgabentexte(*dialog), aufgabeVorher);
            QCOMPARE(QApplication::focusWidget(), dialog->Control(CTextaufgaben::naechsteAufgabe));
        } else {
            for (const Feldtext& t : art.aufgabentexte(*dialog)) {
                QCOMPARE(dialog->Text(t.feld), Q(t.text));
            }
            QCOMPARE(QApplication::focusWidget(), dialog->Control(dialog->Musterantwort()[0].feld));
        }
    }

    void twoWrongAnswersShowTheSecondSolution_data() { JedeArt(); }
    void twoWrongAnswersShowTheSecondSolution() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        Antworten(*dialog, {});
        if (qobject_cast<CTextaufgaben*>(dialog.get())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // the second task answered with 1/1 or 1: wrong for nearly every task
        const Pruefung erwartet = art.leereAntwort(*dialog);
        Feldtexte eins;
        for (const Feldtext& t : dialog->Musterantwort()) {
            eins.push_back({t.feld, "1"});
        }
        const Feldtexte muster = dialog->Musterantwort();
        if (std::all_of(muster.begin(), muster.end(),
                        [](const Feldtext& t) { return t.text == "1"; })) {
            QSKIP("the second task's answer is 1");
        }
        Antworten(*dialog, eins);
        QCOMPARE(dialog->punkte.falsch, 2.0);
        QCOMPARE(dialog->Text(CUebung::ergebniszeile), art.falsch);
        for (const Feldtext& t : erwartet.loesung) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
    }

    void countersContinueAndEveryCheckCountsOnce() {
        Zufallsgenerator g(5);
        CKuerzen dialog(g);
        dialog.punkte = {3, 4, 7};
        dialog.show();
        QCOMPARE(dialog.Text(1027), QStringLiteral("43 Prozent richtig"));
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Antworten(dialog, dialog.Musterantwort());
        // 4 of 8, then the click on "Berechnen" is the same check as Return
        QCOMPARE(dialog.punkte, (Punktestand{4, 4, 8}));
        QCOMPARE(dialog.Text(1027), QStringLiteral("50 Prozent richtig"));
        QTest::mouseClick(dialog.Control(CUebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.punkte, (Punktestand{4, 5, 9}));
        QCOMPARE(dialog.Text(1027), QStringLiteral("44 Prozent richtig"));
    }

    void percentageRoundsHalvesUp_data() {
        QTest::addColumn<double>("richtig");
        QTest::addColumn<double>("gesamt");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 of 8") << 1.0 << 8.0 << QStringLiteral("13 Prozent richtig");
        QTest::newRow("3 of 8") << 3.0 << 8.0 << QStringLiteral("38 Prozent richtig");
        QTest::newRow("1 of 3") << 1.0 << 3.0 << QStringLiteral("33 Prozent richtig");
        QTest::newRow("2 of 3") << 2.0 << 3.0 << QStringLiteral("67 Prozent richtig");
        QTest::newRow("none") << 0.0 << 0.0 << QStringLiteral("0 Prozent richtig");
    }
    void percentageRoundsHalvesUp() {
        QFETCH(double, richtig);
        QFETCH(double, gesamt);
        QFETCH(QString, text);
        CBruchteil dialog;
        dialog.punkte = {richtig, gesamt - richtig, gesamt};
        dialog.show();
        QCOMPARE(dialog.Text(1027), text);
    }

    void fontsSitOnTheirControls() {
        Zufallsgenerator g(5);
        CGrund1 dialog(g);
        dialog.show();
        const auto hoehe = [&dialog](int feld) {
            return QFontMetrics(dialog.Control(feld)->font()).height();
        };
        for (const int feld : {1009, 1010, 1028, 1029, 1011, 1030, 1016, 1017, 1034}) {
            QVERIFY2(hoehe(feld) <= 26 && hoehe(feld) >= 24, qPrintable(QString::number(feld)));
            QCOMPARE(dialog.Control(feld)->font().weight(), QFont::Weight(670));
        }
        for (const int feld : {1013, 1019, 1020, 1031, 1032, 1021, 1014, 1035, 1039}) {
            QVERIFY2(hoehe(feld) <= 16 && hoehe(feld) >= 14, qPrintable(QString::number(feld)));
        }
        // the header and the score panel keep the dialog's font
        for (const int feld : {1024, 1025, 1026, 1027}) {
            QCOMPARE(dialog.Control(feld)->font(), platform::TemplateFont());
        }
    }

    void erweiternSwitchesWhichFieldIsTyped() {
        // both modes, from the tasks of one seed
        Zufallsgenerator g(1);
        CErweitern dialog(g);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        std::set<int> gesehen;
        for (int i = 0; i < 12 && gesehen.size() < 2; ++i) {
            const erweitern::Aufgabe a = dialog.aufgabe;
            const int antwort = erweitern::Antwortfeld(a);
            const int gegeben = erweitern::GegebenesFeld(a);
            gesehen.insert(a.modus == 1 ? 1 : 2);
            auto* antwortFeld = qobject_cast<QLineEdit*>(dialog.Control(antwort));
            auto* gegebenesFeld = qobject_cast<QLineEdit*>(dialog.Control(gegeben));
            QVERIFY(!antwortFeld->isReadOnly());
            QVERIFY(gegebenesFeld->isReadOnly());
            QCOMPARE(QApplication::focusWidget(), antwortFeld);
            QCOMPARE(gegebenesFeld->text(),
                     QString::number(a.modus == 1 ? a.ergebnisNenner : a.ergebnisZaehler));
            // the given half cannot be typed over
            QTest::keyClicks(gegebenesFeld, QStringLiteral("5"));
            QCOMPARE(gegebenesFeld->text(),
                     QString::number(a.modus == 1 ? a.ergebnisNenner : a.ergebnisZaehler));
            Antworten(dialog, erweitern::Musterantwort(a));
            QCOMPARE(dialog.Text(CUebung::ergebniszeile), QStringLiteral("Richtig!"));
        }
        QCOMPARE(gesehen, (std::set<int>{1, 2}));
    }

    void erweiternWrongAnswerShowsTheFactor() {
        Zufallsgenerator g(1);
        CErweitern dialog(g);
        dialog.show();
        const erweitern::Aufgabe a = dialog.aufgabe;
        Antworten(dialog, {{erweitern::Antwortfeld(a), "1"}});
        QCOMPARE(dialog.Text(1012), QStringLiteral("Faktor: %1").arg(a.faktor));
        QCOMPARE(dialog.Text(1014), QString::number(a.ergebnisZaehler));
        QCOMPARE(dialog.Text(1015), QString::number(a.ergebnisNenner));
    }

    void kehrbruchShowsItsArrowAndNeedsADenominator() {
        Zufallsgenerator g(3);
        CKehrbruch dialog(g);
        dialog.show();
        QCOMPARE(dialog.Text(1011), QStringLiteral("=>"));
        // the reciprocal's numerator alone, the denominator left empty: wrong
        const Feldtexte muster = dialog.Musterantwort();
        Antworten(dialog, {muster[0]});
        QCOMPARE(dialog.Text(CUebung::ergebniszeile), QStringLiteral("Falsch:"));
        QCOMPARE(dialog.Text(1021), QStringLiteral("=>"));
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
    }

    void grund1AcceptsTwoEmptyFieldsForAZeroResult() {
        // a subtraction of equal numerators has the result 0
        for (std::uint32_t saat = 1; saat < 5000; ++saat) {
            Zufallsgenerator probe(saat);
            const grund1::Aufgabe a = grund1::NeueAufgabe(probe);
            if (a.rechenart != grundrechenarten::minus || a.zaehler1 != a.zaehler2) {
                continue;
            }
            Zufallsgenerator g(saat);
            CGrund1 dialog(g);
            dialog.show();
            QCOMPARE(dialog.Text(1030), QStringLiteral("-"));
            Antworten(dialog, {});
            QCOMPARE(dialog.Text(CUebung::ergebniszeile), QStringLiteral("Richtig!"));
            QCOMPARE(dialog.punkte, (Punktestand{1, 0, 1}));
            return;
        }
        QFAIL("no seed gives a zero result");
    }

    void textaufgabenLocksUntilNaechsteAufgabe() {
        Zufallsgenerator g(2);
        CTextaufgaben dialog(g);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.Text(1025), QStringLiteral("Gegeben sind die beiden folgenden Brüche:"));
        // the whole line, also in the solution font, which would cut its end
        const QWidget* einleitung = dialog.Control(1025);
        QVERIFY(QFontMetrics(einleitung->font()).horizontalAdvance(dialog.Text(1025)) <=
                einleitung->contentsRect().width() - 4);
        QCOMPARE(dialog.Text(1026), QStringLiteral("und"));
        QCOMPARE(dialog.Text(1027), QStringLiteral("."));
        QCOMPARE(dialog.Text(1029), QStringLiteral("="));
        QVERIFY(!dialog.IsShown(CTextaufgaben::naechsteAufgabe));

        const textaufgaben::Aufgabe aufgabe = dialog.aufgabe;
        Antworten(dialog, {{1016, "1"}, {1017, "9"}});
        QVERIFY(dialog.LoesungGezeigt());
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QVERIFY(!dialog.IsEnabled(1016));
        QVERIFY(!dialog.IsEnabled(1017));
        QVERIFY(!dialog.IsEnabled(CUebung::berechnen));
        QVERIFY(dialog.IsShown(CTextaufgaben::naechsteAufgabe));
        QCOMPARE(QApplication::focusWidget(), dialog.Control(CTextaufgaben::naechsteAufgabe));
        // the locked answer fields keep the white ground of the dialog
        for (const int feld : {1016, 1017}) {
            const QImage bild = dialog.Control(feld)->grab().toImage();
            QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(Qt::white));
        }

        // nothing counts the task a second time
        QTest::mouseClick(dialog.Control(CUebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QCOMPARE(textaufgaben::Aufgabentexte(dialog.aufgabe), textaufgaben::Aufgabentexte(aufgabe));

        // covered and uncovered, the solution state and the face stay
        QVERIFY(VerdecktUndWiederAufgedeckt(dialog));
        QVERIFY(ZeigtGesicht(dialog, CUebung::traurigesGesicht));
        QTRY_COMPARE(QApplication::focusWidget(), dialog.Control(CTextaufgaben::naechsteAufgabe));

        // Return presses "Nächste Aufgabe", which counts nothing
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.LoesungGezeigt());
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QVERIFY(dialog.IsEnabled(1016) && dialog.IsEnabled(1017));
        QVERIFY(dialog.IsEnabled(CUebung::berechnen));
        QVERIFY(!dialog.IsShown(CTextaufgaben::naechsteAufgabe));
        for (const int feld : {1013, 1014, 1015, 1035, 1036, 1037, 1040, 1016, 1017}) {
            QCOMPARE(dialog.Text(feld), QString());
        }
        QVERIFY(!dialog.IsShown(1022) && !dialog.IsShown(1023));
        QCOMPARE(QApplication::focusWidget(), dialog.Control(1016));
        for (const Feldtext& t : textaufgaben::Aufgabentexte(dialog.aufgabe)) {
            QCOMPARE(dialog.Text(t.feld), Q(t.text));
        }
    }

    void onlyTheFirstNineCharactersAreRead() {
        Zufallsgenerator g(5);
        CKuerzen dialog(g);
        dialog.show();
        // a text the field would never take, set as a paste might have: read as
        // its first nine characters
        qobject_cast<QLineEdit*>(dialog.Control(1016))->setValidator(nullptr);
        dialog.SetText(1016, "0000000071234");
        dialog.SetText(1017, "abc");
        QTest::mouseClick(dialog.Control(CUebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.eingabeZaehler, 7);
        QCOMPARE(dialog.eingabeNenner, 0);
        QCOMPARE(dialog.punkte.gesamt, dialog.punkte.richtig + dialog.punkte.falsch);
    }

    void theFaceStaysWhenTheDialogIsCoveredAndUncovered() {
        Zufallsgenerator g(5);
        CBruchteil dialog(g);
        const testsupport::PaintCounter gemalt;
        dialog.show();
        Antworten(dialog, dialog.Musterantwort());
        ZeigtGesichtZuerst(dialog, CUebung::laechelndesGesicht, gemalt);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(VerdecktUndWiederAufgedeckt(dialog));
        QVERIFY(ZeigtGesicht(dialog, CUebung::laechelndesGesicht));
        // the answer field has the focus again
        QTRY_COMPARE(QApplication::focusWidget(), dialog.Control(1063));
    }
};

QUORIMO_TEST(UebungTest);

} // namespace

#include "uebung_dialog_test.moc"
