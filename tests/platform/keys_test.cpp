// Keys held, pressed twice or carried over into the next dialog, and double
// clicks, through the real main menu: none of them changes a score or ends the
// run. Keys arrive as the window system sends them: a press, while the key is
// held pairs of release and press marked as auto-repeat, and one release, all
// to whichever window is active at that moment.
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/bild_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "dialogs/uebung_dialog.h"
#include "screens/auswertung_dialog.h"
#include "screens/regeln_dialog.h"

#include "../support/clock.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

using namespace quorimo;

// Where the window system sends a key: the focus of the active window, which
// is the modal one where there is one.
QWidget* KeyTarget() {
    QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : QApplication::activeWindow();
    if (!window) {
        return nullptr;
    }
    return window->focusWidget() ? window->focusWidget() : window;
}

QString KeyText(int key) {
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

// The window system's clock for keys, in milliseconds.
quint64 keyTime = 1'000'000;

void SendKey(QEvent::Type type, int key, bool repeat) {
    if (QWidget* target = KeyTarget()) {
        QKeyEvent event(type, key, Qt::NoModifier, KeyText(key), repeat);
        event.setTimestamp(keyTime);
        QApplication::sendEvent(target, &event);
    }
}

void Press(int key) {
    keyTime += 500;
    SendKey(QEvent::KeyPress, key, false);
}

// What arrives while the key stays down (about a second's worth), and its
// release. X repeats a held key as a release and a press at the same moment;
// Qt marks the pair as a repeat only when both have arrived when it looks, so
// now and then a pair comes unmarked: here the last one.
void HoldAndRelease(int key, int repeats = 20) {
    keyTime += 600;
    for (int i = 0; i < repeats; ++i) {
        const bool marked = i + 1 < repeats;
        SendKey(QEvent::KeyRelease, key, marked);
        SendKey(QEvent::KeyPress, key, marked);
        QApplication::processEvents();
        keyTime += 40;
    }
    SendKey(QEvent::KeyRelease, key, false);
    QApplication::processEvents();
}

// Repeats of a key that stays down, without its release.
void Repeat(int key, int repeats) {
    keyTime += 600;
    for (int i = 0; i < repeats; ++i) {
        SendKey(QEvent::KeyRelease, key, true);
        SendKey(QEvent::KeyPress, key, true);
        QApplication::processEvents();
        keyTime += 40;
    }
}

// A whole deliberate key stroke.
void Stroke(int key) {
    Press(key);
    keyTime += 80;
    SendKey(QEvent::KeyRelease, key, false);
}

struct Uebungsknopf {
    const char* name;
    int knopf;
    Uebungsart art;
};

const Uebungsknopf uebungen[] = {
    {"Kuerzen", 1007, Uebungsart::Kuerzen},
    {"Erweitern", 1009, Uebungsart::Erweitern},
    {"Kehrbruch", 1008, Uebungsart::Kehrbruch},
    {"Grund1", 1005, Uebungsart::Grund1},
    {"Grund2", 1006, Uebungsart::Grund2},
    {"Bruchteil", 1031, Uebungsart::Bruchteil},
    {"Textaufgaben", 1030, Uebungsart::Textaufgaben},
};

void UebungenAlsZeilen() {
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("art");
    for (const Uebungsknopf& u : uebungen) {
        QTest::newRow(u.name) << u.knopf << static_cast<int>(u.art);
    }
}

// Types the answer to the task on screen, right or (one more in the first field) wrong.
void AntwortTippen(CUebung& dialog, bool richtig) {
    Feldtexte antwort = dialog.Musterantwort();
    if (!richtig) {
        antwort.front().text = std::to_string(std::stoi(antwort.front().text) + 1);
    }
    for (const Feldtext& t : antwort) {
        QTest::keyClicks(dialog.Control(t.feld), QString::fromStdString(t.text));
    }
}

// Where keys act more often than pressed, dialogs open inside each other with
// nobody left to close them. Then this closes every dialog, so that the test
// fails instead of hanging. It never fires while a test passes.
class Notbremse {
public:
    Notbremse() {
        timer_.setInterval(20'000);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            gezogen_ = true;
            timer_.setInterval(50);
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        timer_.start();
    }
    bool gezogen() const { return gezogen_; }

private:
    QTimer timer_;
    bool gezogen_ = false;
};

// Runs the main menu as the program does, modally: the start dialog gets a
// name, then `pupil` works in the menu, which is closed afterwards if the pupil
// left it open. False when the menu never opened.
bool Lauf(CHauptmenue& menue, const std::function<void()>& pupil) {
    const Notbremse notbremse;
    const testsupport::OnNextModal start([](QWidget* modal) {
        auto* dialog = qobject_cast<CStart*>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->Control(CStart::namensfeld), QStringLiteral("Ida"));
        Stroke(Qt::Key_Return);
    });
    const testsupport::OnNextModal arbeit(
        [&menue, &pupil](QWidget*) {
            pupil();
            if (menue.isVisible()) {
                menue.close();
            }
        },
        &menue);
    menue.DoModal();
    return start.ran() && arbeit.ran() && !notbremse.gezogen();
}

const Ergebnisse& ErgebnisseVon(const CHauptmenue& menue) {
    return menue.AktuelleSitzung().ergebnisse;
}

// A mouse event at the centre of `widget`, which the window system says the
// pointer reached at `global` on the screen: where the new window put it.
void MouseEventAt(QWidget* widget, QEvent::Type type, quint64 timestamp, QPointF global) {
    QMouseEvent event(type, QRectF(widget->rect()).center(), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

QPointF Centre(const QWidget* widget) {
    return widget->mapToGlobal(QRectF(widget->rect()).center());
}

void MouseEvent(QWidget* widget, QEvent::Type type, quint64 timestamp) {
    MouseEventAt(widget, type, timestamp, Centre(widget));
}

// A moment of the window system's clock well after anything sent before, so
// that no test's events fall into the double-click interval of another's.
quint64 FreshTime() {
    static quint64 time = 20'000'000;
    return time += 60'000;
}

// A key as the window system sends it at `timestamp`, to the active window.
void KeyAt(QEvent::Type type, int key, quint64 timestamp) {
    keyTime = timestamp;
    SendKey(type, key, false);
}

// As the window system sends a double click: press, release, press, double
// click, release.
void DoubleClick(QWidget* widget, quint64 timestamp) {
    MouseEvent(widget, QEvent::MouseButtonPress, timestamp);
    MouseEvent(widget, QEvent::MouseButtonRelease, timestamp + 40);
    MouseEvent(widget, QEvent::MouseButtonPress, timestamp + 120);
    MouseEvent(widget, QEvent::MouseButtonDblClick, timestamp + 120);
    MouseEvent(widget, QEvent::MouseButtonRelease, timestamp + 160);
}

class TastenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void aHeldReturnInAnExerciseJudgesOneAnswer_data() { UebungenAlsZeilen(); }
    void aHeldReturnInAnExerciseJudgesOneAnswer() {
        QFETCH(int, knopf);
        QFETCH(int, art);
        CHauptmenue menue;
        Punktestand gezaehlt{-1, -1, -1};
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&gezaehlt](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                AntwortTippen(*dialog, true);
                Press(Qt::Key_Return);
                HoldAndRelease(Qt::Key_Return);
                gezaehlt = dialog->punkte;
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(gezaehlt, (Punktestand{1, 0, 1}));
        QCOMPARE(ErgebnisseVon(menue)[static_cast<Uebungsart>(art)], (Punktestand{1, 0, 1}));
    }

    void aHeldReturnOnAMenuButtonOpensTheExerciseAndJudgesNothing_data() { UebungenAlsZeilen(); }
    void aHeldReturnOnAMenuButtonOpensTheExerciseAndJudgesNothing() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        bool offen = false;
        bool menueOffen = false;
        Punktestand waehrenddessen{-1, -1, -1};
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                HoldAndRelease(Qt::Key_Return); // the rest of the Return that opened it
                offen = dialog->isVisible();
                waehrenddessen = dialog->punkte;
                Stroke(Qt::Key_Escape);
            });
            menue.Control(knopf)->setFocus();
            Press(Qt::Key_Return);
            QVERIFY(uebung.ran());
            menueOffen = menue.isVisible();
        }));
        QVERIFY2(offen, "the held Return closed the exercise");
        QCOMPARE(waehrenddessen, Punktestand{});
        QVERIFY(menueOffen);
        QCOMPARE(ErgebnisseVon(menue).Summe(), Punktestand{});
    }

    void aDoubleClickOnBerechnenJudgesOneAnswer_data() { UebungenAlsZeilen(); }
    void aDoubleClickOnBerechnenJudgesOneAnswer() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        const int intervall = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QVERIFY(Lauf(menue, [&] {
            testsupport::ManualClock uhr;
            const testsupport::OnNextModal uebung([&uhr, intervall](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                QWidget* berechnen = dialog->Control(uebung::berechnen);
                AntwortTippen(*dialog, false);
                DoubleClick(berechnen, 7'000'000);
                QCOMPARE(dialog->punkte, (Punktestand{0, 1, 1}));

                // Typed in between: a real answer, however quick.
                if (auto* text = qobject_cast<CTextaufgaben*>(dialog)) {
                    uhr.Advance(intervall);
                    QTest::mouseClick(text->Control(textaufgaben::felder::naechsteAufgabe),
                                      Qt::LeftButton);
                }
                uhr.Advance(intervall / 4);
                AntwortTippen(*dialog, true);
                QTest::mouseClick(berechnen, Qt::LeftButton);
                QCOMPARE(dialog->punkte, (Punktestand{1, 1, 2}));

                // Nothing typed, but after the interval: the pupil meant it.
                // (Judged as it stands: empty is right where the result is 0.)
                uhr.Advance(intervall);
                QTest::mouseClick(berechnen, Qt::LeftButton);
                QCOMPARE(dialog->punkte.gesamt, 3.0);
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(ErgebnisseVon(menue).Summe().gesamt, 3.0);
    }

    void escapeTwiceQuicklyLeavesTheExerciseOnly_data() { UebungenAlsZeilen(); }
    void escapeTwiceQuicklyLeavesTheExerciseOnly() {
        QFETCH(int, knopf);
        QFETCH(int, art);
        CHauptmenue menue;
        bool nachZweitemEscape = false;
        bool nachDerWartezeit = true;
        QVERIFY(Lauf(menue, [&] {
            testsupport::ManualClock uhr;
            const testsupport::OnNextModal uebung([](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                AntwortTippen(*dialog, true);
                Stroke(Qt::Key_Return);
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
            QVERIFY(uebung.ran());
            uhr.Advance(80);
            Stroke(Qt::Key_Escape);
            nachZweitemEscape = menue.isVisible();
            // A deliberate Escape, once the menu has settled, still ends the program.
            uhr.Advance(platform::Grace::milliseconds);
            Stroke(Qt::Key_Escape);
            nachDerWartezeit = menue.isVisible();
        }));
        QVERIFY2(nachZweitemEscape, "the second Escape ended the program");
        QVERIFY2(!nachDerWartezeit, "a deliberate Escape did not end the program");
        QCOMPARE(ErgebnisseVon(menue)[static_cast<Uebungsart>(art)], (Punktestand{1, 0, 1}));
    }

    void aHeldEscapeInTheStartDialogOpensTheMenuAsDefaultUser() {
        testsupport::ManualClock uhr;
        CHauptmenue menue;
        const testsupport::OnNextModal start([](QWidget* modal) {
            QVERIFY(qobject_cast<CStart*>(modal));
            Press(Qt::Key_Escape);
        });
        bool offen = false;
        const testsupport::OnNextModal gehalten(
            [&menue, &offen, &uhr](QWidget*) {
                HoldAndRelease(Qt::Key_Escape);
                offen = menue.isVisible();
                uhr.Advance(platform::Grace::milliseconds);
                Stroke(Qt::Key_Escape);
            },
            &menue);
        QCOMPARE(menue.DoModal(), platform::idCancel);
        QVERIFY(start.ran());
        QVERIFY(gehalten.ran());
        QVERIFY2(offen, "the held Escape ended the program");
        QCOMPARE(menue.AktuelleSitzung().Spielername, std::string("DefaultUser"));
    }

    void aDoubleClickOnAMenuButtonOpensItsExerciseOnce() {
        CHauptmenue menue;
        const int intervall = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const quint64 t = 5'000'000;
        bool offen = false;
        Punktestand nachDemDoppelklick{-1, -1, -1};
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                // The second click lands where the first did, on whatever the
                // exercise put under the pointer: "Berechnen", or "Zurück" in
                // another try.
                for (const int ziel : {uebung::berechnen, 2}) {
                    QWidget* unten = dialog->Control(ziel);
                    const QPointF zeiger = Centre(menue.Control(1007));
                    MouseEventAt(unten, QEvent::MouseButtonPress, t + intervall / 2, zeiger);
                    MouseEventAt(unten, QEvent::MouseButtonDblClick, t + intervall / 2, zeiger);
                    MouseEventAt(unten, QEvent::MouseButtonRelease, t + intervall / 2 + 40, zeiger);
                }
                offen = dialog->isVisible();
                nachDemDoppelklick = dialog->punkte;
                // A click of its own, later, counts.
                QWidget* berechnen = dialog->Control(uebung::berechnen);
                MouseEvent(berechnen, QEvent::MouseButtonPress, t + 2 * intervall);
                MouseEvent(berechnen, QEvent::MouseButtonRelease, t + 2 * intervall + 40);
                Stroke(Qt::Key_Escape);
            });
            QWidget* knopf = menue.Control(1007);
            MouseEvent(knopf, QEvent::MouseButtonPress, t);
            MouseEvent(knopf, QEvent::MouseButtonRelease, t + 60); // opens the exercise
            QVERIFY(uebung.ran());
        }));
        QVERIFY(offen);
        QCOMPARE(nachDemDoppelklick, Punktestand{});
        QCOMPARE(ErgebnisseVon(menue)[Uebungsart::Kuerzen], (Punktestand{0, 1, 1}));
    }

    // An impatient child clicks a picture button one to four times, each
    // press 60 ms after the one before, or nearly the double-click interval
    // (then the third is no longer within it of the first). The first click
    // opens the exercise, the other presses land on whatever it put under
    // the pointer and do nothing there. The widgets get the presses as Qt
    // hands them over: the second of each pair as a double click alone.
    // "late": the exercise showed only after the second press, which found
    // the menu blocked and was dropped; the third is then Qt's double click.
    void aRunOfClicksOnAMenuButtonOpensItsExerciseOnceAndActsNowhereElse_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("klicks");
        QTest::addColumn<int>("unten");
        QTest::addColumn<bool>("langsam");
        QTest::addColumn<bool>("spaet");
        struct Tempo {
            const char* name;
            bool langsam;
            bool spaet;
            int abKlicks;
        };
        const Tempo tempi[] = {
            {"quick", false, false, 1}, {"slow", true, false, 2}, {"late", true, true, 3}};
        for (const Uebungsknopf& u : uebungen) {
            for (int klicks = 1; klicks <= 4; ++klicks) {
                for (const int unten : {uebung::berechnen, platform::idCancel}) {
                    for (const Tempo& tempo : tempi) {
                        if (klicks < tempo.abKlicks) {
                            continue;
                        }
                        const std::string name =
                            std::string(u.name) + ", " + std::to_string(klicks) + " clicks, " +
                            tempo.name + (unten == platform::idCancel ? ", Zurück" : ", Berechnen");
                        QTest::newRow(name.c_str())
                            << u.knopf << klicks << unten << tempo.langsam << tempo.spaet;
                    }
                }
            }
        }
    }
    void aRunOfClicksOnAMenuButtonOpensItsExerciseOnceAndActsNowhereElse() {
        QFETCH(int, knopf);
        QFETCH(int, klicks);
        QFETCH(int, unten);
        QFETCH(bool, langsam);
        QFETCH(bool, spaet);
        CHauptmenue menue;
        const int intervall = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const quint64 abstand = langsam ? quint64(intervall) * 3 / 4 : 60;
        QVERIFY(!langsam || 2 * abstand >= quint64(intervall)); // the third out of the first's
        const quint64 t = FreshTime();
        int geoeffnet = 0;
        bool offen = false;
        Punktestand danach{-1, -1, -1};
        Punktestand spaeter{-1, -1, -1};
        QVERIFY(Lauf(menue, [&] {
            const QPointF zeiger = Centre(menue.Control(knopf));
            // Qt makes a press a double click unless there was none before it
            // or that one was a double click that reached a widget.
            bool vergessen = true;
            const auto drueckenAuf = [&](QWidget* ziel, int i) {
                const bool doppelt = !vergessen;
                const bool zugestellt = !(spaet && i == 1);
                vergessen = doppelt && zugestellt;
                if (!zugestellt) {
                    return;
                }
                const quint64 wann = t + static_cast<quint64>(i) * abstand;
                MouseEventAt(ziel, doppelt ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                             wann, zeiger);
                MouseEventAt(ziel, QEvent::MouseButtonRelease, wann + 10, zeiger);
            };
            const testsupport::OnNextModal uebung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                ++geoeffnet;
                for (int i = 1; i < klicks; ++i) {
                    drueckenAuf(dialog->Control(unten), i);
                }
                offen = dialog->isVisible();
                danach = dialog->punkte;
                // A click of its own, after the interval, counts.
                QWidget* berechnen = dialog->Control(uebung::berechnen);
                const quint64 nachher = t + static_cast<quint64>(klicks) * abstand + intervall;
                MouseEvent(berechnen, QEvent::MouseButtonPress, nachher);
                MouseEvent(berechnen, QEvent::MouseButtonRelease, nachher + 10);
                spaeter = dialog->punkte;
                Stroke(Qt::Key_Escape);
            });
            drueckenAuf(menue.Control(knopf), 0);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(geoeffnet, 1);
        QVERIFY2(offen, "a later press of the run closed the exercise");
        QCOMPARE(danach, Punktestand{});
        QCOMPARE(spaeter.gesamt, 1.0);
    }

    // A quick hand clicks the next thing the moment a window opens. Where
    // the second press lands elsewhere than the first, it is a click of its
    // own and acts; at the same place it is the second half of a double click.
    void aQuickClickElsewhereActsAndOneAtTheSamePlaceDoesNot_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<bool>("woanders");
        QTest::newRow("Auswertung rücksetzen, elsewhere") << 1032 << true;
        QTest::newRow("Auswertung rücksetzen, same place") << 1032 << false;
        QTest::newRow("Rechenregeln, a page, elsewhere") << 1004 << true;
        QTest::newRow("Rechenregeln, a page, same place") << 1004 << false;
    }
    void aQuickClickElsewhereActsAndOneAtTheSamePlaceDoesNot() {
        QFETCH(int, knopf);
        QFETCH(bool, woanders);
        CHauptmenue menue;
        const quint64 t = FreshTime();
        const int intervall = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        bool gewirkt = false;
        QVERIFY(Lauf(menue, [&] {
            menue.SitzungBearbeiten().ergebnisse[Uebungsart::Kuerzen] = {2, 1, 3};
            QWidget* oeffner = menue.Control(knopf);
            const QPointF erster = Centre(oeffner);
            const testsupport::OnNextModal bildschirm([&](QWidget* modal) {
                auto* auswertung = qobject_cast<CAuswertung*>(modal);
                auto* regeln = qobject_cast<CRegeln*>(modal);
                QVERIFY(auswertung || regeln);
                QWidget* ziel = auswertung ? auswertung->Control(CAuswertung::ruecksetzen)
                                           : regeln->Control(1032);
                const QPointF wo = woanders ? Centre(ziel) : erster;
                QVERIFY(!woanders || (wo - erster).manhattanLength() > 20);
                const testsupport::OnNextModal seite([&gewirkt](QWidget* page) {
                    gewirkt = true;
                    page->close();
                });
                const quint64 schnell = t + intervall * 3 / 4; // a quick hand: about 0.3 s
                MouseEventAt(ziel, QEvent::MouseButtonPress, schnell, wo);
                MouseEventAt(ziel, QEvent::MouseButtonRelease, schnell + 50, wo);
                if (auswertung) {
                    gewirkt = auswertung->ergebnisse == Ergebnisse{};
                }
                Stroke(Qt::Key_Escape);
            });
            MouseEvent(oeffner, QEvent::MouseButtonPress, t);
            MouseEvent(oeffner, QEvent::MouseButtonRelease, t + 60); // opens the screen
            QVERIFY(bildschirm.ran());
        }));
        QCOMPARE(gewirkt, woanders);
    }

    // Return pressed twice on a picture button, or Space and then Return, 150
    // ms apart: the first opens the exercise, the second finds a window
    // nobody has read yet and does nothing there. Once something is typed,
    // a quick Return judges it.
    void aSecondKeyRightAfterOpeningJudgesNothing_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("zweite");
        for (const Uebungsknopf& u : uebungen) {
            for (const int erste : {Qt::Key_Return, Qt::Key_Space}) {
                for (const int zweite : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                    const std::string name = std::string(u.name) +
                                             (erste == Qt::Key_Return ? ", Return" : ", Space") +
                                             (zweite == Qt::Key_Return  ? " Return"
                                              : zweite == Qt::Key_Enter ? " Enter"
                                                                        : " Space");
                    QTest::newRow(name.c_str()) << u.knopf << erste << zweite;
                }
            }
        }
    }
    void aSecondKeyRightAfterOpeningJudgesNothing() {
        QFETCH(int, knopf);
        QFETCH(int, erste);
        QFETCH(int, zweite);
        CHauptmenue menue;
        const quint64 t = FreshTime();
        Punktestand nachDerZweiten{-1, -1, -1};
        Punktestand nachDerAntwort{-1, -1, -1};
        bool offen = false;
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                if (erste == Qt::Key_Return) {
                    KeyAt(QEvent::KeyRelease, erste, t + 60); // the first key's release
                }
                KeyAt(QEvent::KeyPress, zweite, t + 150);
                KeyAt(QEvent::KeyRelease, zweite, t + 210);
                offen = dialog->isVisible();
                nachDerZweiten = dialog->punkte;
                // typed at once, and checked at once: the pupil meant it
                AntwortTippen(*dialog, true);
                KeyAt(QEvent::KeyPress, Qt::Key_Return, t + 300);
                KeyAt(QEvent::KeyRelease, Qt::Key_Return, t + 340);
                nachDerAntwort = dialog->punkte;
                Stroke(Qt::Key_Escape);
            });
            menue.Control(knopf)->setFocus();
            KeyAt(QEvent::KeyPress, erste, t);
            if (erste == Qt::Key_Space) {
                KeyAt(QEvent::KeyRelease, erste, t + 60); // a button is clicked on release
            }
            QVERIFY(uebung.ran());
        }));
        QVERIFY(offen);
        QCOMPARE(nachDerZweiten, Punktestand{});
        QCOMPARE(nachDerAntwort, (Punktestand{1, 0, 1}));
    }

    // Return pressed twice on the button of the rule page (F1) or the picture
    // (F2), 150 ms apart: the first closes it, the second finds the exercise
    // come back, unread, and judges nothing there (its fields are empty after
    // the wrong answer). Once something is typed, a quick Return judges it.
    void aSecondReturnAfterClosingAPageJudgesNothing_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("rule page, F1") << int(Qt::Key_F1);
        QTest::newRow("picture, F2") << int(Qt::Key_F2);
    }
    void aSecondReturnAfterClosingAPageJudgesNothing() {
        QFETCH(int, taste);
        CHauptmenue menue;
        Punktestand vorher{-1, -1, -1};
        Punktestand nachDerZweiten{-1, -1, -1};
        Punktestand nachDerAntwort{-1, -1, -1};
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CUebung*>(modal);
                QVERIFY(dialog);
                AntwortTippen(*dialog, false);
                Stroke(Qt::Key_Return);
                vorher = dialog->punkte;
                const quint64 t = FreshTime();
                const testsupport::OnNextModal seite([t](QWidget* page) {
                    QVERIFY(page->isVisible());
                    KeyAt(QEvent::KeyPress, Qt::Key_Return, t);
                });
                Stroke(taste);
                QVERIFY(seite.ran());
                KeyAt(QEvent::KeyRelease, Qt::Key_Return, t + 60);
                KeyAt(QEvent::KeyPress, Qt::Key_Return, t + 150);
                KeyAt(QEvent::KeyRelease, Qt::Key_Return, t + 210);
                nachDerZweiten = dialog->punkte;
                AntwortTippen(*dialog, true);
                KeyAt(QEvent::KeyPress, Qt::Key_Return, t + 300);
                KeyAt(QEvent::KeyRelease, Qt::Key_Return, t + 340);
                nachDerAntwort = dialog->punkte;
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(uebungen[0].knopf), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(vorher, (Punktestand{0, 1, 1}));
        QCOMPARE(nachDerZweiten, vorher);
        QCOMPARE(nachDerAntwort, (Punktestand{1, 1, 2}));
    }

    void aHeldReturnAfterAWrongWordProblemMovesOnOnceAndJudgesNothing() {
        CHauptmenue menue;
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([](QWidget* modal) {
                auto* dialog = qobject_cast<CTextaufgaben*>(modal);
                QVERIFY(dialog);
                AntwortTippen(*dialog, false);
                Stroke(Qt::Key_Return);
                QVERIFY(dialog->LoesungGezeigt());
                QCOMPARE(dialog->focusWidget(),
                         dialog->Control(textaufgaben::felder::naechsteAufgabe));
                Press(Qt::Key_Return);
                HoldAndRelease(Qt::Key_Return);
                QVERIFY(!dialog->LoesungGezeigt());
                QCOMPARE(dialog->punkte, (Punktestand{0, 1, 1}));
                QCOMPARE(dialog->focusWidget(), dialog->Control(textaufgaben::felder::zaehler));
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(1030), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(ErgebnisseVon(menue)[Uebungsart::Textaufgaben], (Punktestand{0, 1, 1}));
    }

    // The page opened by F1 is closed while F1 is still down: its repeats come
    // back to the window that opened the page, and open no other.
    void aHeldF1OpensOnePage_data() {
        QTest::addColumn<int>("knopf"); // 0: the main menu itself
        QTest::newRow("exercise, rule page") << 1007;
        QTest::newRow("main menu, Bedienungshinweise") << 0;
    }
    void aHeldF1OpensOnePage() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        int seiten = 0;
        bool zurueck = false;
        QVERIFY(Lauf(menue, [&] {
            const auto halten = [&seiten, &zurueck](QWidget* fenster) {
                const testsupport::OnNextModal erste([&seiten](QWidget*) {
                    ++seiten;
                    Repeat(Qt::Key_F1, 5);
                    Stroke(Qt::Key_Escape);
                });
                Press(Qt::Key_F1);
                QVERIFY(erste.ran());
                const testsupport::OnNextModal weitere([&seiten](QWidget* modal) {
                    ++seiten;
                    modal->close();
                });
                HoldAndRelease(Qt::Key_F1);
                zurueck = fenster->isVisible() && QApplication::activeModalWidget() == fenster;
            };
            if (knopf == 0) {
                halten(&menue);
                return;
            }
            const testsupport::OnNextModal uebung([&halten](QWidget* modal) {
                QVERIFY(qobject_cast<CUebung*>(modal));
                halten(modal);
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(seiten, 1);
        QVERIFY2(zurueck, "closing the page did not return to where F1 was pressed");
    }

    // A held F2 opens one picture of the task, as a held F1 opens one page.
    void aHeldF2OpensOnePicture() {
        CHauptmenue menue;
        int bilder = 0;
        bool zurueck = false;
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal uebung([&bilder, &zurueck](QWidget* modal) {
                QVERIFY(qobject_cast<CUebung*>(modal));
                const testsupport::OnNextModal erstes([&bilder](QWidget* bild) {
                    QVERIFY(qobject_cast<CBild*>(bild));
                    ++bilder;
                    Repeat(Qt::Key_F2, 5);
                    Stroke(Qt::Key_Escape);
                });
                Press(Qt::Key_F2);
                QVERIFY(erstes.ran());
                const testsupport::OnNextModal weitere([&bilder](QWidget* bild) {
                    ++bilder;
                    bild->close();
                });
                HoldAndRelease(Qt::Key_F2);
                zurueck = modal->isVisible() && QApplication::activeModalWidget() == modal;
                Stroke(Qt::Key_Escape);
            });
            QTest::mouseClick(menue.Control(1009), Qt::LeftButton);
            QVERIFY(uebung.ran());
        }));
        QCOMPARE(bilder, 1);
        QVERIFY2(zurueck, "closing the picture did not return to the exercise");
    }

    void theEvaluationTakesAHeldReturnOnceAndAHeldEscapeClosesItAlone() {
        CHauptmenue menue;
        bool nachDemOeffnen = false;
        bool nachDemRuecksetzen = false;
        bool menueOffen = false;
        QVERIFY(Lauf(menue, [&] {
            menue.SitzungBearbeiten().ergebnisse[Uebungsart::Kuerzen] = {2, 1, 3};
            const testsupport::OnNextModal auswertung([&](QWidget* modal) {
                auto* dialog = qobject_cast<CAuswertung*>(modal);
                QVERIFY(dialog);
                HoldAndRelease(Qt::Key_Return); // the rest of the Return that opened it
                nachDemOeffnen = dialog->isVisible();
                dialog->Control(CAuswertung::ruecksetzen)->setFocus();
                Press(Qt::Key_Return);
                HoldAndRelease(Qt::Key_Return);
                nachDemRuecksetzen = dialog->isVisible() && dialog->ergebnisse == Ergebnisse{};
                Press(Qt::Key_Escape);
                HoldAndRelease(Qt::Key_Escape);
            });
            menue.Control(1032)->setFocus();
            Press(Qt::Key_Return);
            QVERIFY(auswertung.ran());
            menueOffen = menue.isVisible();
        }));
        QVERIFY2(nachDemOeffnen, "the Return that opened the evaluation closed it");
        QVERIFY(nachDemRuecksetzen);
        QVERIFY2(menueOffen, "the held Escape ended the program");
        QCOMPARE(ErgebnisseVon(menue), Ergebnisse{});
    }

    // Held Escape closes one dialog only; a held Return on the button that
    // opened a dialog does not press the dialog's own default button.
    void informationScreensTakeAHeldKeyOnce_data() {
        QTest::addColumn<int>("knopf");
        QTest::newRow("Rechenregeln and a page") << 1004;
        QTest::newRow("Bedienungshinweise") << 1064;
        QTest::newRow("Info") << 1033;
    }
    void informationScreensTakeAHeldKeyOnce() {
        QFETCH(int, knopf);
        CHauptmenue menue;
        bool offen = false;
        bool seiteOffen = false;
        bool regelnOffen = false;
        bool menueOffen = false;
        QVERIFY(Lauf(menue, [&] {
            const testsupport::OnNextModal bildschirm([&](QWidget* modal) {
                HoldAndRelease(Qt::Key_Return);
                offen = modal->isVisible();
                if (auto* regeln = qobject_cast<CRegeln*>(modal)) {
                    const testsupport::OnNextModal seite([&](QWidget* page) {
                        HoldAndRelease(Qt::Key_Return);
                        seiteOffen = page->isVisible();
                        Press(Qt::Key_Escape);
                        HoldAndRelease(Qt::Key_Escape);
                        regelnOffen = regeln->isVisible();
                    });
                    regeln->Control(1032)->setFocus();
                    Press(Qt::Key_Return);
                    QVERIFY(seite.ran());
                } else {
                    seiteOffen = regelnOffen = true;
                }
                Press(Qt::Key_Escape);
                HoldAndRelease(Qt::Key_Escape);
            });
            menue.Control(knopf)->setFocus();
            Press(Qt::Key_Return);
            QVERIFY(bildschirm.ran());
            menueOffen = menue.isVisible();
        }));
        QVERIFY2(offen, "the Return that opened the screen closed it");
        QVERIFY2(seiteOffen, "the Return that opened the rule page closed it");
        QVERIFY2(regelnOffen, "the Escape held on the rule page closed the rules too");
        QVERIFY2(menueOffen, "the held Escape ended the program");
    }

    void theMessageBoxTakesAHeldReturnOnce() {
        const Notbremse notbremse;
        CStart start;
        bool offen = false;
        const testsupport::OnNextModal leer(
            [&offen](QWidget*) {
                const testsupport::OnNextModal meldung([&offen](QWidget* modal) {
                    QVERIFY(qobject_cast<QMessageBox*>(modal));
                    HoldAndRelease(Qt::Key_Return);
                    offen = modal->isVisible();
                    Stroke(Qt::Key_Return);
                });
                Press(Qt::Key_Return); // no name yet: the message box opens
                QVERIFY(meldung.ran());
                Stroke(Qt::Key_Escape);
            },
            &start);
        start.DoModal();
        QVERIFY(!notbremse.gezogen());
        QVERIFY(leer.ran());
        QVERIFY2(offen, "a held Return closed the message box");
    }
};

QUORIMO_TEST(TastenTest);

} // namespace

#include "keys_test.moc"
