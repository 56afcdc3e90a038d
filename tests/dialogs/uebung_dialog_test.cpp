// The seven exercise dialogs, driven as a pupil drives them: type, Tab, Return.
// Every dialog draws from a seeded generator, so the task on screen is known,
// and what it must show is computed with the task logic. And what a screen
// reader says of real tasks of every kind, their fields read from the
// templates as the dialogs read them.
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "dialogs/uebungsvorlagen.h"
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
    // Becomes the name of the data row in JedeArt, so a failing run says which dialog it was.
    const char* name;
    // Builds the dialog on the caller's generator, from which its first task is drawn. The
    // generator is passed by reference, so the caller owns it and each further task moves it on.
    std::function<std::unique_ptr<CUebung>(Zufallsgenerator&)> neu;
    // The logic's verdict on the task on screen when the answer fields are empty.
    std::function<Pruefung(CUebung&)> leereAntwort;
    // The texts of the task on screen.
    std::function<Feldtexte(CUebung&)> aufgabentexte;
    // Field numbers of the fraction bars that belong to the solution: hidden at the start and
    // after a right answer, shown after a wrong one.
    std::vector<int> loesungsbruchstriche;
    // The score fields in fixed order: right answers, wrong answers, percentage. The tests index
    // them as 0, 1 and 2, so a dialog with its own fields must list them the same way.
    std::array<int, 3> auswertung = uebung::Punktefelder;
    // What the result line says after a wrong answer. Textaufgaben replaces it with a longer text.
    QString falsch = QStringLiteral("Falsch:");
};

// The cast is dereferenced unchecked, so D must be the type the dialog was made as. Arten() keeps
// to this by pairing Neu<D> with Als<D> within one entry.
template <typename D> D& Als(CUebung& d) {
    return *qobject_cast<D*>(&d);
}

// Gives the constructors of all dialogs one signature, so that they fit the `neu` member of Art.
template <typename D> std::unique_ptr<CUebung> Neu(Zufallsgenerator& g) {
    return std::make_unique<D>(g);
}

// The table behind each test that runs over JedeArt. It is built once, on the first call, and
// lives until the program ends, so references into it stay valid. The position of an entry is the
// index the tests fetch; a new entry is picked up by all of those tests without further changes.
const std::vector<Art>& Arten() {
    static const std::vector<Art> arten{
        {"Kuerzen",
         Neu<CKuerzen>,
         [](CUebung& d) { return kuerzen::AntwortPruefen(Als<CKuerzen>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return kuerzen::Aufgabentexte(Als<CKuerzen>(d).aufgabe); },
         {kuerzen::felder::loesungsbruchstrichAufgabe,
          kuerzen::felder::loesungsbruchstrichGekuerzt}},
        {"Erweitern",
         Neu<CErweitern>,
         [](CUebung& d) { return erweitern::AntwortPruefen(Als<CErweitern>(d).aufgabe, 0); },
         [](CUebung& d) { return erweitern::Aufgabentexte(Als<CErweitern>(d).aufgabe); },
         {erweitern::felder::loesungsbruchstrichAufgabe,
          erweitern::felder::loesungsbruchstrichErweitert}},
        {"Kehrbruch",
         Neu<CKehrbruch>,
         [](CUebung& d) { return kehrbruch::AntwortPruefen(Als<CKehrbruch>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return kehrbruch::Aufgabentexte(Als<CKehrbruch>(d).aufgabe); },
         {kehrbruch::felder::loesungsbruchstrichUnecht,
          kehrbruch::felder::loesungsbruchstrichKehrbruch,
          kehrbruch::felder::loesungsbruchstrichGekuerzt}},
        {"Grund1",
         Neu<CGrund1>,
         [](CUebung& d) { return grund1::AntwortPruefen(Als<CGrund1>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return grund1::Aufgabentexte(Als<CGrund1>(d).aufgabe); },
         {grund1::felder::loesungsbruchstrichErster, grund1::felder::loesungsbruchstrichZweiter,
          grund1::felder::loesungsbruchstrichUngekuerzt,
          grund1::felder::loesungsbruchstrichGekuerzt}},
        {"Grund2",
         Neu<CGrund2>,
         [](CUebung& d) { return grund2::AntwortPruefen(Als<CGrund2>(d).aufgabe, 0, 0); },
         [](CUebung& d) { return grund2::Aufgabentexte(Als<CGrund2>(d).aufgabe); },
         {grund2::felder::loesungsbruchstrichErster, grund2::felder::loesungsbruchstrichZweiter,
          grund2::felder::loesungsbruchstrichUngekuerzt,
          grund2::felder::loesungsbruchstrichGekuerzt}},
        {"Bruchteil",
         Neu<CBruchteil>,
         [](CUebung& d) { return bruchteil::AntwortPruefen(Als<CBruchteil>(d).aufgabe, 0); },
         [](CUebung& d) { return bruchteil::Aufgabentexte(Als<CBruchteil>(d).aufgabe); },
         {bruchteil::felder::loesungsbruchstrich}},
        {"Textaufgaben",
         Neu<CTextaufgaben>,
         [](CUebung& d) {
             // The zeros stand for the two empty answer fields, as in the other entries; where
             // there is a single answer field, one zero is passed.
             return textaufgaben::AntwortPruefen(Als<CTextaufgaben>(d).aufgabe, 0, 0);
         },
         [](CUebung& d) { return textaufgaben::Aufgabentexte(Als<CTextaufgaben>(d).aufgabe); },
         {textaufgaben::felder::loesungsbruchstrichUngekuerzt,
          textaufgaben::felder::loesungsbruchstrichGekuerzt},
         textaufgaben::felder::Punktefelder,
         QStringLiteral("Falsch, richtig ist:")},
    };
    return arten;
}

// Shared by the _data functions that run over all dialogs. The row carries just the index, and the
// test looks up the Art itself, so no Art has to pass through Qt's test data.
void JedeArt() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Arten().size()); ++i) {
        QTest::newRow(Arten()[i].name) << i;
    }
}

// The task logic works with std::string, the widgets with QString. fromStdString reads the bytes
// as UTF-8, which keeps the umlauts intact.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Opens a dialog on a generator seeded so that an empty answer is wrong for its
// first task (a zero result would accept it).
std::unique_ptr<CUebung> Oeffnen(const Art& art, Zufallsgenerator& generator) {
    // Tries the seeds 1, 2, 3 and so on until one fits; there is no upper bound. On leaving the
    // loop, the caller's generator holds the seed that fitted and has not been drawn from yet.
    for (std::uint32_t saat = 1;; ++saat) {
        generator.Saeen(saat);
        // A second generator with the same seed takes the draws of the trial dialog. Drawing from
        // the caller's generator here would move it past the task that was just checked.
        Zufallsgenerator probe(saat);
        auto versuch = art.neu(probe);
        // The trial dialog goes through the same steps as the real one, name and show() included,
        // so that both arrive at the same task.
        versuch->Spielername = "Ada";
        versuch->show();
        // The trial dialog is destroyed at the end of its round, also when the loop is left here,
        // so its window is gone before the real one opens and needs the focus.
        if (!art.leereAntwort(*versuch).richtig) {
            break;
        }
    }
    // Draws the task the last trial had, since the generator still stands at the start of that
    // seed. The tests declare their generator before the dialog, so it outlives the dialog.
    auto dialog = art.neu(generator);
    dialog->Spielername = "Ada";
    dialog->show();
    // QApplication::focusWidget() reports a field of the dialog only while its window is active,
    // and many tests compare it. A timeout is merely a warning here: QVERIFY returns without a
    // value, which a function returning a pointer cannot do. The focus checks in the test then
    // fail.
    if (!QTest::qWaitForWindowActive(dialog.get())) {
        qWarning("dialog not active");
    }
    return dialog;
}

// Types the answer field by field, as a pupil would, and presses Return.
void Antworten(CUebung& dialog, const Feldtexte& antwort) {
    // An empty list types nothing and goes straight to Return, which is how the tests give an
    // empty answer.
    for (const Feldtext& t : antwort) {
        QWidget* feld = dialog.Control(t.feld);
        // The text is added to what the field already holds, so the answer fields must be empty
        // beforehand. The focus set here also decides which widget gets the Return below.
        feld->setFocus();
        QTest::keyClicks(feld, Q(t.text));
    }
    // The dialog's own focusWidget() is its child with the focus, known even when the window is
    // not active, so this also works in tests that do not wait for activation. Without such a
    // child, the dialog itself gets the key.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
}

// Counts exact matches only: the blended pixels at the edges of smoothed letters have other
// colours. The tests therefore ask for more than 20 pixels of the expected verdict colour, but for
// exactly 0 of the other.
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
    // The picture view is found by its object name, "picture" followed by the picture number.
    auto* gesicht = dialog.findChild<platform::PictureView*>(QStringLiteral("picture%1").arg(bild));
    // A failing check returns from this helper but not from the test that called it. Callers
    // therefore look at QTest::currentTestFailed() afterwards and return themselves.
    QVERIFY(gesicht);
    QCOMPARE(gesicht->pos(), dialog.Gesichtsposition());
    // Painting happens in the event loop, which QTRY_VERIFY keeps running until the first paint or
    // the timeout. The exact count is compared after that, so a face painted twice fails the next
    // line.
    QTRY_VERIFY(gemalt.Of(gesicht) > 0);
    QCOMPARE(gemalt.Of(gesicht), 1);
    // Taken before any grab() of the face, which would paint it again and hide what the window
    // showed by itself. The expected image is made in the same format, because the format takes
    // part in comparing two QImages.
    const QImage gezeigt = testsupport::OnScreen(*gesicht);
    QCOMPARE(gezeigt, testsupport::AsDrawn(bild, *gesicht, gezeigt.format()));
}

// The face painted again (grab() paints), compared inside its round edge with
// the picture itself.
bool ZeigtGesicht(CUebung& dialog, int bild) {
    // Leaves out 12 pixels at the left and at the top and takes 41 by 42 from there. The corners
    // outside the round face show the dialog's ground, which the plain picture does not have. The
    // copy() below must cut out the same rectangle.
    const QRect innen(dialog.Gesichtsposition() + QPoint(12, 12), QSize(41, 42));
    const QImage gezeigt = dialog.grab(innen).toImage();
    const QImage erwartet = platform::PicturePixmap(bild, 1)
                                .toImage()
                                .copy(12, 12, 41, 42)
                                .convertToFormat(gezeigt.format());
    // Returns the result instead of checking it, so the caller's QVERIFY fails in the test itself
    // and ends it.
    return gezeigt == erwartet;
}

// Another window comes over the dialog and goes again.
bool VerdecktUndWiederAufgedeckt(QWidget& dialog) {
    // A window without a parent, laid exactly over the dialog. It is a local, so it is also gone
    // when the function returns early.
    QWidget decke;
    decke.setGeometry(dialog.geometry());
    decke.show();
    if (!QTest::qWaitForWindowActive(&decke)) {
        return false;
    }
    decke.close();
    // Closing the cover does not by itself guarantee that the dialog becomes active again, and its
    // field gets the focus back only with the activation. The result says whether that happened in
    // time.
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// Tasks whose sentences the screen-reader tests know.
grundrechenarten::Aufgabe GrundAufgabe(int rechenart) {
    // 5/7 and 2/7, with the sign left to the caller. With minus the result is 3/7, which cannot be
    // reduced further; the verdict test expects exactly these two numbers.
    return {.rechenart = rechenart, .zaehler1 = 5, .nenner1 = 7, .zaehler2 = 2, .nenner2 = 7};
}

// 2/3 extended by 4 gives 8/12. In mode 1 the denominator 12 is given and the numerator 8 is asked
// for; in mode 2 it is the other way round.
const erweitern::Aufgabe erweitert{
    .zaehler = 2, .nenner = 3, .faktor = 4, .ergebnisZaehler = 8, .ergebnisNenner = 12, .modus = 1};

// A screen reader's sentence, as said and as expected.
void SatzSpalten() {
    // The columns must exist before the first row is added, so the _data functions call this
    // first. Both sentences are made there, and the test functions only compare them.
    QTest::addColumn<QString>("gesagt");
    QTest::addColumn<QString>("erwartet");
}

// Each private slot is a test, run by QTest; a slot ending in _data supplies the rows for the slot
// of the same name. Some tests run once for each entry of Arten(), the others build one particular
// dialog on a fixed seed. The class has Q_OBJECT in a .cpp file, which is why the .moc file is
// included at the end.
class UebungTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the first test, so it is in place before any dialog opens.
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void opensWithNameScoreAndTask_data() { JedeArt(); }
    void opensWithNameScoreAndTask() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        // Left unseeded on purpose of the call below: Oeffnen seeds it with the value it settles
        // on.
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        QVERIFY(dialog->Text(uebung::kopfzeile).startsWith(QStringLiteral("Ada, ")));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("0 Prozent richtig"));
        // The expected texts are computed from the dialog's own task, so the check is whether the
        // fields show that task, whichever one the seed gave.
        for (const Feldtext& t : art.aufgabentexte(*dialog)) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
        for (const int bild : art.loesungsbruchstriche) {
            QVERIFY(!dialog->IsShown(bild));
        }
        QCOMPARE(dialog->Text(uebung::ergebniszeile), QString());
        // The first field of the model answer is the one the pupil fills first, so typing can
        // start at once.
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
        // Textaufgaben stays on the answered task until its button is pressed, whereas the other
        // dialogs have already moved on. After this step all of them wait for an answer to their
        // second task.
        if (auto* text = qobject_cast<CTextaufgaben*>(dialog.get())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Nächste Aufgabe"
            QVERIFY(!text->LoesungGezeigt());
        }
        // Starts counting after the wrong answer, so the paints belonging to that first check are
        // not included.
        const testsupport::PaintCounter gemalt;
        // The model answer is fetched now, for the second task; one fetched before the wrong
        // answer would belong to the first.
        Antworten(*dialog, dialog->Musterantwort());

        // One right, one wrong, two in all: 1 of 2 makes the 50 percent below.
        QCOMPARE(dialog->punkte, (Punktestand{1, 1, 2}));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("50 Prozent richtig"));
        QCOMPARE(dialog->Text(uebung::ergebniszeile), QStringLiteral("Richtig!"));
        // The wording alone would not show a wrong colour, so the line is rendered and its pixels
        // are counted.
        const QImage zeile = dialog->Control(uebung::ergebniszeile)->grab().toImage();
        QVERIFY(Pixel(zeile, platform::verdictRight) > 20);
        QCOMPARE(Pixel(zeile, platform::verdictWrong), 0);
        ZeigtGesichtZuerst(*dialog, CUebung::laechelndesGesicht, gemalt);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Just the field numbers of this result are used. Its texts belong to the task now on
        // screen, while the fields must be empty: the solution left by the wrong answer has to be
        // gone.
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
        // The focus could be right while the old answer is still in the field, and the next typing
        // would be added to it.
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString());
    }

    void wrongAnswer_data() { JedeArt(); }
    void wrongAnswer() {
        QFETCH(int, index);
        const Art& art = Arten()[index];
        Zufallsgenerator g;
        auto dialog = Oeffnen(art, g);
        // Computed before the answer is given. Return makes most dialogs draw the next task, and
        // the solution computed after that would be the wrong one to compare with.
        const Pruefung erwartet = art.leereAntwort(*dialog);
        QVERIFY(!erwartet.richtig);
        // Kept for Textaufgaben, whose task must still be the same after the check.
        const Feldtexte aufgabeVorher = art.aufgabentexte(*dialog);
        const testsupport::PaintCounter gemalt;
        Antworten(*dialog, {});

        QCOMPARE(dialog->punkte, (Punktestand{0, 1, 1}));
        QCOMPARE(dialog->Text(art.auswertung[0]), QStringLiteral("0"));
        QCOMPARE(dialog->Text(art.auswertung[1]), QStringLiteral("1"));
        QCOMPARE(dialog->Text(art.auswertung[2]), QStringLiteral("0 Prozent richtig"));
        QCOMPARE(dialog->Text(uebung::ergebniszeile), art.falsch);
        const QImage zeile = dialog->Control(uebung::ergebniszeile)->grab().toImage();
        QVERIFY(Pixel(zeile, platform::verdictWrong) > 20);
        QCOMPARE(Pixel(zeile, platform::verdictRight), 0);
        ZeigtGesichtZuerst(*dialog, CUebung::traurigesGesicht, gemalt);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The solution on screen must be that of the task just answered, although the task fields
        // may already show the next one.
        for (const Feldtext& t : erwartet.loesung) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
        for (const int bild : art.loesungsbruchstriche) {
            QVERIFY(dialog->IsShown(bild));
        }
        // Null for the six other dialogs. They differ here: Textaufgaben keeps its task and puts
        // the focus on the button for the next one, while the others show a new task at once with
        // the focus back in the answer.
        auto* text = qobject_cast<CTextaufgaben*>(dialog.get());
        if (text) {
            // the task stays beside its solution
            QCOMPARE(art.aufgabentexte(*dialog), aufgabeVorher);
            QCOMPARE(QApplication::focusWidget(),
                     dialog->Control(textaufgaben::felder::naechsteAufgabe));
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
        // Textaufgaben has its button focused after the wrong answer, and Return presses it.
        // Without this its answer fields would stay locked and the second answer would never be
        // checked.
        if (qobject_cast<CTextaufgaben*>(dialog.get())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // the second task answered with 1/1 or 1: wrong for nearly every task
        const Pruefung erwartet = art.leereAntwort(*dialog);
        Feldtexte eins;
        // The fields are taken from the model answer and their texts replaced by "1", so this fits
        // dialogs with one answer field as well as those with two.
        for (const Feldtext& t : dialog->Musterantwort()) {
            eins.push_back({t.feld, "1"});
        }
        const Feldtexte muster = dialog->Musterantwort();
        // If the model answer itself consists of ones, the typed answer would be right and there
        // would be no second solution to look at, so the row is skipped rather than failed.
        if (std::all_of(muster.begin(), muster.end(),
                        [](const Feldtext& t) { return t.text == "1"; })) {
            QSKIP("the second task's answer is 1");
        }
        Antworten(*dialog, eins);
        // The counters are doubles, and QCOMPARE wants the same type on both sides, hence 2.0.
        QCOMPARE(dialog->punkte.falsch, 2.0);
        QCOMPARE(dialog->Text(uebung::ergebniszeile), art.falsch);
        // Both solutions use the same fields, so this fails if the texts of the first were kept or
        // the new ones added to them.
        for (const Feldtext& t : erwartet.loesung) {
            QCOMPARE(dialog->Text(t.feld), Q(t.text));
        }
    }

    void countersContinueAndEveryCheckCountsOnce() {
        Zufallsgenerator g(5);
        CKuerzen dialog(g);
        // Set before show(), so the panel opens with the old score: 3 of 7 is 42.86 percent, shown
        // as 43.
        dialog.punkte = {3, 4, 7};
        dialog.show();
        QCOMPARE(dialog.Text(uebung::Punktefelder[2]), QStringLiteral("43 Prozent richtig"));
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Antworten(dialog, dialog.Musterantwort());
        // 4 of 8, then the click on "Berechnen" is the same check as Return
        QCOMPARE(dialog.punkte, (Punktestand{4, 4, 8}));
        QCOMPARE(dialog.Text(uebung::Punktefelder[2]), QStringLiteral("50 Prozent richtig"));
        // The right answer has emptied the fields and drawn a new task, so this click checks an
        // empty answer, which is wrong for that task. It adds 1 to the wrong answers and to the
        // total; 4 of 9 is 44.4 percent, shown as 44.
        QTest::mouseClick(dialog.Control(uebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.punkte, (Punktestand{4, 5, 9}));
        QCOMPARE(dialog.Text(uebung::Punktefelder[2]), QStringLiteral("44 Prozent richtig"));
    }

    void percentageRoundsHalvesUp_data() {
        QTest::addColumn<double>("richtig");
        QTest::addColumn<double>("gesamt");
        QTest::addColumn<QString>("text");
        // 12.5 percent is the row that tells the ways of rounding apart: halves up gives 13,
        // halves to the even number would give 12. With 37.5 percent in the next row, both give
        // 38.
        QTest::newRow("1 of 8") << 1.0 << 8.0 << QStringLiteral("13 Prozent richtig");
        QTest::newRow("3 of 8") << 3.0 << 8.0 << QStringLiteral("38 Prozent richtig");
        QTest::newRow("1 of 3") << 1.0 << 3.0 << QStringLiteral("33 Prozent richtig");
        QTest::newRow("2 of 3") << 2.0 << 3.0 << QStringLiteral("67 Prozent richtig");
        // No task answered yet: 0 of 0 must show 0 percent and not the result of a division by
        // zero.
        QTest::newRow("none") << 0.0 << 0.0 << QStringLiteral("0 Prozent richtig");
    }
    void percentageRoundsHalvesUp() {
        QFETCH(double, richtig);
        QFETCH(double, gesamt);
        QFETCH(QString, text);
        // The task plays no part here, so the dialog is made without a generator of the test's
        // own.
        CBruchteil dialog;
        // The wrong answers are worked out from the other two, so the three counters agree: 1 of 8
        // leaves 7.
        dialog.punkte = {richtig, gesamt - richtig, gesamt};
        dialog.show();
        QCOMPARE(dialog.Text(uebung::Punktefelder[2]), text);
    }

    void fontsSitOnTheirControls() {
        Zufallsgenerator g(5);
        CGrund1 dialog(g);
        dialog.show();
        // Measures the font a control really ends up with, ascent plus descent. This depends on
        // the font's own metrics, so the checks below allow a range of 2 pixels.
        const auto hoehe = [&dialog](int feld) {
            return QFontMetrics(dialog.Control(feld)->font()).height();
        };
        using namespace grundrechenarten::felder;
        for (const int feld :
             {ersterZaehler, ersterNenner, zweiterZaehler, zweiterNenner, gleichheitszeichen,
              rechenzeichen, zaehler, nenner, loesungRechenzeichen}) {
            // The field number is passed as the message, since the failing line is the same for
            // each field in the loop.
            QVERIFY2(hoehe(feld) <= 26 && hoehe(feld) >= 24, qPrintable(QString::number(feld)));
            QCOMPARE(dialog.Control(feld)->font().weight(), QFont::Weight(670));
        }
        for (const int feld :
             {uebung::ergebniszeile, loesungErsterZaehler, loesungErsterNenner,
              loesungZweiterZaehler, loesungZweiterNenner, loesungGleichheitszeichen,
              loesungUngekuerzterZaehler, loesungGekuerzterZaehler, loesungGanzeZahl}) {
            QVERIFY2(hoehe(feld) <= 16 && hoehe(feld) >= 14, qPrintable(QString::number(feld)));
        }
        // the header and the score panel keep the dialog's font
        for (const int feld : {uebung::kopfzeile, uebung::Punktefelder[0], uebung::Punktefelder[1],
                               uebung::Punktefelder[2]}) {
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
        // Answers up to 12 tasks from the one generator and stops as soon as both modes have come
        // up. The comparison after the loop fails if one of them never did.
        for (int i = 0; i < 12 && gesehen.size() < 2; ++i) {
            // A copy, because the right answer at the end of the round makes the dialog draw its
            // next task, while the fields are compared with this one.
            const erweitern::Aufgabe a = dialog.aufgabe;
            const int antwort = erweitern::Antwortfeld(a);
            const int gegeben = erweitern::GegebenesFeld(a);
            // Anything other than mode 1 is noted as 2, so the set can hold at most the two values
            // the loop waits for.
            gesehen.insert(a.modus == 1 ? 1 : 2);
            auto* antwortFeld = qobject_cast<QLineEdit*>(dialog.Control(antwort));
            auto* gegebenesFeld = qobject_cast<QLineEdit*>(dialog.Control(gegeben));
            // Both halves are line edits, and the mode decides which one is locked. A field locked
            // in one round must open again when the mode changes.
            QVERIFY(!antwortFeld->isReadOnly());
            QVERIFY(gegebenesFeld->isReadOnly());
            QCOMPARE(QApplication::focusWidget(), antwortFeld);
            // Mode 1 gives the denominator of the extended fraction, for example 12 in 2/3 = 8/12;
            // otherwise the numerator is given.
            QCOMPARE(gegebenesFeld->text(),
                     QString::number(a.modus == 1 ? a.ergebnisNenner : a.ergebnisZaehler));
            // the given half cannot be typed over
            QTest::keyClicks(gegebenesFeld, QStringLiteral("5"));
            QCOMPARE(gegebenesFeld->text(),
                     QString::number(a.modus == 1 ? a.ergebnisNenner : a.ergebnisZaehler));
            Antworten(dialog, erweitern::Musterantwort(a));
            QCOMPARE(dialog.Text(uebung::ergebniszeile), QStringLiteral("Richtig!"));
        }
        QCOMPARE(gesehen, (std::set<int>{1, 2}));
    }

    void erweiternWrongAnswerShowsTheFactor() {
        Zufallsgenerator g(1);
        CErweitern dialog(g);
        dialog.show();
        // Copied before the answer: the solution below belongs to this task, and dialog.aufgabe is
        // replaced once the answer has been checked.
        const erweitern::Aufgabe a = dialog.aufgabe;
        Antworten(dialog, {{erweitern::Antwortfeld(a), "1"}});
        using namespace erweitern::felder;
        QCOMPARE(dialog.Text(loesungErweiterungsfaktor),
                 QStringLiteral("Faktor: %1").arg(a.faktor));
        QCOMPARE(dialog.Text(loesungErweiterterZaehler), QString::number(a.ergebnisZaehler));
        QCOMPARE(dialog.Text(loesungErweiterterNenner), QString::number(a.ergebnisNenner));
    }

    void kehrbruchShowsItsArrowAndNeedsADenominator() {
        Zufallsgenerator g(3);
        CKehrbruch dialog(g);
        dialog.show();
        QCOMPARE(dialog.Text(kehrbruch::felder::pfeil), QStringLiteral("=>"));
        // the reciprocal's numerator alone, the denominator left empty: wrong
        const Feldtexte muster = dialog.Musterantwort();
        // Passes the first part of the model answer alone, so a correct numerator must not be
        // enough.
        Antworten(dialog, {muster[0]});
        QCOMPARE(dialog.Text(uebung::ergebniszeile), QStringLiteral("Falsch:"));
        QCOMPARE(dialog.Text(kehrbruch::felder::loesungPfeil), QStringLiteral("=>"));
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
    }

    void grund1AcceptsTwoEmptyFieldsForAZeroResult() {
        // a subtraction of equal numerators has the result 0
        for (std::uint32_t saat = 1; saat < 5000; ++saat) {
            // Draws a task from each seed without opening a window, which keeps the search through
            // up to 4999 seeds quick.
            Zufallsgenerator probe(saat);
            const grund1::Aufgabe a = grund1::NeueAufgabe(probe);
            if (a.rechenart != grundrechenarten::minus || a.zaehler1 != a.zaehler2) {
                continue;
            }
            // A fresh generator with the seed just found: the probe has already been drawn from,
            // and the dialog must get the same first task.
            Zufallsgenerator g(saat);
            CGrund1 dialog(g);
            dialog.show();
            QCOMPARE(dialog.Text(grund1::felder::rechenzeichen), QStringLiteral("-"));
            // Empty fields are read as 0, and 0 is the right result here, so Return alone must
            // count as a right answer.
            Antworten(dialog, {});
            QCOMPARE(dialog.Text(uebung::ergebniszeile), QStringLiteral("Richtig!"));
            QCOMPARE(dialog.punkte, (Punktestand{1, 0, 1}));
            // One matching seed is enough. If none matches, the loop runs out into the QFAIL, so
            // the test cannot pass without having checked anything.
            return;
        }
        QFAIL("no seed gives a zero result");
    }

    void textaufgabenLocksUntilNaechsteAufgabe() {
        Zufallsgenerator g(2);
        CTextaufgaben dialog(g);
        using namespace textaufgaben::felder;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.Text(einleitung),
                 QStringLiteral("Gegeben sind die beiden folgenden Brüche:"));
        // the whole line, also in the solution font, which would cut its end
        const QWidget* zeile = dialog.Control(einleitung);
        QVERIFY(QFontMetrics(zeile->font()).horizontalAdvance(dialog.Text(einleitung)) <=
                zeile->contentsRect().width() - 4);
        QCOMPARE(dialog.Text(und), QStringLiteral("und"));
        QCOMPARE(dialog.Text(punkt), QStringLiteral("."));
        QCOMPARE(dialog.Text(gleichheitszeichen), QStringLiteral("="));
        QVERIFY(!dialog.IsShown(naechsteAufgabe));

        // Kept to show further down that a click on the disabled button has not drawn another
        // task.
        const textaufgaben::Aufgabe aufgabe = dialog.aufgabe;
        Antworten(dialog, {{zaehler, "1"}, {nenner, "9"}});
        QVERIFY(dialog.LoesungGezeigt());
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QVERIFY(!dialog.IsEnabled(zaehler));
        QVERIFY(!dialog.IsEnabled(nenner));
        QVERIFY(!dialog.IsEnabled(uebung::berechnen));
        QVERIFY(dialog.IsShown(naechsteAufgabe));
        // The fields that had the focus are disabled now. With the focus on this button, the pupil
        // can go on with Return alone.
        QCOMPARE(QApplication::focusWidget(), dialog.Control(naechsteAufgabe));
        // the locked answer fields keep the white ground of the dialog
        for (const int feld : {zaehler, nenner}) {
            // The middle pixel lies clear of the frame, and the typed digit leaves it free, so it
            // shows the ground. Disabled fields are often drawn grey by the style, which must not
            // happen here.
            const QImage bild = dialog.Control(feld)->grab().toImage();
            QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(Qt::white));
        }

        // nothing counts the task a second time
        QTest::mouseClick(dialog.Control(uebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QCOMPARE(textaufgaben::Aufgabentexte(dialog.aufgabe), textaufgaben::Aufgabentexte(aufgabe));

        // covered and uncovered, the solution state and the face stay
        QVERIFY(VerdecktUndWiederAufgedeckt(dialog));
        QVERIFY(ZeigtGesicht(dialog, CUebung::traurigesGesicht));
        // The focus comes back with the events of the activation, possibly a little later, so this
        // is retried instead of compared once.
        QTRY_COMPARE(QApplication::focusWidget(), dialog.Control(naechsteAufgabe));

        // Return presses "Nächste Aufgabe", which counts nothing
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.LoesungGezeigt());
        QCOMPARE(dialog.punkte, (Punktestand{0, 1, 1}));
        QVERIFY(dialog.IsEnabled(zaehler) && dialog.IsEnabled(nenner));
        QVERIFY(dialog.IsEnabled(uebung::berechnen));
        QVERIFY(!dialog.IsShown(naechsteAufgabe));
        // Covers the verdict, the whole solution and both answer fields: pressing the button must
        // leave nothing of the old task beside the new one.
        for (const int feld :
             {uebung::ergebniszeile, loesungUngekuerzterZaehler, loesungUngekuerzterNenner,
              loesungGekuerzterZaehler, loesungGekuerzterNenner, loesungGleichheitszeichen,
              loesungGanzeZahl, zaehler, nenner}) {
            QCOMPARE(dialog.Text(feld), QString());
        }
        QVERIFY(!dialog.IsShown(loesungsbruchstrichUngekuerzt) &&
                !dialog.IsShown(loesungsbruchstrichGekuerzt));
        QCOMPARE(QApplication::focusWidget(), dialog.Control(zaehler));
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
        qobject_cast<QLineEdit*>(dialog.Control(kuerzen::felder::zaehler))->setValidator(nullptr);
        // The first nine characters are 000000007, which is 7. Reading one more would give 71, and
        // reading all of them 71234, so the value shows exactly where reading stops.
        dialog.SetText(kuerzen::felder::zaehler, "0000000071234");
        // Text without a number is read as 0, the same as an empty field.
        dialog.SetText(kuerzen::felder::nenner, "abc");
        QTest::mouseClick(dialog.Control(uebung::berechnen), Qt::LeftButton);
        QCOMPARE(dialog.eingabeZaehler, 7);
        QCOMPARE(dialog.eingabeNenner, 0);
        // Whether 7 and 0 happen to be right for this task does not matter; the check must have
        // been counted on one side, and the total must agree.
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
        // The first check saw the face as painted by the answer; this one sees it after the window
        // was covered, when it has to be drawn again from what the dialog remembers.
        QVERIFY(VerdecktUndWiederAufgedeckt(dialog));
        QVERIFY(ZeigtGesicht(dialog, CUebung::laechelndesGesicht));
        // the answer field has the focus again
        QTRY_COMPARE(QApplication::focusWidget(), dialog.Control(bruchteil::felder::antwort));
    }

    // What a screen reader says of a task and of a verdict, each field where
    // its template puts it and named as the template names it.
    void theTaskOfEveryKindInReadingOrder_data() {
        SatzSpalten();
        const Feldlagen kuerzenLagen = FeldlagenAus(uebungsvorlagen::kuerzen);
        const Feldlagen erweiternLagen = FeldlagenAus(uebungsvorlagen::erweitern);
        const Feldlagen kehrbruchLagen = FeldlagenAus(uebungsvorlagen::kehrbruch);
        const Feldlagen grund1Lagen = FeldlagenAus(uebungsvorlagen::grund1);
        const Feldlagen grund2Lagen = FeldlagenAus(uebungsvorlagen::grund2);
        const Feldlagen bruchteilLagen = FeldlagenAus(uebungsvorlagen::bruchteil);
        const Feldlagen textaufgabenLagen = FeldlagenAus(uebungsvorlagen::textaufgaben);
        // The same numbers with the other half given: now the numerator 8 belongs to the task and
        // the denominator is asked for.
        erweitern::Aufgabe erweitertAndersherum = erweitert;
        erweitertAndersherum.modus = 2;
        // The sentence number picks the wording, and the 5 is put into it. The two fractions are
        // read after the sentence, from their own fields.
        const textaufgaben::Aufgabe text{
            .zaehler1 = 1, .nenner1 = 2, .zaehler2 = 3, .nenner2 = 4, .zahl = 5, .satzNummer = 12};

        QTest::newRow("Kuerzen")
            << Q(AufgabeVorgelesen(kuerzen::Aufgabentexte({12, 18}), kuerzenLagen))
            << QStringLiteral("Aufgabe: Zähler der Aufgabe 12, Nenner der Aufgabe 18.");
        // the given half of the answer belongs to the task
        QTest::newRow("Erweitern, denominator given")
            << Q(AufgabeVorgelesen(erweitern::Aufgabentexte(erweitert), erweiternLagen))
            << QStringLiteral("Aufgabe: Zähler der Aufgabe 2, Nenner der Aufgabe 3, Nenner 12.");
        QTest::newRow("Erweitern, numerator given")
            << Q(AufgabeVorgelesen(erweitern::Aufgabentexte(erweitertAndersherum), erweiternLagen))
            << QStringLiteral("Aufgabe: Zähler der Aufgabe 2, Nenner der Aufgabe 3, Zähler 8.");
        // The three numbers are numerator, denominator and whole number, so this is 2 1/3. The
        // whole number is the last member but is read first, because the order follows the
        // positions in the template.
        QTest::newRow("Kehrbruch with a whole number")
            << Q(AufgabeVorgelesen(kehrbruch::Aufgabentexte({1, 3, 2}), kehrbruchLagen))
            << QStringLiteral("Aufgabe: Ganze Zahl der Aufgabe 2, Zähler der Aufgabe 1, Nenner der "
                              "Aufgabe 3.");
        // the empty whole-number field is not read
        QTest::newRow("Kehrbruch without")
            << Q(AufgabeVorgelesen(kehrbruch::Aufgabentexte({4, 5, 0}), kehrbruchLagen))
            << QStringLiteral("Aufgabe: Zähler der Aufgabe 4, Nenner der Aufgabe 5.");
        // signs as words: a screen reader says "*" as "Stern"
        QTest::newRow("Grund1 plus")
            << Q(AufgabeVorgelesen(grund1::Aufgabentexte(GrundAufgabe(grundrechenarten::plus)),
                                   grund1Lagen))
            << QStringLiteral("Aufgabe: Erster Zähler 5, Erster Nenner 7, plus, Zweiter Zähler 2, "
                              "Zweiter Nenner 7.");
        // The sign on screen is "-", which has to be spoken as a word as well.
        QTest::newRow("Grund1 minus")
            << Q(AufgabeVorgelesen(grund1::Aufgabentexte(GrundAufgabe(grundrechenarten::minus)),
                                   grund1Lagen))
            << QStringLiteral("Aufgabe: Erster Zähler 5, Erster Nenner 7, minus, Zweiter Zähler 2, "
                              "Zweiter Nenner 7.");
        QTest::newRow("Grund2 mal")
            << Q(AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::mal, 1, 2, 3, 4}),
                                   grund2Lagen))
            << QStringLiteral("Aufgabe: Erster Zähler 1, Erster Nenner 2, mal, Zweiter Zähler 3, "
                              "Zweiter Nenner 4.");
        QTest::newRow("Grund2 geteilt")
            << Q(AufgabeVorgelesen(grund2::Aufgabentexte({grundrechenarten::geteilt, 1, 2, 3, 4}),
                                   grund2Lagen))
            << QStringLiteral("Aufgabe: Erster Zähler 1, Erster Nenner 2, geteilt durch, Zweiter "
                              "Zähler 3, Zweiter Nenner 4.");
        // a question ends in its own mark, without a full stop after it
        QTest::newRow("Bruchteil")
            << Q(AufgabeVorgelesen(bruchteil::Aufgabentexte({3, 4, 30, 120}), bruchteilLagen))
            << QStringLiteral(
                   "Aufgabe: Wie viel sind, Zähler der Aufgabe 3, Nenner der Aufgabe 4, von 120?");
        // the sentence at the left comes first and ends in its own full stop
        QTest::newRow("Textaufgaben")
            << Q(AufgabeVorgelesen(textaufgaben::Aufgabentexte(text), textaufgabenLagen))
            << QStringLiteral("Aufgabe: Multipliziere den ersten Bruch mit 5 und addiere dann das "
                              "Ergebnis zum zweiten Bruch. Erster Zähler 1, Erster Nenner 2, "
                              "Zweiter Zähler 3, Zweiter Nenner 4.");
    }
    void theTaskOfEveryKindInReadingOrder() {
        QFETCH(QString, gesagt);
        QFETCH(QString, erwartet);
        QCOMPARE(gesagt, erwartet);
    }

    void theVerdictNamesTheRightAnswer_data() {
        SatzSpalten();
        const Feldlagen kuerzenLagen = FeldlagenAus(uebungsvorlagen::kuerzen);
        // A right answer needs no correction, so the model answer passed in must not be read out.
        QTest::newRow("right") << Q(UrteilVorgelesen(true, kuerzen::Musterantwort({12, 18}),
                                                     kuerzenLagen))
                               << QStringLiteral("Richtig!");
        // numerator before denominator, though the denominator stands a unit further left
        QTest::newRow("Kuerzen") << Q(UrteilVorgelesen(false, kuerzen::Musterantwort({12, 18}),
                                                       kuerzenLagen))
                                 << QStringLiteral("Falsch. Richtig wäre: Zähler 2, Nenner 3.");
        // The task is 2/3 = ?/12, so the model answer has a single field, and the given 12 is not
        // repeated.
        QTest::newRow("Erweitern") << Q(UrteilVorgelesen(false, erweitern::Musterantwort(erweitert),
                                                         FeldlagenAus(uebungsvorlagen::erweitern)))
                                   << QStringLiteral("Falsch. Richtig wäre: Zähler 8.");
        // 2 1/3 is 7/3, and turned over this gives 3/7.
        QTest::newRow("Kehrbruch") << Q(UrteilVorgelesen(false, kehrbruch::Musterantwort({1, 3, 2}),
                                                         FeldlagenAus(uebungsvorlagen::kehrbruch)))
                                   << QStringLiteral("Falsch. Richtig wäre: Zähler 3, Nenner 7.");
        QTest::newRow("Grund1") << Q(UrteilVorgelesen(
                                       false,
                                       grund1::Musterantwort(GrundAufgabe(grundrechenarten::minus)),
                                       FeldlagenAus(uebungsvorlagen::grund1)))
                                << QStringLiteral("Falsch. Richtig wäre: Zähler 3, Nenner 7.");
        // 120 divided by 4 is 30, and 3 times 30 is 90.
        QTest::newRow("Bruchteil")
            << Q(UrteilVorgelesen(false, bruchteil::Musterantwort({3, 4, 30, 120}),
                                  FeldlagenAus(uebungsvorlagen::bruchteil)))
            << QStringLiteral("Falsch. Richtig wäre: Antwort 90.");
    }
    void theVerdictNamesTheRightAnswer() {
        QFETCH(QString, gesagt);
        QFETCH(QString, erwartet);
        QCOMPARE(gesagt, erwartet);
    }
};

QUORIMO_TEST(UebungTest);

} // namespace

#include "uebung_dialog_test.moc"
