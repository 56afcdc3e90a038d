// The exercises as the main menu runs them: the name and the kind's counters go
// in, the counters come back however the dialog is closed, and the totals follow.
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"

#include "../support/clock.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using namespace quorimo;

// One row ties a menu button to the kind whose counters it must change and to its header text, so
// a new exercise is covered by adding a row to the table below.
struct Knopf {
    const char* name;
    int knopf;
    Uebungsart art;
    const char* kopfzeile; // what the header says after the name
};

const Knopf knoepfe[] = {
    {"Kuerzen", 1007, Uebungsart::Kuerzen, ", kürze die Brüche so weit wie möglich!"},
    {"Erweitern", 1009, Uebungsart::Erweitern, ", erweitere die Brüche passend!"},
    {"Kehrbruch", 1008, Uebungsart::Kehrbruch, ", bilde den Kehrbruch!"},
    {"Grund1", 1005, Uebungsart::Grund1,
     ", berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen."},
    {"Grund2", 1006, Uebungsart::Grund2, ", berechne das Ergebnis der Gleichungen!"},
    {"Bruchteil", 1031, Uebungsart::Bruchteil, ", berechne folgende Bruchteile!"},
    {"Textaufgaben", 1030, Uebungsart::Textaufgaben, ", berechne das Ergebnis der Aufgaben!"},
};

// Starts the main menu with a name (or none) typed into the start dialog.
bool Starten(CHauptmenue& menue, const QString& name) {
    // The handler is installed before show(), because ran() is read directly afterwards and the
    // start dialog must have been dealt with by then.
    const testsupport::OnNextModal start([name](QWidget* modal) {
        auto* dialog = qobject_cast<CStart*>(modal);
        // QVERIFY returns only from this lambda; the failure is recorded, but Starten itself
        // carries on.
        QVERIFY(dialog);
        if (name.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        qobject_cast<QLineEdit*>(dialog->Control(CStart::namensfeld))->setText(name);
        QTest::keyClick(dialog->Control(CStart::namensfeld), Qt::Key_Return);
    });
    menue.show();
    return start.ran() && QTest::qWaitForWindowActive(&menue);
}

// Presses a main-menu button and works in the exercise it opens.
bool InUebung(CHauptmenue& menue, int knopf, const std::function<void(CUebung&)>& arbeit) {
    // Capturing arbeit by reference is fine here, since the handler does not outlive this call.
    const testsupport::OnNextModal uebung([&arbeit](QWidget* modal) {
        auto* dialog = qobject_cast<CUebung*>(modal);
        QVERIFY(dialog);
        arbeit(*dialog);
    });
    QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
    return uebung.ran();
}

// Gives one answer and submits it, leaving the dialog ready for the next call. Each call counts as
// one task, so right, wrong, right ends at {2, 1, 3}: right, wrong, total.
void Antworten(CUebung& dialog, bool richtig) {
    Feldtexte antwort = dialog.Musterantwort();
    // Needs at least one field, whose text starts with a whole number, because std::stoi throws
    // otherwise. A model answer of "3" is typed as "4".
    if (!richtig) {
        // one more in the first field: another value, never an accepted form
        antwort.front().text = std::to_string(std::stoi(antwort.front().text) + 1);
    }
    for (const Feldtext& t : antwort) {
        QTest::keyClicks(dialog.Control(t.feld), QString::fromStdString(t.text));
    }
    // focusWidget() is null when no child has the focus, so the key then goes to the dialog
    // itself.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
    // Once a word problem shows its solution, another Return is needed to move on; without it the
    // next answer would meet the solution instead of a new task.
    if (auto* text = qobject_cast<CTextaufgaben*>(&dialog); text && text->LoesungGezeigt()) {
        QTest::keyClick(text->focusWidget(), Qt::Key_Return);
    }
}

// The numbers for weg match the rows of the data function below; any value other than 0 or 1
// closes the window directly.
void Schliessen(CUebung& dialog, int weg) {
    switch (weg) {
    case 0:
        QTest::mouseClick(dialog.Control(2), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    default:
        dialog.close();
        break;
    }
}

class UebungsstartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    // Qt Test pairs this with the test of the same name by the _data suffix. Seven buttons times
    // three ways of closing give 21 rows.
    void countersComeBackHoweverTheDialogCloses_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("weg");
        for (int i = 0; i < int(std::size(knoepfe)); ++i) {
            QTest::addRow("%s, Zurück zum Hauptmenü", knoepfe[i].name) << i << 0;
            QTest::addRow("%s, Escape", knoepfe[i].name) << i << 1;
            QTest::addRow("%s, close box", knoepfe[i].name) << i << 2;
        }
    }
    void countersComeBackHoweverTheDialogCloses() {
        QFETCH(int, index);
        QFETCH(int, weg);
        const Knopf& k = knoepfe[index];
        CHauptmenue menue;
        QVERIFY(Starten(menue, QStringLiteral("Ada")));
        QVERIFY(InUebung(menue, k.knopf, [&k, weg](CUebung& d) {
            QCOMPARE(d.Text(uebung::kopfzeile), QStringLiteral("Ada") + k.kopfzeile);
            QCOMPARE(d.punkte, Punktestand{});
            Antworten(d, true);
            Antworten(d, false);
            Antworten(d, true);
            Schliessen(d, weg);
        }));
        const Ergebnisse& e = menue.AktuelleSitzung().ergebnisse;
        // Checking all kinds, not just the one practised, catches counters written back to the
        // wrong exercise.
        for (const Uebungsart art : alleUebungsarten) {
            QCOMPARE(e[art], art == k.art ? (Punktestand{2, 1, 3}) : Punktestand{});
        }
        QCOMPARE(e.Summe(), (Punktestand{2, 1, 3}));
        QVERIFY(menue.isVisible());
    }

    void anExerciseOpenedAgainContinuesFromItsCounters() {
        CHauptmenue menue;
        QVERIFY(Starten(menue, QStringLiteral("Ben")));
        QVERIFY(InUebung(menue, 1007, [](CUebung& d) {
            // i < 3 makes the first three answers right and the other five wrong, giving {3, 5,
            // 8}.
            for (int i = 0; i < 8; ++i) {
                Antworten(d, i < 3);
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QVERIFY(InUebung(menue, 1007, [](CUebung& d) {
            // Checked before anything is answered, so these values can only come from the first
            // visit. The percentage is rounded: 3 of 8 is 37.5, shown as 38.
            QCOMPARE(d.punkte, (Punktestand{3, 5, 8}));
            const auto& [richtig, falsch, prozent] = uebung::Punktefelder;
            QCOMPARE(d.Text(richtig), QStringLiteral("3"));
            QCOMPARE(d.Text(falsch), QStringLiteral("5"));
            QCOMPARE(d.Text(prozent), QStringLiteral("38 Prozent richtig"));
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
    }

    void workedExampleOfTheRun() {
        CHauptmenue menue;
        QVERIFY(Starten(menue, QString())); // no name: "DefaultUser"
        QVERIFY(InUebung(menue, 1007, [](CUebung& d) {
            QCOMPARE(d.Text(uebung::kopfzeile),
                     QStringLiteral("DefaultUser, kürze die Brüche so weit wie möglich!"));
            Antworten(d, true);
            Antworten(d, true);
            Antworten(d, false);
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        QVERIFY(InUebung(menue, 1030, [](CUebung& d) {
            Antworten(d, false);
            d.close();
        }));
        const Ergebnisse& e = menue.AktuelleSitzung().ergebnisse;
        QCOMPARE(e[Uebungsart::Kuerzen], (Punktestand{2, 1, 3}));
        QCOMPARE(e[Uebungsart::Textaufgaben], (Punktestand{0, 1, 1}));
        // The sum adds each counter across the kinds: 2 + 0 right, 1 + 1 wrong, 3 + 1 in total.
        QCOMPARE(e.Summe(), (Punktestand{2, 2, 4}));
    }

    void leavingAtOnceChangesNothing() {
        CHauptmenue menue;
        QVERIFY(Starten(menue, QStringLiteral("Cem")));
        // All exercises run in the same menu, so a stray count from any of them would still show
        // in the single comparison at the end.
        for (const Knopf& k : knoepfe) {
            QVERIFY(
                InUebung(menue, k.knopf, [](CUebung& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
        }
        QCOMPARE(menue.AktuelleSitzung().ergebnisse, Ergebnisse{});
    }

    void aReturnMeantForAClosedExerciseLeavesTheMenuOpen() {
        CHauptmenue menue;
        QVERIFY(Starten(menue, QStringLiteral("Dia")));
        // Created before the exercise opens, so that closing it and the late Return are both timed
        // by this clock, without real waiting.
        testsupport::ManualClock uhr;
        QVERIFY(InUebung(menue, 1007, [](CUebung& d) {
            Antworten(d, true);
            QTest::keyClick(&d, Qt::Key_Escape);
        }));
        // the pupil presses Return once more, as if still in the exercise
        uhr.Advance(100);
        QTest::keyClick(menue.focusWidget() ? menue.focusWidget() : &menue, Qt::Key_Return);
        // Lets queued events run first, so that a delayed reaction to the Return would show up in
        // the checks below.
        QApplication::processEvents();
        QVERIFY(menue.isVisible());
        QCOMPARE(menue.AktuelleSitzung().ergebnisse.Summe(), (Punktestand{1, 0, 1}));
        menue.close();
    }
};

QUORIMO_TEST(UebungsstartTest);

} // namespace

#include "uebungsstart_test.moc"
