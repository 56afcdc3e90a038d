// The program in its languages: German as written, every translation complete.
// Every dialog, fresh and after a right and a wrong answer, shows the whole of
// every text in each language, and a translated one no German.
#include "dialogs/uebung_dialog.h"
#include "document/document.h"
#include "engine/uebersetzung.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "illustration/beschreibung.h"
#include "illustration/bild_zu.h"
#include "platform/pictures.h"
#include "platform/text_fit.h"
#include "report/bericht.h"
#include "screens/auswertung_dialog.h"
#include "startup/language_choice.h"
#include "translation/translation.h"

#include "../support/bildtexte.h"
#include "../support/dialoge.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace quorimo;

// Words that give a German text away.
const QStringList deutscheWoerter{QStringLiteral("Bruch"),   QStringLiteral("Richtig"),
                                  QStringLiteral("Aufgabe"), QStringLiteral("Zurück"),
                                  QStringLiteral("ü"),       QStringLiteral("ä"),
                                  QStringLiteral("ö"),       QStringLiteral("ß")};

// Returns the first telltale word the text contains, or an empty string if there is none. Upper
// and lower case count alike, and a match inside a longer word is enough, so a single umlaut gives
// a text away.
QString Deutsch(const QString& text) {
    for (const QString& wort : deutscheWoerter) {
        if (text.contains(wort, Qt::CaseInsensitive)) {
            return wort;
        }
    }
    return {};
}

// A display without a frame may show its text up to its edge: the ink counts.
bool ZeigtGanz(const QLineEdit* edit) {
    // Nothing to show is never cut off.
    if (edit->text().isEmpty()) {
        return true;
    }
    const QFontMetrics metrics(edit->font());
    const QRect bereich = edit->contentsRect();
    // The text is laid out two pixels inside the contents on either side, while its ink is allowed
    // to use those two pixels as well.
    const QRect zeile = bereich.adjusted(2, 0, -2, 0);
    const int breite = metrics.horizontalAdvance(edit->text());
    int x = zeile.left();
    if (breite <= zeile.width() && (edit->alignment() & Qt::AlignHCenter)) {
        x += (zeile.width() - breite) / 2;
    } else if (breite <= zeile.width() && (edit->alignment() & Qt::AlignRight)) {
        x += zeile.width() - breite;
    }
    // The ink can be narrower than the advance width or begin left of the starting point, so its
    // own rectangle is moved to the start and measured.
    const QRect tinte = metrics.tightBoundingRect(edit->text()).translated(x, 0);
    return tinte.left() >= bereich.left() && tinte.right() <= bereich.right(); // one line: across
}

// Every text the dialog shows or says, with where it stands; and whether each
// shows whole.
struct Befund {
    QStringList texte;         // as shown or said
    QStringList abgeschnitten; // with the control that cuts them
    QString ort;               // the last text's control
};

// Walks through the title, all child widgets and the actions, collecting texts and noting the
// controls that cut theirs. The dialog must have its layout when it is called, since the fit is
// measured on the real sizes.
Befund Pruefen(const QWidget& dialog) {
    Befund befund;
    // Skips empty texts, and keeps the place of the latest one for the message about a cut text.
    const auto text = [&befund](const QWidget* w, const QString& t) {
        if (!t.isEmpty()) {
            befund.texte << t;
            befund.ort =
                QStringLiteral("%1 %2: %3").arg(w->metaObject()->className(), w->objectName(), t);
        }
    };
    text(&dialog, dialog.windowTitle());
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        // Asks whether the widget would show with the dialog, so controls the exercise has hidden
        // do not count.
        if (!w->isVisibleTo(&dialog)) {
            continue;
        }
        // The spoken texts come before the visible one, so that the place noted last is the
        // visible text when a cut is reported. They take no room on the screen and are not
        // measured.
        text(w, w->accessibleName());
        text(w, w->accessibleDescription());
        text(w, w->toolTip());
        // Widgets of other kinds have no text to measure here and count as whole.
        bool ganz = true;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text(w, label->text());
            ganz = platform::ShowsWholeText(w, w->font());
        } else if (const auto* knopf = qobject_cast<const QPushButton*>(w)) {
            text(w, knopf->text());
            ganz = platform::ShowsWholeText(w, w->font());
        } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(w)) {
            text(w, rahmen->title());
            ganz = platform::ShowsWholeText(w, w->font());
        } else if (const auto* feld = qobject_cast<const QLineEdit*>(w)) {
            text(w, feld->text());
            // Only read-only fields are measured.
            ganz = feld->isReadOnly() ? ZeigtGanz(feld) : true; // typed answers scroll
        }
        if (!ganz) {
            befund.abgeschnitten << befund.ort;
        }
    }
    // Actions are not widgets and so are missed by the loop above; their menu texts are added for
    // the language check alone.
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        text(&dialog, action->text());
    }
    return befund;
}

// Most tests switch the language of the whole program and then build the dialogs they need. The
// order matters: a dialog built before the switch would not prove anything about the new language.
class SprachenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    // The chosen language is shared by the whole program, so each row has to leave it as the next
    // one expects it.
    void cleanup() { testsupport::UseTestLanguage(); }

    void theFirstLanguageTheProgramHasWins_data() {
        QTest::addColumn<QStringList>("gewuenscht");
        QTest::addColumn<QString>("sprache");
        const QStringList keine;
        QTest::newRow("none") << keine << "de";
        QTest::newRow("English") << QStringList{"en"} << "en";
        QTest::newRow("English of a country") << QStringList{"en-GB"} << "en";
        QTest::newRow("written with underscore") << QStringList{"en_US"} << "en";
        QTest::newRow("upper case") << QStringList{"EN-gb"} << "en";
        // German wins here although it is not in the list of translations passed in, because it is
        // the language the program is written in.
        QTest::newRow("German first") << QStringList{"de-AT", "en"} << "de";
        QTest::newRow("one it lacks, then English") << QStringList{"fr-FR", "fr", "en"} << "en";
        QTest::newRow("only ones it lacks") << QStringList{"fr", "it"} << "de";
        QTest::newRow("C") << QStringList{"C"} << "de";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "de";
        QTest::newRow("empty entry") << QStringList{""} << "de";
    }
    void theFirstLanguageTheProgramHasWins() {
        QFETCH(QStringList, gewuenscht);
        QFETCH(QString, sprache);
        // Only "en" is offered as a translation. "de" is therefore both the answer to a wish for
        // German and the fallback when no wish can be met: "fr", "it" gives "de", while "fr-FR",
        // "fr", "en" gives "en".
        QCOMPARE(startup::ChooseLanguage(gewuenscht, {QStringLiteral("en")}), sprache);
    }

    void englishIsCompiledIn() {
        QVERIFY(translation::AvailableLanguages().contains(QStringLiteral("en")));
        // German is the source text itself and needs no translation, so it is not listed.
        QVERIFY(!translation::AvailableLanguages().contains(QStringLiteral("de")));
        // An unknown code is refused, and the next line checks that the language stays as it was.
        QVERIFY(!translation::UseLanguage(QStringLiteral("xx")));
        QCOMPARE(translation::CurrentLanguage(), QStringLiteral("de"));
    }

    void everyDialogShowsItsWholeText_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("dialog");
        // One row for each pair of language and dialog, so a failure names both.
        for (const translation::Language& sprache : translation::ChoosableLanguages()) {
            for (int i = 0; i < int(testsupport::AlleDialoge().size()); ++i) {
                QTest::addRow("%s %s", qPrintable(sprache.code), testsupport::AlleDialoge()[i].name)
                    << sprache.code << i;
            }
        }
    }
    void everyDialogShowsItsWholeText() {
        QFETCH(QString, sprache);
        QFETCH(int, dialog);
        QVERIFY(translation::UseLanguage(sprache));
        // A right answer, then a wrong one (nothing typed), for the exercises.
        for (int zustand = 0; zustand < 3; ++zustand) {
            // A new dialog for each state, so that nothing from the right answer is left when the
            // wrong one is given.
            std::unique_ptr<platform::Dialog> d = testsupport::AlleDialoge()[dialog].bauen();
            auto* uebung = dynamic_cast<CUebung*>(d.get());
            // State 0 is the fresh dialog, 1 follows a right answer and 2 a wrong one. A dialog
            // that is no exercise has only state 0.
            if (zustand > 0 && !uebung) {
                break;
            }
            if (uebung) {
                uebung->Spielername = "Anna";
            }
            testsupport::Zeigen(*d);
            // State 2 skips this and presses the button on empty fields.
            if (uebung && zustand == 1) {
                for (const Feldtext& t : uebung->Musterantwort()) {
                    uebung->SetText(t.feld, QString::fromStdString(t.text));
                }
            }
            if (uebung && zustand > 0) {
                QTest::mouseClick(uebung->Control(uebung::berechnen), Qt::LeftButton);
            }
            const Befund befund = Pruefen(*d);
            // All cut controls are joined into one message, one on each line, so one run shows
            // every place.
            QVERIFY2(befund.abgeschnitten.isEmpty(),
                     qPrintable(befund.abgeschnitten.join(QLatin1Char('\n'))));
            // The source language is left out, since its own words would be found at once.
            if (sprache != QString::fromUtf16(translation::sourceLanguage)) {
                for (const QString& text : befund.texte) {
                    QVERIFY2(Deutsch(text).isEmpty(), qPrintable(text));
                }
            }
            d->close();
        }
    }

    // Only the texts change with the language: from the same seed every
    // exercise sets the same tasks, takes the same answers and counts alike.
    void theArithmeticIsTheSameInEveryLanguage() {
        // What one pass through all exercises leaves behind; two passes are compared member by
        // member.
        struct Lauf {
            QStringList zahlen; // every number the dialogs showed
            std::vector<double> punkte;
        };
        const auto rechnen = [](const QString& sprache) {
            Lauf lauf;
            translation::UseLanguage(sprache);
            // Seeded once for the whole pass. The exercises share this generator and draw from it
            // one after another, so one extra draw in one language would change every later task
            // and show up as a difference.
            Laufgenerator().Saeen(4711);
            for (const testsupport::Bauplan& plan : testsupport::AlleDialoge()) {
                std::unique_ptr<platform::Dialog> d = plan.bauen();
                auto* uebung = dynamic_cast<CUebung*>(d.get());
                // The other dialogs are built but not shown or used.
                if (!uebung) {
                    continue;
                }
                uebung->Spielername = "Anna";
                testsupport::Zeigen(*uebung);
                for (int runde = 0; runde < 6; ++runde) {
                    // right, then nothing typed (wrong), by turns
                    if (runde % 2 == 0) {
                        // Rounds 0, 2 and 4 are answered right, rounds 1, 3 and 5 are left empty.
                        for (const Feldtext& t : uebung->Musterantwort()) {
                            uebung->SetText(t.feld, QString::fromStdString(t.text));
                        }
                    }
                    for (const QLineEdit* feld : uebung->findChildren<QLineEdit*>()) {
                        // Matches texts made only of digits, blanks, minus, equals sign, point and
                        // comma that end in a digit. "=   4" is kept, a lone "*" is not, so signs
                        // that differ between languages stay out of the comparison.
                        static const QRegularExpression zahl(QStringLiteral("^[-=0-9., ]*[0-9]$"));
                        if (zahl.match(feld->text()).hasMatch()) {
                            // The field's name is kept with the number, so the same number in
                            // another field counts as a difference.
                            lauf.zahlen << feld->objectName() + u'=' + feld->text();
                        }
                    }
                    QTest::mouseClick(uebung->Control(uebung::berechnen), Qt::LeftButton);
                    // the word problems wait for "Nächste Aufgabe" after an answer
                    if (dynamic_cast<CTextaufgaben*>(uebung) &&
                        uebung->IsEnabled(textaufgaben::felder::naechsteAufgabe)) {
                        // Without this click the next round would still stand on the answered
                        // task.
                        QTest::mouseClick(uebung->Control(textaufgaben::felder::naechsteAufgabe),
                                          Qt::LeftButton);
                    }
                }
                // Adds right, wrong and total of this exercise, which are 3, 3 and 6 after the six
                // rounds.
                lauf.punkte.insert(
                    lauf.punkte.end(),
                    {uebung->punkte.richtig, uebung->punkte.falsch, uebung->punkte.gesamt});
                uebung->close();
            }
            return lauf;
        };
        const Lauf deutsch = rechnen(QStringLiteral("de"));
        // Two empty lists would be equal too; this makes sure the German pass really collected
        // numbers.
        QVERIFY(deutsch.zahlen.size() > 100);
        for (const QString& sprache : translation::AvailableLanguages()) {
            // Each pass sets the seed again, so every language starts from the same point.
            const Lauf uebersetzt = rechnen(sprache);
            QVERIFY2(uebersetzt.zahlen == deutsch.zahlen, qPrintable(sprache));
            QVERIFY2(uebersetzt.punkte == deutsch.punkte, qPrintable(sprache));
        }
        // three right and three wrong in each of the seven
        QCOMPARE(std::count(deutsch.punkte.begin(), deutsch.punkte.end(), 3.0), 14);
    }

    // The signs between the numbers, after right and after wrong answers:
    // English writes × ÷ − →, Ukrainian • : − → (its decimal separator is the
    // comma, so the dot is no decimal point), never the typed * / - =>, and a
    // screen reader says the sign shown; German shows the signs it always has.
    void theSignsAreTheLanguages_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<QStringList>("zeichen"); // every sign shown, sorted
        struct Zeile {
            const char* dialog;
            bool richtig;
            QStringList deutsch;
            QStringList englisch;
            QStringList ukrainisch;
        };
        // The expected signs must stand in the order QStringList::sort gives them, by character
        // code, as the test sorts what it saw. That is why the typographic minus comes last in the
        // two lists below.
        const QStringList grund{"*", "+", "-", "/", "="};
        const QStringList grundEnglisch{"+", "=", "×", "÷", "−"};
        const QStringList grundUkrainisch{"+", ":", "=", "•", "−"};
        // Each line holds the signs of one exercise after right or after wrong answers, for all
        // three languages. An empty list means that no sign may show at all.
        const Zeile zeilen[] = {
            {"CKuerzen", true, {"="}, {"="}, {"="}},
            {"CKuerzen", false, {"="}, {"="}, {"="}},
            {"CErweitern", true, {"="}, {"="}, {"="}},
            {"CErweitern", false, {"="}, {"="}, {"="}},
            {"CKehrbruch", true, {"=>"}, {"→"}, {"→"}},
            {"CKehrbruch", false, {"=", "=>"}, {"=", "→"}, {"=", "→"}},
            {"CGrund1", true, grund, grundEnglisch, grundUkrainisch},
            {"CGrund1", false, grund, grundEnglisch, grundUkrainisch},
            {"CGrund2", true, grund, grundEnglisch, grundUkrainisch},
            {"CGrund2", false, grund, grundEnglisch, grundUkrainisch},
            {"CBruchteil", true, {}, {}, {}},
            {"CBruchteil", false, {}, {}, {}},
            {"CTextaufgaben", true, {".", "="}, {".", "="}, {".", "="}},
            {"CTextaufgaben", false, {".", "="}, {".", "="}, {".", "="}},
        };
        for (const Zeile& z : zeilen) {
            const auto& alle = testsupport::AlleDialoge();
            // The dialog is found by name, so the order of AlleDialoge() may change without
            // touching this table.
            const auto plan = std::find_if(alle.begin(), alle.end(), [&z](const auto& p) {
                return QLatin1String(p.name) == QLatin1String(z.dialog);
            });
            const int index = int(plan - alle.begin());
            const char* antwort = z.richtig ? "right" : "wrong";
            // Each line of the table becomes three rows, so the 14 lines make 42.
            QTest::addRow("de %s %s", z.dialog, antwort) << "de" << index << z.richtig << z.deutsch;
            QTest::addRow("en %s %s", z.dialog, antwort)
                << "en" << index << z.richtig << z.englisch;
            QTest::addRow("uk %s %s", z.dialog, antwort)
                << "uk" << index << z.richtig << z.ukrainisch;
        }
    }
    void theSignsAreTheLanguages() {
        QFETCH(QString, sprache);
        QFETCH(int, dialog);
        QFETCH(bool, richtig);
        QFETCH(QStringList, zeichen);
        QVERIFY(translation::UseLanguage(sprache));
        const bool uebersetzt = sprache != QLatin1String("de");
        // The words a screen reader has to say for each sign. There is no entry for German, so
        // value() gives an empty map and the spoken check further down is passed over.
        const QMap<QString, QMap<QString, QString>> gesprochenIn{
            {QStringLiteral("en"),
             {{QStringLiteral("×"), QStringLiteral("times")},
              {QStringLiteral("÷"), QStringLiteral("divided by")},
              {QStringLiteral("−"), QStringLiteral("minus")},
              {QStringLiteral("+"), QStringLiteral("plus")}}},
            {QStringLiteral("uk"),
             {{QStringLiteral("•"), QStringLiteral("помножити на")},
              {QStringLiteral(":"), QStringLiteral("поділити на")},
              {QStringLiteral("−"), QStringLiteral("мінус")},
              {QStringLiteral("+"), QStringLiteral("плюс")}}}};
        const QMap<QString, QString> gesprochen = gesprochenIn.value(sprache);
        // A fixed seed makes the forty tasks the same on every run, so whether all the operations
        // come up does not depend on chance.
        Laufgenerator().Saeen(20261217);
        std::unique_ptr<platform::Dialog> d = testsupport::AlleDialoge()[dialog].bauen();
        auto* uebung = dynamic_cast<CUebung*>(d.get());
        QVERIFY(uebung);
        uebung->Spielername = "Anna";
        testsupport::Zeigen(*uebung);
        // A set, because the same signs return in round after round and only the different ones
        // matter.
        QSet<QString> gesehen;
        // enough tasks to draw each of the four operations
        for (int runde = 0; runde < 40; ++runde) {
            // right, or one more in the first field: wrong (an empty field
            // would be right where the result is 0)
            Feldtexte antwort = uebung->Musterantwort();
            if (!richtig) {
                // Adding one to the first number makes the answer wrong for sure: a 3 becomes a 4.
                // The first field of the sample answer must hold a whole number for this.
                antwort.front().text = std::to_string(std::stoi(antwort.front().text) + 1);
            }
            for (const Feldtext& t : antwort) {
                uebung->SetText(t.feld, QString::fromStdString(t.text));
            }
            QTest::mouseClick(uebung->Control(uebung::berechnen), Qt::LeftButton);
            // Confirms that the answer was judged as intended; otherwise the signs would be
            // credited to the wrong state.
            QCOMPARE(uebung->antwortRichtig, richtig);
            for (const QLineEdit* feld : uebung->findChildren<QLineEdit*>()) {
                // a sign stands alone or before a whole number ("=   4")
                QString text = feld->text();
                // Hidden fields and fields with words are no signs.
                if (!feld->isVisibleTo(uebung) ||
                    std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
                    continue;
                }
                // Taking out digits and blanks leaves the sign: "=   4" becomes "=", and a plain
                // "12" becomes empty and is not counted.
                text.remove(QRegularExpression(QStringLiteral("[\\d\\s]")));
                if (!text.isEmpty()) {
                    gesehen.insert(text);
                }
            }
            // Pruefen also returns the spoken texts, so a typed sign is found there as well.
            for (const QString& text : Pruefen(*d).texte) {
                if (uebersetzt) {
                    // The minus is sought with a blank on both sides, since a hyphen inside a word
                    // is allowed.
                    for (const char* getippt : {"*", "/", "=>", " - "}) {
                        QVERIFY2(!text.contains(QLatin1String(getippt)), qPrintable(text));
                    }
                }
            }
            // after the check the focus field says the verdict and the next task
            using namespace grundrechenarten::felder;
            // Not every exercise has a control with this number, so it is looked up before its
            // text is read. Without one the text is empty and no spoken word is asked for.
            const QString zeichenfeld = uebung->findChild<QWidget*>(QString::number(rechenzeichen))
                                            ? uebung->Text(rechenzeichen)
                                            : QString();
            if (gesprochen.contains(zeichenfeld)) {
                const QString beschreibung = uebung->Control(zaehler)->accessibleDescription();
                QVERIFY2(
                    beschreibung.contains(QStringLiteral(", %1, ").arg(gesprochen[zeichenfeld])),
                    qPrintable(beschreibung));
            }
            // The cast gives null for the other exercises, which need no click to go on.
            if (auto* text = dynamic_cast<CTextaufgaben*>(uebung);
                text && uebung->IsEnabled(textaufgaben::felder::naechsteAufgabe)) {
                QTest::mouseClick(uebung->Control(textaufgaben::felder::naechsteAufgabe),
                                  Qt::LeftButton);
            }
        }
        // A QSet has no fixed order; sorting makes the result comparable with the table.
        QStringList alle(gesehen.begin(), gesehen.end());
        alle.sort();
        QCOMPARE(alle, zeichen);
        d->close();
    }

    // The lesson report in English: every line of the page, no German.
    void theReportSpeaksTheLanguage() {
        QVERIFY(translation::UseLanguage(QStringLiteral("en")));
        CAuswertung auswertung;
        auswertung.Spielername = "Anna";
        // Three right, one wrong, four in total: the first row must then show 75% in its fifth
        // column.
        auswertung.ergebnisse[Uebungsart::Kuerzen] = {3, 1, 4};
        const document::Page bericht = auswertung.Bericht();
        QCOMPARE(bericht.title, QStringLiteral("Quorimo – results for Anna"));
        // Collects title, subtitle, footer, header and every cell, so the search for German words
        // covers the whole page.
        QStringList texte{bericht.title, bericht.subtitle, bericht.footer};
        texte << bericht.header;
        for (const QStringList& zeile : bericht.rows) {
            texte << zeile;
        }
        // One row more than there are exercises.
        QCOMPARE(bericht.rows.size(), std::size_t(8));
        QCOMPARE(bericht.rows.front().value(4), QStringLiteral("75%"));
        // Only the beginning is compared, because the rest depends on the time of the run.
        QVERIFY2(bericht.subtitle.startsWith(QStringLiteral("Created on ")),
                 qPrintable(bericht.subtitle));
        for (const QString& text : texte) {
            QVERIFY2(Deutsch(text).isEmpty(), qPrintable(text));
        }
    }

    // The report's date as the compiled translation writes it: the day without
    // its leading zero, the month as the date needs it (Ukrainian: in the
    // genitive, "грудня", not "грудень").
    void theReportsDateIsTheLanguages_data() {
        // The two dates cover both kinds of day: 17 has two digits, 7 must lose its zero. The hour
        // keeps its own, as in 09:00.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("dezember");
        QTest::addColumn<QString>("maerz");
        QTest::newRow("en") << "en"
                            << "Created on 17 December 2026 at 14:05"
                            << "Created on 7 March 2026 at 09:00";
        QTest::newRow("uk") << "uk"
                            << "Створено 17 грудня 2026 р. о 14:05"
                            << "Створено 7 березня 2026 р. о 09:00";
    }
    void theReportsDateIsTheLanguages() {
        QFETCH(QString, sprache);
        QFETCH(QString, dezember);
        QFETCH(QString, maerz);
        QVERIFY(translation::UseLanguage(sprache));
        // The numbers are year, month, day, hour and minute. The fixed values make the line
        // independent of the clock.
        QCOMPARE(QString::fromStdString(Erstellungszeile({2026, 12, 17, 14, 5})), dezember);
        QCOMPARE(QString::fromStdString(Erstellungszeile({2026, 3, 7, 9, 0})), maerz);
    }

    // One name for each exercise wherever a screen names it: the main menu's
    // button and the label under it, the exercise's caption, the evaluation's
    // group and its fields, the report's row and the operating hints. German
    // keeps the names its screens have always had; a translation has one each.
    void eachExerciseHasOneNameOnEveryScreen_data() {
        QTest::addColumn<QString>("sprache");
        // AvailableLanguages() does not contain German, so the rule of one name is asked of the
        // translations only.
        for (const QString& sprache : translation::AvailableLanguages()) {
            QTest::newRow(qPrintable(sprache)) << sprache;
        }
    }
    void eachExerciseHasOneNameOnEveryScreen() {
        QFETCH(QString, sprache);
        QVERIFY(translation::UseLanguage(sprache));
        struct Uebung {
            int knopf; // in the main menu
            const char* dialog;
            int richtig; // a value field of its group in the evaluation
            int hinweis; // the hint line that names it, or 0
        };
        // in the evaluation's and the report's order
        const Uebung uebungen[] = {
            {1007, "CKuerzen", 1028, 1030},   {1009, "CErweitern", 1029, 0},
            {1008, "CKehrbruch", 1030, 1031}, {1005, "CGrund1", 1031, 0},
            {1006, "CGrund2", 1032, 0},       {1031, "CBruchteil", 1033, 0},
            {1030, "CTextaufgaben", 1034, 0},
        };
        // These screens are built once, after the language was set, and serve all seven exercises;
        // only the exercise dialogs are built inside the loop.
        CHauptmenue menue;
        testsupport::Zeigen(menue);
        CAuswertung auswertung;
        testsupport::Zeigen(auswertung);
        const document::Page bericht = auswertung.Bericht();
        CHinweis hinweis;
        testsupport::Zeigen(hinweis);
        // Deviations are collected instead of failing at the first, so one run shows every screen
        // that differs.
        QStringList abweichungen;
        for (std::size_t i = 0; i < std::size(uebungen); ++i) {
            const Uebung& u = uebungen[i];
            // The first column of the report is the measure for all other places. It must not be
            // empty, or other empty names would agree with it.
            const QString name = bericht.rows[i].value(0);
            QVERIFY(!name.isEmpty());
            const auto gleich = [&](const QString& ort, const QString& text) {
                if (text != name) {
                    abweichungen << QStringLiteral("%1: %2 says \"%3\"").arg(name, ort, text);
                }
            };
            const QWidget* knopf = menue.Control(u.knopf);
            gleich(QStringLiteral("the main menu's button"), knopf->accessibleName());
            // the label under the button
            const QList<QLabel*> labels = menue.findChildren<QLabel*>();
            // Nothing ties a label to its button but its place: its top edge lies less than 20
            // pixels below the button's bottom edge, and it spans the button's centre. With the
            // bottom at 100, a top from 100 to 119 qualifies. A layout that moves the labels
            // further away ends in the check below.
            const auto label = std::find_if(labels.begin(), labels.end(), [knopf](QLabel* l) {
                const QRect g = l->geometry();
                return g.top() >= knopf->geometry().bottom() &&
                       g.top() < knopf->geometry().bottom() + 20 &&
                       g.left() < knopf->geometry().center().x() &&
                       g.right() > knopf->geometry().center().x();
            });
            QVERIFY2(label != labels.end(), u.dialog);
            gleich(QStringLiteral("the main menu's label"), (*label)->text());
            gleich(QStringLiteral("its label for a screen reader"), (*label)->accessibleName());

            const auto& alle = testsupport::AlleDialoge();
            const auto plan = std::find_if(alle.begin(), alle.end(), [&u](const auto& p) {
                return QLatin1String(p.name) == QLatin1String(u.dialog);
            });
            // Checked before use, since a misspelt name in the table would otherwise lead to
            // reading past the end of the list.
            QVERIFY(plan != alle.end());
            std::unique_ptr<platform::Dialog> d = plan->bauen();
            // The cast to a reference throws if the dialog is no exercise, so a wrong table entry
            // cannot pass unnoticed.
            dynamic_cast<CUebung&>(*d).Spielername = "Anna";
            testsupport::Zeigen(*d);
            gleich(QStringLiteral("the window's caption"), d->windowTitle());
            d->close();

            // The field's rectangle serves to find its group box: the group is the one whose
            // rectangle holds the field. This works because both are measured in the same
            // coordinates.
            const QRect feld = auswertung.Control(u.richtig)->geometry();
            const QList<QGroupBox*> gruppen = auswertung.findChildren<QGroupBox*>();
            const auto gruppe = std::find_if(gruppen.begin(), gruppen.end(), [&feld](auto* g) {
                return g->geometry().contains(feld);
            });
            QVERIFY2(gruppe != gruppen.end(), u.dialog);
            gleich(QStringLiteral("the evaluation's group"), (*gruppe)->title());
            gleich(QStringLiteral("the evaluation's group for a screen reader"),
                   (*gruppe)->accessibleName());
            // Every field inside the group has to begin its spoken name with the exercise's name
            // and a comma, so a screen reader says which exercise the number belongs to.
            for (const QLineEdit* wert : auswertung.findChildren<QLineEdit*>()) {
                if ((*gruppe)->geometry().contains(wert->geometry()) &&
                    !wert->accessibleName().startsWith(name + u',')) {
                    abweichungen << QStringLiteral("%1: the evaluation's field says \"%2\"")
                                        .arg(name, wert->accessibleName());
                }
            }
            // The hint is a whole sentence, so it only has to contain the name. A 0 in the table
            // means that no hint is checked for this exercise.
            if (u.hinweis != 0 && !hinweis.Text(u.hinweis).contains(name)) {
                abweichungen << QStringLiteral("%1: the hint says \"%2\"")
                                    .arg(name, hinweis.Text(u.hinweis));
            }
        }
        QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
    }

    // A text with a count comes in the form the language has for that count,
    // the count filled in: in the layers above (Translated) and in the core
    // (UebersetztAnzahl) alike. German has its one text for every count.
    void countedTextsTakeTheLanguagesForm_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QByteArray>("kontext");
        QTest::addColumn<QByteArray>("quelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        // The numbers are chosen around the limits of the plural forms. English changes only at 1,
        // so 0 and 21 take the plural. Ukrainian uses the first form for 21 as for 1 and the
        // second for 22 as for 2, but 11 goes with 5.
        const struct {
            const char* sprache;
            const char* kontext;
            const char* quelle;
            int anzahl;
            const char* text;
        } faelle[] = {
            {"en", "Bilder", "%n Gruppen sind markiert", 0, "0 groups are marked"},
            {"en", "Bilder", "%n Gruppen sind markiert", 1, "1 group is marked"},
            {"en", "Bilder", "%n Gruppen sind markiert", 2, "2 groups are marked"},
            {"en", "Bilder", "%n Gruppen sind markiert", 5, "5 groups are marked"},
            {"en", "Bilder", "%n Gruppen sind markiert", 21, "21 groups are marked"},
            {"en", "Bilder", "Eine Gruppe hat %n Plättchen", 1, "One group has 1 counter"},
            {"en", "Bilder", "Eine Gruppe hat %n Plättchen", 21, "One group has 21 counters"},
            {"en", "Bilder", "Hauptnenner %n: Wir teilen jedes Ganze in %n gleich große Teile.", 21,
             "Lowest common denominator 21: we cut each whole into 21 equal parts."},
            {"en", "Uebungen", "%n Prozent richtig", 0, "0% right"},
            {"en", "Uebungen", "%n Prozent richtig", 1, "1% right"},
            {"en", "Uebungen", "%n Prozent richtig", 21, "21% right"},
            {"en", "Bilder", ", %n Teile sind weggenommen (durchgestrichen)", 2,
             ", 2 parts are taken away (crossed out)"},
            // the file's Ukrainian forms in Qt's order: one (1, 21), few (2–4, 22), many (5–20)
            {"uk", "Bilder", "%n Gruppen sind markiert", 1, "позначено 1 групу"},
            {"uk", "Bilder", "%n Gruppen sind markiert", 2, "позначено 2 групи"},
            {"uk", "Bilder", "%n Gruppen sind markiert", 5, "позначено 5 груп"},
            {"uk", "Bilder", "%n Gruppen sind markiert", 11, "позначено 11 груп"},
            {"uk", "Bilder", "%n Gruppen sind markiert", 21, "позначено 21 групу"},
            {"uk", "Bilder", "%n Gruppen sind markiert", 22, "позначено 22 групи"},
            {"de", "Bilder", "%n Gruppen sind markiert", 0, "0 Gruppen sind markiert"},
            {"de", "Bilder", "%n Gruppen sind markiert", 2, "2 Gruppen sind markiert"},
            {"de", "Bilder", "%n Gruppen sind markiert", 5, "5 Gruppen sind markiert"},
            {"de", "Bilder", "%n Gruppen sind markiert", 21, "21 Gruppen sind markiert"},
            {"de", "Uebungen", "%n Prozent richtig", 1, "1 Prozent richtig"},
        };
        for (const auto& f : faelle) {
            // The source text goes in as an argument and not as the format, so its own "%n" is not
            // interpreted.
            QTest::addRow("%s %s %d", f.sprache, f.quelle, f.anzahl)
                << QString::fromLatin1(f.sprache) << QByteArray(f.kontext) << QByteArray(f.quelle)
                << f.anzahl << QString::fromUtf8(f.text);
        }
    }
    void countedTextsTakeTheLanguagesForm() {
        QFETCH(QString, sprache);
        QFETCH(QByteArray, kontext);
        QFETCH(QByteArray, quelle);
        QFETCH(int, anzahl);
        QFETCH(QString, text);
        QVERIFY(translation::UseLanguage(sprache));
        // The same key and count are asked for twice, once as a QString and once below as a
        // std::string, and both have to give the same sentence.
        QCOMPARE(translation::Translated(kontext.constData(), quelle.constData(), nullptr, anzahl),
                 text);
        QCOMPARE(QString::fromStdString(
                     UebersetztAnzahl(kontext.constData(), quelle.constData(), nullptr, anzahl)),
                 text);
    }

    // A part's name after a number is looked up with its own disambiguation:
    // in English the picture counts in quarters, not in German; in Ukrainian in
    // the form its number takes.
    void aPartsNameTakesTheFormForItsNumber() {
        // Describes the solution picture for 2 3/4 in one language. The language is set before the
        // description is built, as its words are put together during that call.
        const auto beschrieben = [](const char* sprache) {
            translation::UseLanguage(QString::fromLatin1(sprache));
            return QString::fromStdString(bild::Beschreibung(
                bild::BildZu(kehrbruch::Aufgabe{3, 4, 2}, bild::Stand::loesung)));
        };
        const QString englisch = beschrieben("en");
        // The numbers come from the task: 2 wholes are 2 × 4 = 8 quarters, and with 3 more they
        // make 11/4.
        QVERIFY2(
            englisch.contains(QStringLiteral("2 wholes are 8 quarters, plus 3/4: together 11/4.")),
            qPrintable(englisch));
        const QString ukrainisch = beschrieben("uk");
        // After the 8 Ukrainian needs another form of "quarter" than after a 1, so the count has
        // to reach the lookup.
        QVERIFY2(
            ukrainisch.contains(QStringLiteral("2 цілих — це 8 четвертих, і ще 3/4: разом 11/4.")),
            qPrintable(ukrainisch));
        const QString deutsch = beschrieben("de");
        QVERIFY2(
            deutsch.contains(QStringLiteral("2 Ganze sind 8 Viertel, dazu 3/4: zusammen 11/4.")),
            qPrintable(deutsch));
    }

    // The German texts are the program's own: with the translation machinery
    // in use, a text comes out as written.
    void germanIsTheTextAsWritten() {
        // No language is chosen here; the test relies on the one cleanup() has set after the test
        // before.
        CHinweis hinweis;
        testsupport::Zeigen(hinweis);
        QCOMPARE(hinweis.Text(CHinweis::ueberschrift),
                 QStringLiteral("Bedienungshinweise zu Quorimo:"));
        QCOMPARE(hinweis.windowTitle(), QStringLiteral("Hinweise zur Bedienung"));
    }

    // The pictures with words (the rule pages, two main-menu buttons) come in
    // each language, with no German word left in them.
    void picturesWithWordsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("bild");
        for (const QString& sprache : translation::AvailableLanguages()) {
            // The macro expands to a list of picture numbers, and each is checked in each
            // translated language.
            for (const int bild : {QUORIMO_WORD_PICTURES}) {
                QTest::addRow("%s %d", qPrintable(sprache), bild) << sprache << bild;
            }
        }
    }
    void picturesWithWordsSpeakTheLanguage() {
        QFETCH(QString, sprache);
        QFETCH(int, bild);
        // The words are read from the file that belongs to this picture and language, since text
        // drawn inside a picture cannot be asked of a widget.
        const testsupport::Words woerter =
            testsupport::ReadWords(testsupport::WordsFile(bild, sprache));
        // A file without any words would pass the loop below without a single check.
        QVERIFY(!woerter.texts.empty());
        // A German term in brackets beside its translation ("чисельник
        // (Zähler)") is there for pupils about to join German lessons.
        static const QRegularExpression glosse(QStringLiteral("\\(\\p{L}+\\)"));
        for (const testsupport::Text& text : woerter.texts) {
            // Works on a copy, because remove() changes the string and the message should show the
            // words in full.
            QVERIFY2(Deutsch(QString(text.words).remove(glosse)).isEmpty(), qPrintable(text.words));
        }
        // and the program shows that one
        QVERIFY(translation::UseLanguage(sprache));
        // The size the program reports must equal the size noted with this language's words, which
        // ties the picture in use to the file just read.
        QCOMPARE(QSizeF(platform::PictureSize(bild)), woerter.Size());
    }

    // What the start dialog says to an empty name, in English.
    void theMessageBoxSpeaksTheLanguage() {
        QVERIFY(translation::UseLanguage(QStringLiteral("en")));
        // A new start dialog in which no name is typed before its button is pressed.
        CStart start;
        testsupport::Zeigen(start);
        QString gesagt;
        // Must exist before the click, because the message box is modal and has to be answered
        // while the click is still being handled.
        testsupport::OnNextModal box([&gesagt](QWidget* modal) {
            auto* nachricht = qobject_cast<QMessageBox*>(modal);
            QVERIFY(nachricht);
            // Text and title are joined so that both are searched for German words.
            gesagt = nachricht->text() + u'\n' + nachricht->windowTitle();
            nachricht->accept();
        });
        QTest::mouseClick(start.Control(CStart::programmstart), Qt::LeftButton);
        QVERIFY(box.ran());
        // An empty message would contain no German either, so it has to be ruled out first.
        QVERIFY(!gesagt.trimmed().isEmpty());
        QVERIFY2(Deutsch(gesagt).isEmpty(), qPrintable(gesagt));
        // The message has to be about the name, not just any English text.
        QVERIFY2(gesagt.contains(QStringLiteral("name"), Qt::CaseInsensitive), qPrintable(gesagt));
    }
};

} // namespace

QUORIMO_TEST(SprachenTest);

#include "sprachen_test.moc"
