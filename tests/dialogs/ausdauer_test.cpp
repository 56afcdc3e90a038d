// A whole lesson of a random pupil, driven through the real main menu: exercises
// answered right, wrong, empty, over-long and pasted, with Tab, Return and
// "Nächste Aufgabe", closed by button, Escape and close box; the evaluation with
// its reset, the rule pages, the hints and the About box with its links; and
// now and then the program ended and started again. After every step the
// counters must add up everywhere and agree with what the pupil did.
//
// CI runs a short lesson. QUORIMO_AUSDAUER_AKTIONEN sets the number of actions
// (the README's long run takes 100,000), and QUORIMO_AUSDAUER_SEED replays the
// lesson of the seed that a failure printed. The run prints the seed, the time
// and the resident memory after 1,000 actions and at the end; from 20,000
// actions on, the end may be at most 5 % above the first.
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "dialogs/uebung_dialog.h"
#include "engine/zahlen.h"
#include "engine/zufall.h"
#include "screens/auswertung_dialog.h"
#include "screens/hinweis_dialog.h"
#include "screens/info_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"

#include "../support/qt_test_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace quorimo;

// A value counts only when it parses as a whole number above zero. Unset variables, words, 0,
// negative numbers and "100,000" with its comma all give vorgabe; "100000" is taken.
long long AusUmgebung(const char* name, long long vorgabe) {
    const QByteArray wert = qgetenv(name);
    bool ok = false;
    const long long zahl = wert.toLongLong(&ok);
    return ok && zahl > 0 ? zahl : vorgabe;
}

// Resident memory in kB, as the kernel counts it.
long long RssKilobytes() {
    // A system without this file gives -1, which the memory check of a long lesson reports as
    // unreadable.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The kernel states no size for this file, so the loop reads until readLine returns nothing. A
    // blank line would still hold its line break and not end it early.
    for (QByteArray zeile = status.readLine(); !zeile.isEmpty(); zeile = status.readLine()) {
        if (zeile.startsWith("VmRSS:")) {
            // From "VmRSS:   51200 kB", mid(6) drops the label, trimmed the blanks around the
            // rest, and the part before the next blank is 51200.
            return zeile.mid(6).trimmed().split(' ').front().toLongLong();
        }
    }
    return -1;
}

// The main-menu buttons that open an exercise, with the kind they count for.
struct Uebungsknopf {
    // Control number of the button in the main menu.
    int knopf;
    Uebungsart art;
};
// ImMenue draws an index from 0 to 6 into this table, so a new row needs a larger die there.
// Reordering the rows changes what a given seed replays.
constexpr std::array<Uebungsknopf, 7> uebungsknoepfe{{
    {1007, Uebungsart::Kuerzen},
    {1009, Uebungsart::Erweitern},
    {1008, Uebungsart::Kehrbruch},
    {1005, Uebungsart::Grund1},
    {1006, Uebungsart::Grund2},
    {1031, Uebungsart::Bruchteil},
    {1030, Uebungsart::Textaufgaben},
}};

// Pasted answers: digits, blanks, signs, letters, line breaks, other scripts' digits.
const std::array<QString, 10> einfuegetexte{
    QStringLiteral("12"),           QStringLiteral("007"),
    QStringLiteral("3/4"),          QStringLiteral(" 8"),
    QStringLiteral("abc"),          QStringLiteral("99999999999999"),
    QStringLiteral("4\n5"),         QString(),
    QStringLiteral("\u0663\u0664"), QStringLiteral("-5"),
};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Counters as they must be shown.
QString Anzeige(double wert) {
    // Goes through GerundetText and not through a plain number format, so that the comparison with
    // the fields on screen uses the engine's own rounding.
    return Text(GerundetText(wert));
}

// The pupil acts in steps queued on the event loop. Each step looks at the topmost modal dialog,
// does one random thing in it and checks the counters. Because opening a dialog blocks the step
// that did it, steps nest: the main menu's step waits while the steps in the exercise run. The
// members are therefore shared between steps that are still under way, and a step must expect them
// to have changed when an action returns.
class Schueler : public QObject {
    Q_OBJECT

public:
    // The seed is kept beside the generator because the generator cannot give it back for the
    // failure message.
    Schueler(std::uint32_t seed, long long aktionen)
        : zufall_(seed), seed_(seed), aktionen_(aktionen) {}

    // Runs the lesson; empty when nothing went wrong.
    QString Durchfuehren() {
        // Qt calls these handlers by slot name with the link as argument, so the two methods must
        // stay slots that take one QUrl. While they are set, links of these schemes are counted
        // here and start no mail program or browser.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "MailOeffnen");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "SeiteOeffnen");
        uhr_.start();
        // The timer fires only once the loop below runs; exec then returns when Aufraeumen quits
        // it.
        QTimer::singleShot(0, this, &Schueler::Schritt);
        schleife_.exec();
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The main menu goes before the result is handed back, so no window of the lesson outlives
        // it.
        menue_.reset();
        return fehler_;
    }

    // Counts a step when it begins, so steps waiting for a dialog to close are already in it.
    long long ausgefuehrt = 0;
    // Stays -1 in a lesson of fewer than 1,000 actions, or when the memory could not be read.
    long long rssNach1000 = -1;
    long long rssAmEnde = -1;
    qint64 millisekunden = 0;
    std::map<QString, long long> besuche; // steps by the dialog they were taken in
    int laeufe = 0;                       // program starts
    long long pruefungen = 0;             // answers judged

public slots:
    void MailOeffnen(const QUrl&) { ++mails_; }
    void SeiteOeffnen(const QUrl&) { ++seiten_; }

private:
    // Draws 0 to n - 1, so n must be at least 1. The standard fixes the numbers of mt19937 but not
    // how the distribution uses them: a seed replays the same lesson only with the same standard
    // library.
    int Wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }
    // Mit(70) is true for the draws 0 to 69 of 0 to 99.
    bool Mit(int prozent) { return Wuerfel(100) < prozent; }

    // Holds the last 12 actions for the failure message; a long lesson must not pile them up,
    // since its memory is measured.
    void Merken(const QString& aktion) {
        verlauf_.push_back(aktion);
        if (verlauf_.size() > 12) {
            verlauf_.pop_front();
        }
    }

    // Keeps the first failure only, since later ones may just follow from it. It does not stop the
    // current step: the next call of Schritt sees the text and begins to clean up.
    void Fehler(const QString& was) {
        if (!fehler_.isEmpty()) {
            return;
        }
        // The last two texts go into one arg call, so a percent sign in one of them is not taken
        // for a placeholder.
        QStringList letzte(verlauf_.begin(), verlauf_.end());
        fehler_ = QStringLiteral("seed %1, action %2: %3\n  last actions: %4")
                      .arg(seed_)
                      .arg(ausgefuehrt)
                      .arg(was, letzte.join(QStringLiteral(" | ")));
    }

    // One step. The next one is queued first: an action that opens a modal
    // dialog returns only when it closes, and the steps in between run inside it.
    void Schritt() {
        // No further step is queued on this path; Aufraeumen takes over the timer until everything
        // is closed.
        if (!fehler_.isEmpty() || ausgefuehrt >= aktionen_) {
            Aufraeumen();
            return;
        }
        QTimer::singleShot(0, this, &Schueler::Schritt);
        // A copy is needed because nested steps raise the member before Handeln returns. If step
        // 998 opens an exercise and seven steps run inside, the member stands at 1005 afterwards
        // while schritt is still 998, so the step numbered 1000 is met exactly once.
        const long long schritt = ++ausgefuehrt;
        Handeln();
        // Other steps may have run inside a dialog this one opened.
        Pruefen();
        // When step 1000 itself opened a dialog, this reading is taken after that dialog has
        // closed.
        if (schritt == 1000) {
            rssNach1000 = RssKilobytes();
        }
        if (schritt % 10000 == 0) {
            qInfo("Ausdauer: %lld actions, %lld kB resident, %lld s", schritt, RssKilobytes(),
                  uhr_.elapsed() / 1000);
        }
    }

    // Closes whatever is open, one dialog a step, then ends the lesson.
    void Aufraeumen() {
        // Queues itself before closing, as Schritt does: the closed dialog's loop has to return to
        // its opener before the next one below can be dealt with.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QTimer::singleShot(0, this, &Schueler::Aufraeumen);
            modal->close();
            return;
        }
        if (menue_ && menue_->isVisible()) {
            menue_->close();
        }
        // Time and memory are taken with the windows closed, just before the loop ends.
        millisekunden = uhr_.elapsed();
        rssAmEnde = RssKilobytes();
        schleife_.quit();
    }

    void Handeln() {
        QWidget* modal = QApplication::activeModalWidget();
        // Steps without a modal dialog are booked under the main menu, those that start the
        // program included.
        ++besuche[modal ? QString::fromUtf8(modal->metaObject()->className())
                        : QStringLiteral("quorimo::CHauptmenue")];
        // A menu that is missing or hidden means that the program is not running.
        if (!modal) {
            if (!menue_ || !menue_->isVisible()) {
                NeuerLauf();
            } else {
                ImMenue();
            }
            return;
        }
        // The seven exercises derive from CUebung, so one branch serves them; InUebung tells the
        // word problems apart itself.
        if (auto* d = qobject_cast<CStart*>(modal)) {
            InStart(*d);
        } else if (auto* d = qobject_cast<CUebung*>(modal)) {
            InUebung(*d);
        } else if (auto* d = qobject_cast<CAuswertung*>(modal)) {
            InAuswertung(*d);
        } else if (auto* d = qobject_cast<CRegeln_Detail*>(modal)) {
            Schliessen(*d, 2, QStringLiteral("rule page"));
        } else if (auto* d = qobject_cast<CRegeln*>(modal)) {
            InRegeln(*d);
        } else if (auto* d = qobject_cast<CHinweis*>(modal)) {
            Schliessen(*d, 2, QStringLiteral("hints"));
        } else if (auto* d = qobject_cast<CInfo*>(modal)) {
            InInfo(*d);
        } else if (auto* d = qobject_cast<QMessageBox*>(modal)) {
            InMeldung(*d);
        } else {
            // An unknown window is closed after it is reported, so the lesson can still end and
            // show the failure.
            Fehler(QStringLiteral("unexpected modal window %1")
                       .arg(QString::fromUtf8(modal->metaObject()->className())));
            modal->close();
        }
    }

    // The program ended (or has not begun): it starts again, with a new run.
    void NeuerLauf() {
        // The old menu is destroyed before the new one is built, as when a program ends. The new
        // menu and the empty counters must be in place before show, because the steps that answer
        // the start dialog run inside it and Pruefen reads the menu there.
        menue_.reset();
        ++laeufe;
        Merken(QStringLiteral("start the program"));
        menue_ = std::make_unique<CHauptmenue>();
        erwartet_ = Ergebnisse{};
        menue_->show(); // runs the start dialog inside
    }

    // Presses a button as a pupil would: with the mouse, or by tabbing to it
    // and pressing the space bar. A button the keyboard cannot reach is a fault.
    void Druecken(platform::Dialog& dialog, int knopf, const QString& was) {
        // A missing button is reported here, before anything is sent to a null widget.
        QWidget* ziel = dialog.Control(knopf);
        if (!ziel) {
            Fehler(QStringLiteral("no button %1").arg(knopf));
            return;
        }
        // Buttons that are no tab stops (an exercise's "Zurück zum Hauptmenü") have
        // their key elsewhere (Escape).
        if (Mit(70) || !(ziel->focusPolicy() & Qt::TabFocus)) {
            Merken(QStringLiteral("click %1").arg(was));
            // For a button that opens a dialog, this call returns only after that dialog has
            // closed, many steps later.
            QTest::mouseClick(ziel, Qt::LeftButton);
            return;
        }
        Merken(QStringLiteral("tab to %1 and press space").arg(was));
        // The limit of 40 presses ends the search when the button is in no tab round; the check
        // below then reports it.
        for (int i = 0; i < 40 && dialog.focusWidget() != ziel; ++i) {
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Tab);
        }
        if (dialog.focusWidget() != ziel) {
            Fehler(QStringLiteral("%1 cannot be reached with Tab").arg(was));
            return;
        }
        QTest::keyClick(ziel, Qt::Key_Space);
    }

    // Button 2 (or the one given), Escape or the close box.
    void Schliessen(platform::Dialog& dialog, int knopf, const QString& was) {
        // The first case throws again in Druecken, for mouse or keyboard.
        switch (Wuerfel(3)) {
        case 0:
            Druecken(dialog, knopf, was + QStringLiteral(": back"));
            break;
        case 1:
            Merken(was + QStringLiteral(": Escape"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        default:
            Merken(was + QStringLiteral(": close box"));
            dialog.close();
            break;
        }
    }

    // Compares the session with the pupil's own books first, then picks the next thing to do.
    void ImMenue() {
        CHauptmenue& m = *menue_;
        // Every dialog has closed and handed back what it had.
        if (!(m.AktuelleSitzung().ergebnisse == erwartet_)) {
            Fehler(QStringLiteral("main menu: the counters differ from the pupil's"));
        }
        // name_ is what InStart expects the dialog to hand over for the way it was closed.
        if (m.AktuelleSitzung().Spielername != name_) {
            Fehler(QStringLiteral("the main menu has another name than the pupil typed"));
        }
        // Out of 1,000: 600 exercises, 120 evaluations, 100 rules, 60 hints, 40 Info by button, 30
        // Info by window menu, 45 Tab presses and 5 ends of the program. The next step after such
        // an end starts a new run.
        const int wahl = Wuerfel(1000);
        if (wahl < 600) {
            const Uebungsknopf& u = uebungsknoepfe[static_cast<std::size_t>(Wuerfel(7))];
            // Must be set before the button is pressed: the exercise's steps run inside Druecken,
            // and InUebung books its counters under this kind.
            offeneArt_ = u.art;
            Druecken(m, u.knopf, QStringLiteral("exercise %1").arg(u.knopf));
        } else if (wahl < 720) {
            Druecken(m, 1032, QStringLiteral("evaluation"));
        } else if (wahl < 820) {
            Druecken(m, 1004, QStringLiteral("rules"));
        } else if (wahl < 880) {
            Druecken(m, 1064, QStringLiteral("hints"));
        } else if (wahl < 920) {
            Druecken(m, 1033, QStringLiteral("Info"));
        } else if (wahl < 950) {
            Merken(QStringLiteral("Info from the window menu"));
            // The action is triggered directly, without opening the window menu.
            m.SystemMenuItem(CHauptmenue::infoBefehl)->trigger();
        } else if (wahl < 995) {
            Merken(QStringLiteral("menu: Tab"));
            QTest::keyClick(m.focusWidget() ? m.focusWidget() : &m, Qt::Key_Tab);
        } else {
            Schliessen(m, 2, QStringLiteral("main menu"));
        }
    }

    void InStart(CStart& d) {
        // The run's tasks follow the lesson's seed, not the clock.
        Laufgenerator().Saeen(static_cast<std::uint32_t>(zufall_()));
        // Five in ten type a name, two paste one that is too long, two leave it empty and one
        // presses Escape.
        auto* feld = qobject_cast<QLineEdit*>(d.Control(CStart::namensfeld));
        const int wahl = Wuerfel(10);
        if (wahl < 5) {
            Merken(QStringLiteral("start: type a name and Return"));
            feld->clear();
            QTest::keyClicks(feld, QStringLiteral("Pia"));
            name_ = "Pia";
            QTest::keyClick(feld, Qt::Key_Return);
        } else if (wahl < 7) {
            // pasted, longer than a name may be, with umlauts
            Merken(QStringLiteral("start: paste a long name and click"));
            // 300 letters are offered and the field must cut them to Sitzung::maxNamenslaenge. "ä"
            // is one QString character but two bytes in UTF-8, so a limit applied to bytes would
            // show here or in the main menu.
            QApplication::clipboard()->setText(QString(300, u'\u00e4'));
            feld->clear();
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            // Read back from the field before the click, so the main menu is compared with the cut
            // name and not with the 300 letters.
            name_ = feld->text().toStdString();
            if (feld->text().size() != Sitzung::maxNamenslaenge) {
                Fehler(
                    QStringLiteral("the name field took %1 characters").arg(feld->text().size()));
            }
            QTest::mouseClick(d.Control(CStart::programmstart), Qt::LeftButton);
        } else if (wahl < 9) {
            Merken(QStringLiteral("start: empty name and Return"));
            feld->clear();
            // The message box runs its steps inside this call. name_ stays as it is, because a
            // later step has to close the start dialog in another way.
            QTest::keyClick(feld, Qt::Key_Return); // a message box, the dialog stays
        } else {
            Merken(QStringLiteral("start: Escape"));
            // The name the main menu must have when nobody typed one.
            name_ = "DefaultUser";
            QTest::keyClick(&d, Qt::Key_Escape);
        }
    }

    void InMeldung(QMessageBox& box) {
        switch (Wuerfel(3)) {
        case 0:
            Merken(QStringLiteral("message: Return"));
            QTest::keyClick(&box, Qt::Key_Return);
            break;
        case 1:
            Merken(QStringLiteral("message: Escape"));
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        default:
            Merken(QStringLiteral("message: OK"));
            // Needs a box with an OK button.
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            break;
        }
    }

    // Replaces a field's content by key strokes, so that the field's own limits and filters apply,
    // which setText could pass by. An empty text only clears the field.
    void Eintippen(QWidget* feld, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(feld);
        // Fields the pupil cannot type into are left alone, such as the given half when expanding
        // a fraction. A missing field ends here too, as the cast gives null.
        if (!edit || edit->isReadOnly() || !edit->isEnabled()) {
            return;
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Remembers the counters, does one thing, and then compares what moved with what that thing
    // had to move. urteil carries the expectation from the chosen branch to the checks at the end.
    void InUebung(CUebung& d) {
        auto* text = qobject_cast<CTextaufgaben*>(&d);
        // A copy, because the check changes d.punkte in place.
        const Punktestand vorher = d.punkte;
        // 0 wrong, 1 right, 2 either, -1 no check at all
        int urteil = -1;
        const int wahl = Wuerfel(100);
        // A word problem stays on screen with its solution after a wrong answer. Nothing done in
        // this state is a check, so urteil stays -1 and the counters must stand still, even for a
        // click on Berechnen.
        if (text && text->LoesungGezeigt()) {
            if (wahl < 40) {
                Merken(QStringLiteral("Return on Nächste Aufgabe"));
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
            } else if (wahl < 70) {
                Druecken(d, textaufgaben::felder::naechsteAufgabe,
                         QStringLiteral("Nächste Aufgabe"));
            } else if (wahl < 80) {
                Merken(QStringLiteral("click the locked Berechnen"));
                QTest::mouseClick(d.Control(uebung::berechnen), Qt::LeftButton);
            } else if (wahl < 88) {
                Merken(QStringLiteral("Tab"));
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Tab);
            } else {
                Schliessen(d, 2, QStringLiteral("exercise"));
            }
        } else if (wahl < 40) {
            const bool richtig = Mit(60);
            // Gives the number and the text of the fields for the task on screen. The wrong answer
            // below needs a whole number in the first text, as std::stoll throws on anything else.
            Feldtexte antwort = d.Musterantwort();
            if (!richtig) {
                // one more in the first field: another value, never an accepted form
                antwort.front().text = std::to_string(std::stoll(antwort.front().text) + 1);
            }
            for (const Feldtext& t : antwort) {
                Eintippen(d.Control(t.feld), Text(t.text));
            }
            // Set before the key press or click, from what was typed and not from what the dialog
            // says.
            urteil = richtig ? 1 : 0;
            if (Mit(75)) {
                Merken(richtig ? QStringLiteral("right answer, Return")
                               : QStringLiteral("wrong answer, Return"));
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
            } else {
                Merken(richtig ? QStringLiteral("right answer, click Berechnen")
                               : QStringLiteral("wrong answer, click Berechnen"));
                QTest::mouseClick(d.Control(uebung::berechnen), Qt::LeftButton);
            }
        } else if (wahl < 48) {
            Merken(QStringLiteral("empty answer, Return"));
            for (const Feldtext& t : d.Musterantwort()) {
                Eintippen(d.Control(t.feld), QString());
            }
            QTest::keyClick(&d, Qt::Key_Return);
            urteil = 2; // a difference of 0 is right with both fields empty
        } else if (wahl < 55) {
            Merken(QStringLiteral("over-long answer, Return"));
            const Feldtexte antwort = d.Musterantwort();
            // Fifteen digits; the field may keep at most platform::maxAnswerDigits of them.
            // Whether the rest happens to be right is left open, but it must count as one check.
            Eintippen(d.Control(antwort.front().feld), QStringLiteral("123456789012345"));
            if (const auto* edit = qobject_cast<QLineEdit*>(d.Control(antwort.front().feld));
                edit && edit->text().size() > platform::maxAnswerDigits) {
                Fehler(QStringLiteral("an answer field took %1 digits").arg(edit->text().size()));
            }
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
            urteil = 2;
        } else if (wahl < 65) {
            const QString eingefuegt =
                einfuegetexte[static_cast<std::size_t>(Wuerfel(int(einfuegetexte.size())))];
            Merken(QStringLiteral("paste \"%1\"").arg(eingefuegt));
            QApplication::clipboard()->setText(eingefuegt);
            const Feldtexte antwort = d.Musterantwort();
            // Any of the answer fields may get the text. It is not cleared first, so the paste
            // joins what is already there.
            auto* feld =
                d.Control(antwort[static_cast<std::size_t>(Wuerfel(int(antwort.size())))].feld);
            feld->setFocus();
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            for (const Feldtext& t : antwort) {
                const auto* edit = qobject_cast<QLineEdit*>(d.Control(t.feld));
                // Compares with '0' to '9' and does not ask QChar::isDigit, which would also
                // accept the Arabic-Indic digits among the pasted texts.
                for (const QChar c : edit->text()) {
                    if (c < u'0' || c > u'9') {
                        Fehler(QStringLiteral("an answer field holds \"%1\"").arg(edit->text()));
                    }
                }
            }
            // In the other half the pasted text stays in the field for a later step, and no check
            // may be counted now.
            if (Mit(50)) {
                QTest::keyClick(feld, Qt::Key_Return);
                urteil = 2;
            }
        } else if (wahl < 70) {
            Merken(QStringLiteral("type letters"));
            const Feldtexte antwort = d.Musterantwort();
            // No Return follows, so urteil stays -1.
            QTest::keyClicks(d.Control(antwort.front().feld), QStringLiteral("x,y"));
        } else if (wahl < 80) {
            Merken(QStringLiteral("Tab"));
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Tab);
        } else if (wahl < 85) {
            Merken(QStringLiteral("Return with whatever the fields hold"));
            QTest::keyClick(&d, Qt::Key_Return);
            urteil = 2;
        } else {
            Schliessen(d, 2, QStringLiteral("exercise"));
        }

        // The dialog can still be read after it was closed above: this step runs inside its loop,
        // and its opener goes on only when the step is done.
        const Punktestand& nachher = d.punkte;
        // From 3 right, 1 wrong and 4 in all, a check must lead to 5 in all: a right answer to 4,
        // 1, 5 and a wrong one to 3, 2, 5.
        const bool gezaehlt = nachher.gesamt == vorher.gesamt + 1;
        if (urteil == -1 && !(nachher == vorher)) {
            Fehler(QStringLiteral("counters moved without a check"));
        } else if (urteil >= 0 && !gezaehlt) {
            Fehler(QStringLiteral("a check was not counted"));
        } else if (urteil == 1 && nachher.richtig != vorher.richtig + 1) {
            Fehler(QStringLiteral("a right answer was judged wrong"));
        } else if (urteil == 0 && nachher.falsch != vorher.falsch + 1) {
            Fehler(QStringLiteral("a wrong answer was judged right"));
        }
        // Answers whose verdict was left open count here too.
        if (gezaehlt) {
            ++pruefungen;
        }
        // The counters, now compared with the action, become the expected ones. The main menu and
        // the evaluation are held against them later.
        erwartet_[offeneArt_] = nachher;
    }

    void InAuswertung(CAuswertung& d) {
        if (!(d.ergebnisse == erwartet_)) {
            Fehler(QStringLiteral("the evaluation got other counters than the run's"));
        }
        // 1057 shows the total of all answers and 1035 the right ones.
        if (d.Text(1057) != Anzeige(erwartet_.Summe().gesamt) ||
            d.Text(1035) != Anzeige(erwartet_.Summe().richtig)) {
            Fehler(QStringLiteral("the evaluation shows other totals"));
        }
        if (Mit(30)) {
            Druecken(d, CAuswertung::ruecksetzen, QStringLiteral("reset"));
            // The pupil's books are cleared with the dialog's; the main menu must show the same
            // once the evaluation has closed.
            erwartet_ = Ergebnisse{};
            if (!(d.ergebnisse == erwartet_) || d.Text(1057) != QStringLiteral("0")) {
                Fehler(QStringLiteral("the reset left counters"));
            }
        } else {
            Schliessen(d, 2, QStringLiteral("evaluation"));
        }
    }

    void InRegeln(CRegeln& d) {
        // The page buttons in the order they stand on screen, from top to bottom.
        static constexpr std::array seiten{1032, 1037, 1034, 1035, 1036};
        if (Mit(60)) {
            const int knopf = seiten[static_cast<std::size_t>(Wuerfel(int(seiten.size())))];
            Druecken(d, knopf, QStringLiteral("rule page %1").arg(knopf));
        } else {
            Schliessen(d, 2, QStringLiteral("rules"));
        }
    }

    void InInfo(CInfo& d) {
        // The press must raise the sum of both counts by exactly one.
        const int mails = mails_;
        const int seiten = seiten_;
        if (Mit(40)) {
            const bool mail = Mit(50);
            Druecken(d, mail ? CInfo::feedback : CInfo::homepageKnopf,
                     mail ? QStringLiteral("feedback link") : QStringLiteral("homepage link"));
            if (mails_ + seiten_ != mails + seiten + 1) {
                Fehler(QStringLiteral("a link button did not open its link"));
            }
        } else {
            // Info closes with button 1, the other screens with button 2.
            Schliessen(d, platform::idOk, QStringLiteral("Info"));
        }
    }

    // gesamt = richtig + falsch everywhere; the run's counters as the pupil made them.
    void Pruefen() {
        const auto stimmt = [](const Punktestand& p) { return p.gesamt == p.richtig + p.falsch; };
        if (menue_) {
            // While an exercise is open the menu may still hold older counters, so only their sums
            // are checked here. ImMenue compares the values themselves.
            const Ergebnisse& e = menue_->AktuelleSitzung().ergebnisse;
            for (const Uebungsart art : alleUebungsarten) {
                if (!stimmt(e[art])) {
                    Fehler(QStringLiteral("main menu: gesamt != richtig + falsch"));
                }
            }
            if (!stimmt(e.Summe())) {
                Fehler(QStringLiteral("main menu: the totals do not add up"));
            }
        }
        if (const auto* d = qobject_cast<CUebung*>(QApplication::activeModalWidget())) {
            if (!stimmt(d->punkte)) {
                Fehler(QStringLiteral("exercise: gesamt != richtig + falsch"));
            }
            // Word problems show their score in fields with other numbers, because their task uses
            // the usual ones.
            const auto& [richtig, falsch, prozent] = qobject_cast<const CTextaufgaben*>(d)
                                                         ? textaufgaben::felder::Punktefelder
                                                         : uebung::Punktefelder;
            if (d->Text(richtig) != Anzeige(d->punkte.richtig) ||
                d->Text(falsch) != Anzeige(d->punkte.falsch)) {
                Fehler(QStringLiteral("exercise: the score panel shows other counters"));
            }
        }
        if (const auto* d = qobject_cast<CAuswertung*>(QApplication::activeModalWidget())) {
            for (const Uebungsart art : alleUebungsarten) {
                if (!stimmt(d->ergebnisse[art])) {
                    Fehler(QStringLiteral("evaluation: gesamt != richtig + falsch"));
                }
            }
        }
    }

    // The one source of chance for the lesson: an extra draw anywhere changes all that follows for
    // the same seed.
    std::mt19937 zufall_;
    std::uint32_t seed_;
    long long aktionen_;
    QEventLoop schleife_;
    QElapsedTimer uhr_;
    std::unique_ptr<CHauptmenue> menue_;
    // The counters as the pupil knows them for the current run; a new run and a reset empty them.
    Ergebnisse erwartet_;
    // Kind of the exercise opened last. The first value has no meaning until ImMenue opens one.
    Uebungsart offeneArt_ = Uebungsart::Kuerzen;
    std::string name_;
    std::deque<QString> verlauf_;
    QString fehler_;
    int mails_ = 0;
    int seiten_ = 0;
};

// Runs one lesson and judges it afterwards by its failure text, its number of checks and its
// memory.
class AusdauerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void aRandomPupilWorksThroughEveryDialog() {
        // The fixed default makes an ordinary run repeatable. A seed from the environment is cut
        // to 32 bits.
        const auto seed =
            static_cast<std::uint32_t>(AusUmgebung("QUORIMO_AUSDAUER_SEED", 20240917));
        const long long aktionen = AusUmgebung("QUORIMO_AUSDAUER_AKTIONEN", 3000);
        qInfo("Ausdauer: seed %u, %lld actions (QUORIMO_AUSDAUER_SEED, QUORIMO_AUSDAUER_AKTIONEN)",
              seed, aktionen);
        Schueler schueler(seed, aktionen);
        const QString fehler = schueler.Durchfuehren();
        // Printed before the first check, so a failed lesson shows its figures too.
        qInfo("Ausdauer: %lld actions in %.1f s, %d program starts, %lld answers judged; "
              "resident memory %lld kB after 1,000 actions, %lld kB at the end",
              schueler.ausgefuehrt, schueler.millisekunden / 1000.0, schueler.laeufe,
              schueler.pruefungen, schueler.rssNach1000, schueler.rssAmEnde);
        for (const auto& [dialog, schritte] : schueler.besuche) {
            qInfo("Ausdauer: %lld steps in %s", schritte, qPrintable(dialog));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        // Schritt stops at the limit, so a lesson without a failure has run exactly this many
        // steps.
        QCOMPARE(schueler.ausgefuehrt, aktionen);
        // a lesson that never judged an answer would have tested little
        QVERIFY(schueler.pruefungen > aktionen / 10);
        // After 1,000 actions every dialog, picture and font has been used; the
        // rest of a lesson only repeats them, so memory that still grows is
        // held for good. A short lesson is too short to tell.
        constexpr long long langGenug = 20000;
        // Percent by which the end may exceed the first reading.
        constexpr long long prozentSpielraum = 5;
        if (aktionen >= langGenug) {
            // A reading of -1 fails a long lesson here, since the comparison below would mean
            // nothing with it.
            QVERIFY2(schueler.rssNach1000 > 0 && schueler.rssAmEnde > 0,
                     "the resident memory could not be read from /proc/self/status");
            // Both sides are multiplied to stay with whole numbers: from 100,000 kB, an end of
            // 105,000 kB still passes and 105,001 kB fails.
            QVERIFY2(schueler.rssAmEnde * 100 <= schueler.rssNach1000 * (100 + prozentSpielraum),
                     qPrintable(QStringLiteral("resident memory grew from %1 kB after 1,000 "
                                               "actions to %2 kB after %3 actions, more than %4 %")
                                    .arg(schueler.rssNach1000)
                                    .arg(schueler.rssAmEnde)
                                    .arg(aktionen)
                                    .arg(prozentSpielraum)));
        }
    }
};

QUORIMO_TEST(AusdauerTest);

} // namespace

#include "ausdauer_test.moc"
