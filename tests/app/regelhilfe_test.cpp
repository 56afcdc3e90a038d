// F1 through the real main menu: in an exercise the rule page that explains
// the task on screen, the very page the rules menu opens; everywhere else the
// operating hints. Leaving the page returns to the exercise as it was.
#include "app/hauptmenue_dialog.h"
#include "dialogs/uebung_dialog.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/textaufgaben.h"
#include "platform/pictures.h"
#include "screens/hinweis_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"
#include "translation/translation.h"

#include "../screens/hilfen.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"
#include "../support/uebungszustand.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quorimo;
using namespace testsupport;

// A rule page as it shows: its number, its picture and what a screen reader
// calls the picture, and the caption.
struct Seitenbild {
    // Page 0 and picture 0 stay when nothing was captured. The tests check against them, so that a
    // page that never opened fails instead of passing.
    int seite = 0;
    int bild = 0;
    QString bildname;
    QString titel;
    // Compares all four members, so the right page number with another picture, spoken name or
    // caption still counts as a different page.
    friend bool operator==(const Seitenbild&, const Seitenbild&) = default;
};

// QCOMPARE finds this by argument-dependent lookup and prints both pages when they differ; it also
// frees the returned string. The two strings go into one arg() call, so a percent sign in a
// picture's name is not taken for the placeholder of the caption.
char* toString(const Seitenbild& s) {
    return QTest::toString(QStringLiteral("Seite %1, Bild %2 \"%3\", \"%4\"")
                               .arg(s.seite)
                               .arg(s.bild)
                               .arg(s.bildname, s.titel));
}

// Asks the page which picture it drew and looks up the view by the object name built from that
// number: picture 7 would be sought as "picture7".
Seitenbild Gezeigt(const CRegeln_Detail& detail) {
    const int bild = detail.DrawnPicture(CRegeln_Detail::bildPosition);
    const auto* view =
        detail.findChild<platform::PictureView*>(QStringLiteral("picture%1").arg(bild));
    // A missing view gives an empty name instead of a crash, and the comparison with the other
    // capture then shows the difference.
    return {detail.Seite, bild, view ? view->accessibleName() : QString(), detail.windowTitle()};
}

// The button of each page in the rules menu.
const std::map<int, int> seitenknopf{{1, 1032}, {2, 1037}, {3, 1034}, {4, 1035}, {5, 1036}};

// Page `seite` as the rules menu opens it.
Seitenbild AusDenRegeln(CHauptmenue& menue, int seite) {
    // Filled from inside the innermost callback and read only after both dialogs are closed.
    Seitenbild gezeigt;
    // Two dialogs are nested here. Each callback closes its own dialog with Escape, the page first
    // and the rules menu after it, so that the main menu is free again for the exercise that
    // follows.
    const bool offen = testhilfen::Oeffnen<CRegeln>(menue, 1004, [&](CRegeln& regeln) {
        QVERIFY(testhilfen::Oeffnen<CRegeln_Detail>(regeln, seitenknopf.at(seite),
                                                    [&gezeigt](CRegeln_Detail& detail) {
                                                        gezeigt = Gezeigt(detail);
                                                        QTest::keyClick(&detail, Qt::Key_Escape);
                                                    }));
        QTest::keyClick(&regeln, Qt::Key_Escape);
    });
    // QVERIFY returns without a value and so cannot stand in a function that returns one. The
    // warning names the page, and the caller fails when it compares page 0 with the page it
    // wanted.
    if (!offen) {
        qWarning("the rules menu did not open page %d", seite);
    }
    return gezeigt;
}

// Runs `ausloesen` in the exercise and returns the rule page it opened, closed
// with Escape; a page number of 0 when none opened. The exercise is active
// again when it returns.
Seitenbild SeiteVon(CUebung& dialog, const std::function<void()>& ausloesen) {
    Seitenbild gezeigt;
    // Set up before the trigger runs, so the handler is in place when the page opens. A modal
    // dialog of another class fails the cast and leaves the page number at 0.
    const testsupport::OnNextModal seite([&gezeigt](QWidget* modal) {
        auto* detail = qobject_cast<CRegeln_Detail*>(modal);
        QVERIFY(detail);
        gezeigt = Gezeigt(*detail);
        QTest::keyClick(detail, Qt::Key_Escape);
    });
    ausloesen();
    // A window becomes active again only through later events. Without this wait the focus read by
    // the next ZustandVon, or the next key press, could meet a dialog that is not active yet.
    if (!QTest::qWaitForWindowActive(&dialog)) {
        qWarning("the exercise is not active again");
    }
    return gezeigt;
}

// F1 where the key goes: to the control with the focus.
void F1(CUebung& dialog) {
    // focusWidget() is null when no child has the focus; the key then goes to the dialog itself.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
}

using NeueGrundaufgabe = grundrechenarten::Aufgabe (*)(Zufallsgenerator&);

// Builds a predicate that draws one task and compares its operation. Both values are captured by
// copy because the predicate is stored in the case list and outlives this call.
std::function<bool(Zufallsgenerator&)> Rechenart(NeueGrundaufgabe neu, int rechenart) {
    return [neu, rechenart](Zufallsgenerator& g) { return neu(g).rechenart == rechenart; };
}

// The same for word problems: one draw, matched by its sentence number.
std::function<bool(Zufallsgenerator&)> Satz(int satz) {
    return [satz](Zufallsgenerator& g) { return textaufgaben::NeueAufgabe(g).satzNummer == satz; };
}

// Accepts without drawing, so SaatFuer settles on seed 1 for these cases.
bool Irgendeine(Zufallsgenerator&) {
    return true;
}

// One case: the button that opens the exercise, the condition its seed must meet, and the rule
// page F1 has to show.
struct Fall {
    const char* name;
    int knopf; // in the main menu
    // True for a generator whose task is the one wanted when F1 is pressed.
    std::function<bool(Zufallsgenerator&)> aufgabe;
    int seite;
    bool erstFalsch = false; // a wrong answer before F1
};

// The data function hands over only an index into this list. Being static, the list is built once
// and the reference the test holds stays valid.
const std::vector<Fall>& Faelle() {
    using namespace grundrechenarten;
    static const std::vector<Fall> faelle{
        {"Kuerzen", 1007, Irgendeine, 2},
        {"Erweitern", 1009, Irgendeine, 2},
        {"Kehrbruch", 1008, Irgendeine, 5},
        {"Grund1 +", 1005, Rechenart(grund1::NeueAufgabe, plus), 3},
        {"Grund1 -", 1005, Rechenart(grund1::NeueAufgabe, minus), 3},
        {"Grund1 *", 1005, Rechenart(grund1::NeueAufgabe, mal), 4},
        {"Grund1 /", 1005, Rechenart(grund1::NeueAufgabe, geteilt), 5},
        {"Grund2 +", 1006, Rechenart(grund2::NeueAufgabe, plus), 3},
        {"Grund2 -", 1006, Rechenart(grund2::NeueAufgabe, minus), 3},
        {"Grund2 *", 1006, Rechenart(grund2::NeueAufgabe, mal), 4},
        {"Grund2 /", 1006, Rechenart(grund2::NeueAufgabe, geteilt), 5},
        // the page of the next task, not of the one whose solution is shown
        {"Grund2, * after a wrong /", 1006,
         [](Zufallsgenerator& g) {
             // Two draws in order: && evaluates the left side first, so the first task must be a
             // division and the second a multiplication. The wrong answer uses up the division,
             // and F1 then has to show page 4 for the multiplication, not page 5.
             return grund2::NeueAufgabe(g).rechenart == geteilt &&
                    grund2::NeueAufgabe(g).rechenart == mal;
         },
         4, true},
        {"Bruchteil", 1031, Irgendeine, 4},
        {"Textaufgaben 1, multiplied", 1030, Satz(1), 4},
        {"Textaufgaben 9, reciprocals added", 1030, Satz(9), 3},
        {"Textaufgaben 10, reciprocals multiplied", 1030, Satz(10), 4},
        {"Textaufgaben 11, reciprocals divided", 1030, Satz(11), 5},
        {"Textaufgaben 12, then added", 1030, Satz(12), 3},
        {"Textaufgaben 18, then multiplied", 1030, Satz(18), 4},
        // the task stays beside its solution, the focus on "Nächste Aufgabe"
        {"Textaufgaben 11, solution shown", 1030, Satz(11), 5, true},
    };
    return faelle;
}

// Tries seeds 1, 2, 3 and so on, each with a fresh generator, and returns the first one the
// predicate accepts. Seeding the running generator with it repeats the same draws in the exercise.
// The search has no upper limit, so a new case needs a predicate that some seed can meet.
std::uint32_t SaatFuer(const Fall& fall) {
    for (std::uint32_t saat = 1;; ++saat) {
        Zufallsgenerator probe(saat);
        if (fall.aufgabe(probe)) {
            return saat;
        }
    }
}

struct Uebungsknopf {
    const char* name;
    int knopf;
};

// One entry for each exercise; which task is drawn does not matter to the test that uses this
// list.
const Uebungsknopf uebungen[] = {
    {"Kuerzen", 1007}, {"Erweitern", 1009}, {"Kehrbruch", 1008},    {"Grund1", 1005},
    {"Grund2", 1006},  {"Bruchteil", 1031}, {"Textaufgaben", 1030},
};

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The states and captions are collected in callbacks while dialogs are open
// and mostly compared after they have closed.
class RegelhilfeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    // Runs after every row, failed ones too, so a language chosen by one row does not reach the
    // next.
    void cleanup() { testsupport::UseTestLanguage(); }

    void f1ShowsTheRuleOfTheTaskAndLeavesTheExerciseAsItWas_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Faelle().size()); ++i) {
            QTest::newRow(Faelle()[i].name) << i;
        }
    }
    // The expected page is taken from the rules menu first, then the exercise is opened and F1
    // pressed there; the two captures must be equal.
    void f1ShowsTheRuleOfTheTaskAndLeavesTheExerciseAsItWas() {
        QFETCH(int, index);
        const Fall& fall = Faelle()[index];
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        const Seitenbild erwartet = AusDenRegeln(menue, fall.seite);
        QCOMPARE(erwartet.seite, fall.seite);
        // Without a picture on the page, two equally empty captures would pass as the same.
        QVERIFY(erwartet.bild != 0);

        // Seeded only now, after the visit to the rules menu and right before the exercise opens:
        // a draw in between would shift the sequence and bring up another task than the one
        // SaatFuer found.
        Laufgenerator().Saeen(SaatFuer(fall));
        Seitenbild gezeigt;
        Zustand vorher;
        Zustand nachher;
        QVERIFY(InUebung(menue, fall.knopf, [&](CUebung& dialog) {
            if (fall.erstFalsch) {
                FalschAntworten(dialog);
            }
            // Puts input into the exercise before its state is taken, so that a page which cleared
            // it would be noticed.
            Eintippen(dialog);
            vorher = ZustandVon(dialog);
            gezeigt = SeiteVon(dialog, [&dialog] { F1(dialog); });
            nachher = ZustandVon(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        // Compared after the exercise has closed. A failing check inside the callback would return
        // from it before the Escape and leave the dialog open.
        QCOMPARE(gezeigt, erwartet);
        // Makes sure F1 was sent from a control of the exercise and not from the bare dialog.
        QVERIFY(vorher.fokus.startsWith(QStringLiteral("control 10")));
        if (fall.erstFalsch) {
            // None right, one wrong, one in total: the wrong answer was really counted before F1.
            QCOMPARE(vorher.punkte, (Punktestand{0, 1, 1}));
        }
        VergleicheZustand(vorher, nachher);
    }

    // The page's button says where it leads: from an exercise back to the
    // task, from the rules menu back to the rules, on the screen and to a
    // screen reader. It leads there too.
    void theButtonBackSaysWhereItLeads_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("zurAufgabe");
        QTest::addColumn<QString>("zuDenRegeln");
        QTest::newRow("de") << "de"
                            << "Zurück zur Aufgabe"
                            << "Zurück zu den Rechenregeln";
        QTest::newRow("en") << "en"
                            << "Back to the question"
                            << "Back to the rules";
    }
    void theButtonBackSaysWhereItLeads() {
        QFETCH(QString, sprache);
        QFETCH(QString, zurAufgabe);
        QFETCH(QString, zuDenRegeln);
        // Set before the menu is built, so that every dialog of this row is created in the row's
        // language.
        QVERIFY(translation::UseLanguage(sprache));
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Eva")));
        QString ausDenRegeln;
        QString ausDenRegelnGesagt;
        bool zurueckInDenRegeln = false;
        QVERIFY(testhilfen::Oeffnen<CRegeln>(menue, 1004, [&](CRegeln& regeln) {
            QVERIFY(testhilfen::Oeffnen<CRegeln_Detail>(
                regeln, seitenknopf.at(4), [&](CRegeln_Detail& detail) {
                    // The visible text and the text for a screen reader are read separately, since
                    // one can be right while the other is not.
                    ausDenRegeln = detail.Text(CRegeln_Detail::zurueck);
                    ausDenRegelnGesagt =
                        testhilfen::Gesagt(detail.Control(CRegeln_Detail::zurueck));
                    // A click on the button instead of Escape, because the button itself has to
                    // lead back.
                    QTest::mouseClick(detail.Control(CRegeln_Detail::zurueck), Qt::LeftButton);
                }));
            // Must be read between the closing of the page and the Escape below: only then does
            // the rules menu have to be the topmost modal window.
            zurueckInDenRegeln = QApplication::activeModalWidget() == &regeln;
            QTest::keyClick(&regeln, Qt::Key_Escape);
        }));
        QCOMPARE(ausDenRegeln, zuDenRegeln);
        QCOMPARE(ausDenRegelnGesagt, zuDenRegeln);
        QVERIFY(zurueckInDenRegeln);

        QString ausDerAufgabe;
        QString ausDerAufgabeGesagt;
        bool zurueckInDerAufgabe = false;
        QVERIFY(InUebung(menue, 1005, [&](CUebung& dialog) {
            const testsupport::OnNextModal seite([&](QWidget* modal) {
                auto* detail = qobject_cast<CRegeln_Detail*>(modal);
                QVERIFY(detail);
                ausDerAufgabe = detail->Text(CRegeln_Detail::zurueck);
                ausDerAufgabeGesagt = testhilfen::Gesagt(detail->Control(CRegeln_Detail::zurueck));
                QTest::mouseClick(detail->Control(CRegeln_Detail::zurueck), Qt::LeftButton);
            });
            F1(dialog);
            // Tells a missing page apart from a page with the wrong caption.
            QVERIFY(seite.ran());
            zurueckInDerAufgabe = QTest::qWaitForWindowActive(&dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QCOMPARE(ausDerAufgabe, zurAufgabe);
        QCOMPARE(ausDerAufgabeGesagt, zurAufgabe);
        QVERIFY(zurueckInDerAufgabe);
    }

    void theContextMenuEntryDoesWhatF1Does_data() {
        QTest::addColumn<int>("knopf");
        for (const Uebungsknopf& u : uebungen) {
            QTest::newRow(u.name) << u.knopf;
        }
    }
    void theContextMenuEntryDoesWhatF1Does() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        // Qt shows what follows the tab in a menu entry as its shortcut, in a column of its own.
        const QString eintrag = QStringLiteral("Rechenregel zu dieser Aufgabe\tF1");
        Seitenbild mitF1;
        Seitenbild ausDemMenue;
        Zustand vorher;
        Zustand nachher;
        bool menueOffen = false;
        QVERIFY(InUebung(menue, knopf, [&](CUebung& dialog) {
            QAction* action = dialog.HelpMenuItem();
            QVERIFY(action);
            QCOMPARE(action->text(), eintrag);
            // With this policy Qt builds the context menu from the actions of the widget, so the
            // entry needs no menu code in the dialog.
            QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
            Eintippen(dialog);
            mitF1 = SeiteVon(dialog, [&dialog] { F1(dialog); });
            // Taken after the visit by F1, so the comparison covers only what the context menu
            // does. Both visits happen in the same open exercise and so concern the same task,
            // whatever was drawn.
            vorher = ZustandVon(dialog);
            ausDemMenue =
                SeiteVon(dialog, [&] { menueOffen = KontextmenueWaehlen(dialog, eintrag); });
            nachher = ZustandVon(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY2(menueOffen, "no context menu opened");
        // Two captures without a page would be equal as well; a picture number other than 0 rules
        // that out.
        QVERIFY(mitF1.bild != 0);
        QCOMPARE(ausDemMenue, mitF1);
        VergleicheZustand(vorher, nachher);
    }

    void f1ElsewhereOpensTheHints_data() {
        QTest::addColumn<int>("knopf"); // 0: the main menu itself
        QTest::newRow("main menu") << 0;
        QTest::newRow("Auswertung") << 1032;
        QTest::newRow("Rechenregeln") << 1004;
    }
    void f1ElsewhereOpensTheHints() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Cem")));
        QString hinweise;
        bool zurueck = false;
        // Presses F1 in any window, closes the hints and notes whether that window is in front
        // again. It serves the main menu and the screens opened from it.
        const auto f1 = [&hinweise, &zurueck](QWidget& dialog) {
            const testsupport::OnNextModal offen([&hinweise](QWidget* modal) {
                QVERIFY(qobject_cast<CHinweis*>(modal));
                hinweise = modal->windowTitle();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            QTest::keyClick(&dialog, Qt::Key_F1);
            QVERIFY(offen.ran());
            // A screen opened from the menu must be the active modal window again; for the main
            // menu it is enough that no modal window is left.
            zurueck = dialog.isVisible() && (QApplication::activeModalWidget() == &dialog ||
                                             !QApplication::activeModalWidget());
        };
        if (knopf == 0) {
            f1(menue);
        } else {
            // Handles the screen itself, while the handler inside f1 takes the hints that open
            // over it. The Escape closes the screen so that control returns to the click.
            const testsupport::OnNextModal bildschirm([&f1](QWidget* modal) {
                f1(*modal);
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
            QVERIFY(bildschirm.ran());
        }
        QCOMPARE(hinweise, QStringLiteral("Hinweise zur Bedienung"));
        QVERIFY2(zurueck, "leaving the hints did not return to where F1 was pressed");
        QVERIFY(menue.isVisible());
    }

    // A page does not open a page over itself.
    void f1OnARulePageOrTheHintsOpensNothingMore_data() {
        QTest::addColumn<int>("knopf");
        QTest::newRow("rule page from an exercise") << 1007;
        QTest::newRow("rule page from the rules menu") << 1004;
        QTest::newRow("Bedienungshinweise") << 1064;
    }
    void f1OnARulePageOrTheHintsOpensNothingMore() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Dan")));
        bool seiteOffen = false;
        bool nochEine = false;
        // Remembers that the page was open at all, because "no second page" would also hold if the
        // first had never appeared.
        const auto f1 = [&seiteOffen, &nochEine](QWidget* seite) {
            seiteOffen = seite->isVisible();
            // This handler should not run. If it does, it closes the extra window, so the test
            // goes on and fails at the end with its message.
            const testsupport::OnNextModal weitere([&nochEine](QWidget* modal) {
                nochEine = true;
                modal->close();
            });
            QTest::keyClick(seite, Qt::Key_F1);
            QTest::keyClick(seite, Qt::Key_Escape);
        };
        const testsupport::OnNextModal bildschirm([&f1, knopf](QWidget* modal) {
            // The hints open straight from the main menu, so the window is already the page to
            // test. The other two rows need one more step inside it.
            if (knopf == 1064) {
                f1(modal);
                return;
            }
            const testsupport::OnNextModal seite([&f1](QWidget* detail) { f1(detail); });
            // The cast tells the two screens apart: an exercise opens its rule page with F1, the
            // rules menu with button 1035, which is page 4.
            if (auto* uebung = qobject_cast<CUebung*>(modal)) {
                QTest::keyClick(uebung, Qt::Key_F1);
            } else {
                QTest::mouseClick(qobject_cast<CRegeln*>(modal)->Control(1035), Qt::LeftButton);
            }
            QVERIFY(seite.ran());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
        QVERIFY(bildschirm.ran());
        QVERIFY(seiteOffen);
        QVERIFY2(!nochEine, "F1 opened a page over the page");
    }
};

QUORIMO_TEST(RegelhilfeTest);

} // namespace

#include "regelhilfe_test.moc"
