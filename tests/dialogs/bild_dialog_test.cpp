// F2 through the real main menu: in every exercise the picture of the task on
// screen, or, while the worked solution of a wrong answer is on screen, the
// picture of that solution; the context-menu entry opens the same. Closing it
// returns to the exercise as it was, and opening it counts nothing.
#include "app/hauptmenue_dialog.h"
#include "dialogs/bild_dialog.h"
#include "dialogs/bild_maler.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "illustration/beschreibung.h"
#include "illustration/bild_zu.h"
#include "platform/client_area.h"
#include "platform/painted.h"
#include "translation/translation.h"

#include "../screens/hilfen.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"
#include "../support/uebungszustand.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace quorimo;
using namespace testsupport;
using bild::Stand;

template <typename D> bild::Bild Von(CUebung& dialog, Stand stand) {
    return bild::BildZu(qobject_cast<D*>(&dialog)->aufgabe, stand);
}

template <typename D, bool verschieden> bild::Bild VonGrund(CUebung& dialog, Stand stand) {
    return bild::BildZu(qobject_cast<D*>(&dialog)->aufgabe, verschieden, stand);
}

struct Uebung {
    const char* name;
    int knopf; // in the main menu
    bild::Bild (*bildVon)(CUebung&, Stand);
    bool wartet = false; // keeps the task after a wrong answer until the pupil moves on
};

const Uebung uebungen[] = {
    {"Kuerzen", 1007, Von<CKuerzen>},
    {"Erweitern", 1009, Von<CErweitern>},
    {"Kehrbruch", 1008, Von<CKehrbruch>},
    {"Grund1", 1005, VonGrund<CGrund1, false>},
    {"Grund2", 1006, VonGrund<CGrund2, true>},
    {"Bruchteil", 1031, Von<CBruchteil>},
    {"Textaufgaben", 1030, Von<CTextaufgaben>, true},
};

// The picture window as it showed.
struct Gezeigt {
    bool offen = false;
    QString titel;
    QString knopf;
    QStringList andersGesagt; // buttons that a screen reader names otherwise than they read
    bool knopfHatFokus = false;
    QString vorgelesen; // the button's description
    std::string worte;  // the picture in words, as drawn
    bool loesung = false;
    bool ganzZuSehen = false; // the drawing control holds the whole picture, in proportion
};

Gezeigt Erfassen(CBild& fenster) {
    Gezeigt g;
    g.offen = fenster.isVisible();
    g.titel = fenster.windowTitle();
    g.knopf = fenster.Text(CBild::zurueck);
    for (QPushButton* knopf : fenster.findChildren<QPushButton*>()) {
        if (testhilfen::Gesagt(knopf) != knopf->text()) {
            g.andersGesagt << knopf->text() + QStringLiteral(": ") + testhilfen::Gesagt(knopf);
        }
    }
    g.knopfHatFokus = fenster.HasFocus(CBild::zurueck);
    g.vorgelesen = fenster.Control(CBild::zurueck)->accessibleDescription();
    const auto* zeichnung = qobject_cast<platform::PaintedView*>(fenster.Control(CBild::zeichnung));
    const auto* maler =
        zeichnung ? dynamic_cast<const BildMaler*>(zeichnung->GetPainting()) : nullptr;
    if (maler) {
        g.worte = bild::Beschreibung(maler->Bild());
        g.loesung = maler->Bild().loesung;
        // at its own size, or, on a screen too small for that, drawn smaller
        // but not below seven tenths
        const bild::Bild& b = maler->Bild();
        g.ganzZuSehen = b.breite > 0 && b.hoehe > 0 && zeichnung->width() >= b.breite * 7 / 10 &&
                        zeichnung->height() >= b.hoehe * 7 / 10 &&
                        std::abs(double(zeichnung->width()) / b.breite -
                                 double(zeichnung->height()) / b.hoehe) < 0.05;
    }
    return g;
}

// Runs `ausloesen` in the exercise and returns the picture window it opened,
// closed by `schliessen`. The exercise is active again when it returns.
Gezeigt BildVon(CUebung& dialog, const std::function<void()>& ausloesen,
                const std::function<void(CBild&)>& schliessen) {
    Gezeigt gezeigt;
    const OnNextModal fenster([&gezeigt, &schliessen](QWidget* modal) {
        auto* bildfenster = qobject_cast<CBild*>(modal);
        QVERIFY(bildfenster);
        QVERIFY(QTest::qWaitForWindowActive(bildfenster));
        gezeigt = Erfassen(*bildfenster);
        schliessen(*bildfenster);
    });
    ausloesen();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        qWarning("the exercise is not active again");
    }
    return gezeigt;
}

void F2(CUebung& dialog) {
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F2);
}

void MitEscape(CBild& fenster) {
    QTest::keyClick(&fenster, Qt::Key_Escape);
}

void MitDemKnopf(CBild& fenster) {
    QTest::mouseClick(fenster.Control(CBild::zurueck), Qt::LeftButton);
}

// The picture window over an exercise of type D, fresh or after a wrong answer.
template <typename D> Gezeigt Fenster(bool erstFalsch, QString& eintrag) {
    Zufallsgenerator generator(11);
    D dialog(generator);
    dialog.Spielername = "Ada";
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        return {};
    }
    if (erstFalsch) {
        FalschAntworten(dialog);
    }
    eintrag = dialog.IllustrationMenuItem()->text();
    CBild fenster(dialog.BildZurAufgabe());
    fenster.show();
    return Erfassen(fenster);
}

using Fensterbau = Gezeigt (*)(bool, QString&);
const Fensterbau fensterbau[] = {Fenster<CKuerzen>,     Fenster<CErweitern>, Fenster<CKehrbruch>,
                                 Fenster<CGrund1>,      Fenster<CGrund2>,    Fenster<CBruchteil>,
                                 Fenster<CTextaufgaben>};

class BildfensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenPlatform(); }
    void cleanup() { UseTestLanguage(); }

    // In English the window, its entry and its picture, in words as drawn,
    // keep no German.
    void thePictureWindowSpeaksEnglish() {
        QVERIFY(translation::UseLanguage(QStringLiteral("en")));
        const QStringList deutsch{QStringLiteral("Bruch"), QStringLiteral("Aufgabe"),
                                  QStringLiteral("Teile"), QStringLiteral("von"),
                                  QStringLiteral("ü"),     QStringLiteral("ä"),
                                  QStringLiteral("ö"),     QStringLiteral("ß")};
        for (const Fensterbau bau : fensterbau) {
            for (const bool erstFalsch : {false, true}) {
                QString eintrag;
                const Gezeigt g = bau(erstFalsch, eintrag);
                QVERIFY(g.offen);
                QCOMPARE(eintrag, QStringLiteral("Picture for this question\tF2"));
                QCOMPARE(g.titel, QStringLiteral("Picture"));
                QCOMPARE(g.knopf, QStringLiteral("Back to the question"));
                QCOMPARE(g.andersGesagt, QStringList{});
                const QString worte = QString::fromStdString(g.worte);
                QVERIFY(!worte.isEmpty());
                for (const QString& wort : deutsch) {
                    QVERIFY2(!worte.contains(wort, Qt::CaseInsensitive), qPrintable(worte));
                }
            }
        }
    }

    void f2ShowsThePictureAndLeavesTheExerciseAsItWas_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("erstFalsch");
        for (int i = 0; i < int(std::size(uebungen)); ++i) {
            QTest::addRow("%s, the task", uebungen[i].name) << i << false;
            QTest::addRow("%s, a wrong answer's solution", uebungen[i].name) << i << true;
        }
    }
    void f2ShowsThePictureAndLeavesTheExerciseAsItWas() {
        QFETCH(int, index);
        QFETCH(bool, erstFalsch);
        const Uebung& uebung = uebungen[index];
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ada")));
        std::string erwartet;
        Gezeigt gezeigt;
        Zustand vorher;
        Zustand nachher;
        QVERIFY(InUebung(menue, uebung.knopf, [&](CUebung& dialog) {
            if (erstFalsch) {
                // the solution of the task answered, not of the next one, and
                // named so where the next one is already on screen
                bild::Bild loesung = uebung.bildVon(dialog, Stand::loesung);
                if (!uebung.wartet) {
                    bild::AlsLetzteAufgabe(loesung);
                }
                erwartet = bild::Beschreibung(loesung);
                FalschAntworten(dialog);
            } else {
                erwartet = bild::Beschreibung(uebung.bildVon(dialog, Stand::aufgabe));
            }
            Eintippen(dialog);
            vorher = ZustandVon(dialog);
            gezeigt = BildVon(
                dialog, [&dialog] { F2(dialog); }, MitEscape);
            nachher = ZustandVon(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY(gezeigt.offen);
        QCOMPARE(gezeigt.titel, QStringLiteral("Bild zur Aufgabe"));
        QCOMPARE(gezeigt.knopf, QStringLiteral("Zurück zur Aufgabe"));
        QCOMPARE(gezeigt.andersGesagt, QStringList{});
        QVERIFY(gezeigt.knopfHatFokus);
        QVERIFY(gezeigt.ganzZuSehen);
        QCOMPARE(gezeigt.loesung, erstFalsch);
        QCOMPARE(gezeigt.worte, erwartet);
        QCOMPARE(gezeigt.vorgelesen, QString::fromStdString(erwartet));
        QVERIFY(vorher.fokus.startsWith(QStringLiteral("control 10")));
        QCOMPARE(vorher.punkte, erstFalsch ? (Punktestand{0, 1, 1}) : Punktestand{});
        VergleicheZustand(vorher, nachher);
    }

    void theContextMenuEntryDoesWhatF2Does_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(uebungen)); ++i) {
            QTest::newRow(uebungen[i].name) << i;
        }
    }
    void theContextMenuEntryDoesWhatF2Does() {
        QFETCH(int, index);
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Ben")));
        const QString eintrag = QStringLiteral("Bild zur Aufgabe\tF2");
        Gezeigt mitF2;
        Gezeigt ausDemMenue;
        Zustand vorher;
        Zustand nachher;
        bool menueOffen = false;
        QVERIFY(InUebung(menue, uebungen[index].knopf, [&](CUebung& dialog) {
            QAction* action = dialog.IllustrationMenuItem();
            QVERIFY(action);
            QCOMPARE(action->text(), eintrag);
            Eintippen(dialog);
            mitF2 = BildVon(
                dialog, [&dialog] { F2(dialog); }, MitEscape);
            vorher = ZustandVon(dialog);
            ausDemMenue = BildVon(
                dialog, [&] { menueOffen = KontextmenueWaehlen(dialog, eintrag); }, MitDemKnopf);
            nachher = ZustandVon(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY2(menueOffen, "no context menu opened");
        QVERIFY(mitF2.offen);
        QVERIFY(!mitF2.worte.empty());
        QCOMPARE(ausDemMenue.worte, mitF2.worte);
        VergleicheZustand(vorher, nachher);
    }

    // While the last task's solution is beside the next task, its picture is
    // headed as the last task's, and its second button shows the new task's.
    void theLastSolutionLeadsToTheNewTasksPicture_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(uebungen)); ++i) {
            if (!uebungen[i].wartet) {
                QTest::newRow(uebungen[i].name) << i;
            }
        }
    }
    void theLastSolutionLeadsToTheNewTasksPicture() {
        QFETCH(int, index);
        const Uebung& uebung = uebungen[index];
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Dana")));
        std::string neueAufgabe;
        Gezeigt erstes;
        Gezeigt zweites;
        bool zweiterKnopf = false;
        Zustand vorher;
        Zustand nachher;
        // outlives the first window, which closes before the second opens
        std::optional<OnNextModal> dann;
        QVERIFY(InUebung(menue, uebung.knopf, [&](CUebung& dialog) {
            FalschAntworten(dialog);
            neueAufgabe = bild::Beschreibung(uebung.bildVon(dialog, Stand::aufgabe));
            vorher = ZustandVon(dialog);
            const OnNextModal fenster([&](QWidget* modal) {
                auto* bildfenster = qobject_cast<CBild*>(modal);
                QVERIFY(bildfenster);
                erstes = Erfassen(*bildfenster);
                QWidget* knopf = bildfenster->Control(CBild::neueAufgabe);
                zweiterKnopf = knopf && knopf->isVisible();
                QVERIFY(knopf);
                dann.emplace(
                    [&zweites](QWidget* neu) {
                        auto* neuesFenster = qobject_cast<CBild*>(neu);
                        QVERIFY(neuesFenster);
                        zweites = Erfassen(*neuesFenster);
                        // the new task's picture has no way further
                        QCOMPARE(neuesFenster->findChildren<QPushButton*>().size(), 1);
                        MitEscape(*neuesFenster);
                    },
                    nullptr);
                QTest::mouseClick(knopf, Qt::LeftButton);
            });
            F2(dialog);
            if (!QTest::qWaitForWindowActive(&dialog)) {
                qWarning("the exercise is not active again");
            }
            nachher = ZustandVon(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY(erstes.offen);
        QVERIFY(zweiterKnopf);
        QVERIFY(erstes.loesung);
        QVERIFY2(QString::fromStdString(erstes.worte)
                     .startsWith(QStringLiteral("Lösung der letzten Aufgabe: ")),
                 erstes.worte.c_str());
        QVERIFY(zweites.offen);
        QVERIFY(!zweites.loesung);
        QCOMPARE(zweites.worte, neueAufgabe);
        VergleicheZustand(vorher, nachher);
    }

    // After a right answer the solution is gone, and so is its picture; word
    // problems show theirs until the pupil moves on.
    void thePictureFollowsTheSolutionOnScreen() {
        CHauptmenue menue;
        QVERIFY(testhilfen::MenueStarten(menue, QStringLiteral("Cem")));
        QVERIFY(InUebung(menue, 1007, [](CUebung& dialog) {
            FalschAntworten(dialog);
            QVERIFY(dialog.BildZurAufgabe().loesung);
            for (const Feldtext& t : dialog.Musterantwort()) {
                dialog.Control(t.feld)->setFocus();
                QTest::keyClicks(dialog.Control(t.feld), QString::fromStdString(t.text));
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QVERIFY(dialog.antwortRichtig);
            QVERIFY(!dialog.BildZurAufgabe().loesung);
            QCOMPARE(bild::Beschreibung(dialog.BildZurAufgabe()),
                     bild::Beschreibung(Von<CKuerzen>(dialog, Stand::aufgabe)));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        QVERIFY(InUebung(menue, 1030, [](CUebung& dialog) {
            const std::string loesung =
                bild::Beschreibung(Von<CTextaufgaben>(dialog, Stand::loesung));
            FalschAntworten(dialog);
            QCOMPARE(bild::Beschreibung(dialog.BildZurAufgabe()), loesung);
            QTest::mouseClick(dialog.Control(textaufgaben::felder::naechsteAufgabe),
                              Qt::LeftButton);
            QVERIFY(!dialog.BildZurAufgabe().loesung);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    }

    // A picture taller than the screen has room for is drawn smaller, down to
    // a size still read easily, so that the window's top with the task's
    // heading is not scrolled away for the button; one that fits keeps its
    // size. Heights as shares of the room a window has on this screen.
    void aPictureTooTallForTheScreenIsDrawnSmaller_data() {
        QTest::addColumn<double>("anteil");
        QTest::addColumn<bool>("kleiner");
        QTest::addColumn<bool>("passt");
        QTest::newRow("half the room: its own size") << 0.5 << false << true;
        QTest::newRow("the whole room: smaller, and fits") << 1.0 << true << true;
        QTest::newRow("three rooms: smallest, and scrolls") << 3.0 << true << false;
    }
    void aPictureTooTallForTheScreenIsDrawnSmaller() {
        QFETCH(double, anteil);
        QFETCH(bool, kleiner);
        QFETCH(bool, passt);
        const QSize platz = platform::RoomForClientArea();
        bild::Bild hoch;
        hoch.breite = 300;
        hoch.hoehe = static_cast<int>(platz.height() * anteil);
        CBild fenster(hoch);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QWidget* zeichnung = fenster.Control(CBild::zeichnung);
        QCOMPARE(zeichnung->height() < hoch.hoehe, kleiner);
        // never smaller than seven tenths
        QVERIFY(zeichnung->height() >= hoch.hoehe * 7 / 10);
        const QWidget* knopf = fenster.Control(CBild::zurueck);
        const bool oben = zeichnung->mapTo(&fenster, QPoint()).y() >= 0;
        const bool knopfDa =
            knopf->mapTo(&fenster, QPoint(0, knopf->height())).y() <= fenster.height();
        // it fits when its top and its button both show at once
        QCOMPARE(oben && knopfDa, passt);
    }
};

QUORIMO_TEST(BildfensterTest);

} // namespace

#include "bild_dialog_test.moc"
