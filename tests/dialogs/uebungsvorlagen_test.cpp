// Every control number that an exercise's logic writes exists in that
// exercise's template, as the kind of control it is written as: a typo in a
// number would otherwise leave a field silently empty. And the templates keep
// their controls' order.
#include "dialogs/uebungsvorlagen.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"

#include "../support/qt_test_main.h"

#include <QTest>

#include <functional>
#include <set>
#include <variant>
#include <vector>

namespace {

using namespace quorimo;
using platform::ControlKind;
using platform::DialogTemplate;
using platform::idCancel;
using platform::idOk;

// What one exercise's logic writes, over enough seeded tasks to meet every
// variant (both modes of expanding, every operator, every sentence).
struct Nummern {
    // Gathered from the tasks' own output, both the task texts and the solution texts of each
    // checked answer. The test expects each of these numbers to be an Edit control.
    std::set<int> texte;   // task and solution texts
    // Copied from the exercise's fixed list, not observed while tasks run. The test expects each
    // to be a Picture that starts hidden.
    std::set<int> bilder;  // solution pictures
    // Starts as the exercise's fixed list; Erweitern() adds the fields that its logic names for
    // each mode.
    std::set<int> antwort; // answer fields, the given half included
};

// Callers must name Aufgabe themselves: it cannot be deduced from a plain function or a lambda
// passed for a std::function parameter. Once it is named, both convert implicitly, and only Art is
// deduced. The two spans are copied into the result, so they need to live only for the call.
template <typename Aufgabe, typename Art>
Nummern Sammeln(Art neueAufgabe, std::function<Feldtexte(const Aufgabe&)> aufgabentexte,
                std::function<std::vector<Pruefung>(const Aufgabe&)> pruefungen,
                std::span<const int> bilder, std::span<const int> antwort) {
    Nummern n;
    n.bilder.insert(bilder.begin(), bilder.end());
    n.antwort.insert(antwort.begin(), antwort.end());
    // The seed is fixed so that a failing number turns up again on the next run. The generator
    // stands outside the loop because a new one with the same seed in each round would start the
    // same sequence over again.
    Zufallsgenerator generator(2024);
    // A number that only a rare variant writes is seen only if one of these rounds draws that
    // variant, so lowering the count can silently narrow what the test covers.
    for (int i = 0; i < 2000; ++i) {
        const Aufgabe a = neueAufgabe(generator);
        for (const Feldtext& t : aufgabentexte(a)) {
            n.texte.insert(t.feld);
        }
        for (const Pruefung& p : pruefungen(a)) {
            // Only the field numbers are kept, not the texts. The vector returned by pruefungen(a)
            // lives until the outer loop ends, so p and its solution stay valid here.
            for (const Feldtext& t : p.loesung) {
                n.texte.insert(t.feld);
            }
        }
    }
    return n;
}

// A wrong and a right answer, so that both lists of solution fields are seen.
template <typename Aufgabe>
std::function<std::vector<Pruefung>(const Aufgabe&)>
ZweiAntworten(std::function<Pruefung(const Aufgabe&, int, int)> pruefen,
              std::function<Bruch(const Aufgabe&)> ergebnis) {
    // Both functions are captured by copy, since the returned closure outlives the parameters;
    // captured by reference they would dangle by the time Sammeln calls it.
    return [pruefen, ergebnis](const Aufgabe& a) {
        const Bruch e = ergebnis(a);
        // The order is numerator, then denominator. For a result of 2/3 the calls get (0, 0) and
        // (2, 3); 0/0 is no fraction and so cannot match a result.
        return std::vector<Pruefung>{pruefen(a, 0, 0), pruefen(a, e.zaehler, e.nenner)};
    };
}

// The exercise namespaces reuse the same names, such as Aufgabe, NeueAufgabe and Antwortfelder.
// The using directive therefore stays inside each collecting function; side by side at namespace
// scope, those names would be ambiguous.
Nummern Kuerzen() {
    using namespace kuerzen;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbruchstriche,
                            Antwortfelder);
}

// This answer is a single number, so ZweiAntworten, which passes two, does not fit and a lambda
// makes the two checks. Fields that depend on the mode are added after the sampling.
Nummern Erweitern() {
    using namespace erweitern;
    Nummern n = Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            return std::vector<Pruefung>{AntwortPruefen(a, 0),
                                         AntwortPruefen(a, a.ergebnisZaehler)};
        },
        Loesungsbruchstriche, Antwortfelder);
    // Only modus is set on this task, because it serves just to ask the logic for its field
    // numbers. Both modes are thus covered whatever the random tasks happened to draw.
    erweitern::Aufgabe a;
    for (const int modus : {1, 2}) {
        a.modus = modus;
        n.antwort.insert(Antwortfeld(a));
        // The given half joins the answer fields and so must pass the same style check: the
        // template has to define it as an editable tab stop for digits, not as read-only.
        n.antwort.insert(GegebenesFeld(a));
    }
    return n;
}

Nummern Kehrbruch() {
    using namespace kehrbruch;
    return Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            // The right answer is the task's fraction turned over: with zaehler 3 and nenner 4,
            // the second check gets 4 and 3.
            return std::vector<Pruefung>{AntwortPruefen(a, 0, 0),
                                         AntwortPruefen(a, a.nenner, a.zaehler)};
        },
        Loesungsbruchstriche, Antwortfelder);
}

// Grund1 and Grund2 run the same steps on two separate namespaces, so each logic is checked
// against its own template even though both share one expected control order.
Nummern Grund1() {
    using namespace grund1;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbruchstriche,
                            Antwortfelder);
}

Nummern Grund2() {
    using namespace grund2;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbruchstriche,
                            Antwortfelder);
}

Nummern Bruchteil() {
    using namespace bruchteil;
    return Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            // The answer is one whole number. Anteil(a) computes the expected one from the task,
            // so the second check follows the logic's own result.
            return std::vector<Pruefung>{AntwortPruefen(a, 0), AntwortPruefen(a, Anteil(a))};
        },
        Loesungsbruchstriche, Antwortfelder);
}

Nummern Textaufgaben() {
    using namespace textaufgaben;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbruchstriche,
                            Antwortfelder);
}

// The controls in template order: numbers, and texts where there is none.
using Reihenfolge = std::vector<std::variant<int, const char*>>;

// One row of the table that drives the tests. It holds only addresses, so nothing is drawn, and no
// template is read, before a test asks for it.
struct Uebung {
    const char* name;
    const DialogTemplate* vorlage;
    // Each call draws and checks all the sampled tasks again; nothing is cached.
    Nummern (*nummern)();
    Reihenfolge (*reihenfolge)();
};

// A numbered control is listed by its number, an unnumbered one by its template text. A repeated
// text, like "Bruchstrich" here, stands for one control per mention, so dropping one of the two
// makes the order test fail.
Reihenfolge KuerzenReihenfolge() {
    using namespace kuerzen::felder;
    return {idOk,
            idCancel,
            zaehlerDerAufgabe,
            nennerDerAufgabe,
            gleichheitszeichen,
            loesungKuerzungsfaktoren,
            uebung::ergebniszeile,
            loesungGekuerzterZaehler,
            loesungGekuerzterNenner,
            zaehler,
            nenner,
            uebung::berechnen,
            loesungZaehlerDerAufgabe,
            loesungNennerDerAufgabe,
            loesungGleichheitszeichen,
            "Bruchstrich",
            "Bruchstrich",
            loesungsbruchstrichAufgabe,
            loesungsbruchstrichGekuerzt,
            uebung::kopfzeile,
            "Aufgabe",
            uebung::Punktefelder[0],
            uebung::Punktefelder[1],
            uebung::Punktefelder[2],
            "Auswertung",
            "Richtig",
            "Falsch",
            "Prozentuale Auswertung",
            loesungGanzeZahl};
}

// The same pattern as for Kuerzen, with the expanding factor in place of the reducing factors, but
// it ends with "Prozentuale Auswertung": there is no whole-number solution field.
Reihenfolge ErweiternReihenfolge() {
    using namespace erweitern::felder;
    return {idOk,
            idCancel,
            zaehlerDerAufgabe,
            nennerDerAufgabe,
            gleichheitszeichen,
            loesungErweiterungsfaktor,
            uebung::ergebniszeile,
            loesungErweiterterZaehler,
            loesungErweiterterNenner,
            zaehler,
            nenner,
            uebung::berechnen,
            loesungZaehlerDerAufgabe,
            loesungNennerDerAufgabe,
            loesungGleichheitszeichen,
            "Bruchstrich",
            "Bruchstrich",
            loesungsbruchstrichAufgabe,
            loesungsbruchstrichErweitert,
            uebung::kopfzeile,
            "Aufgabe",
            uebung::Punktefelder[0],
            uebung::Punktefelder[1],
            uebung::Punktefelder[2],
            "Auswertung",
            "Richtig",
            "Falsch",
            "Prozentuale Auswertung"};
}

// There is no factor field before the result line, and arrows take the place of the first equals
// signs. The six controls for the whole number and the reduced solution come last, after the
// evaluation block.
Reihenfolge KehrbruchReihenfolge() {
    using namespace kehrbruch::felder;
    return {idOk,
            idCancel,
            zaehlerDerAufgabe,
            nennerDerAufgabe,
            pfeil,
            uebung::ergebniszeile,
            loesungZaehlerDesKehrbruchs,
            loesungNennerDesKehrbruchs,
            zaehler,
            nenner,
            uebung::berechnen,
            loesungUnechterZaehler,
            loesungNennerDerAufgabe,
            loesungPfeil,
            "Bruchstrich",
            "Bruchstrich",
            loesungsbruchstrichUnecht,
            loesungsbruchstrichKehrbruch,
            uebung::kopfzeile,
            "Aufgabe",
            uebung::Punktefelder[0],
            uebung::Punktefelder[1],
            uebung::Punktefelder[2],
            "Auswertung",
            "Richtig",
            "Falsch",
            "Prozentuale Auswertung",
            ganzeZahlDerAufgabe,
            loesungGekuerzterZaehler,
            loesungGekuerzterNenner,
            loesungGleichheitszeichen,
            loesungsbruchstrichGekuerzt,
            loesungGanzeZahl};
}

// Used for both Grund1 and Grund2, so their templates must keep the same order. A control added to
// just one of them makes that row fail until the two lists are separated. The second operand and
// the reduced solution follow the evaluation block.
Reihenfolge GrundReihenfolge() {
    using namespace grundrechenarten::felder;
    return {idOk,
            idCancel,
            ersterZaehler,
            ersterNenner,
            gleichheitszeichen,
            uebung::ergebniszeile,
            loesungUngekuerzterZaehler,
            loesungUngekuerzterNenner,
            zaehler,
            nenner,
            uebung::berechnen,
            loesungErsterZaehler,
            loesungErsterNenner,
            loesungGleichheitszeichen,
            "Bruchstrich",
            "Bruchstrich",
            loesungsbruchstrichErster,
            loesungsbruchstrichUngekuerzt,
            uebung::kopfzeile,
            "Aufgabe",
            uebung::Punktefelder[0],
            uebung::Punktefelder[1],
            uebung::Punktefelder[2],
            "Auswertung",
            "Richtig",
            "Falsch",
            "Prozentuale Auswertung",
            zweiterZaehler,
            zweiterNenner,
            "Bruchstrich",
            rechenzeichen,
            loesungZweiterZaehler,
            loesungZweiterNenner,
            loesungsbruchstrichZweiter,
            loesungRechenzeichen,
            loesungGekuerzterZaehler,
            loesungGekuerzterNenner,
            loesungGleichheitszeichenGekuerzt,
            loesungsbruchstrichGekuerzt,
            loesungGanzeZahl};
}

// The header line comes straight after the two buttons here, and the third score field stands
// apart from the first two, behind the "Prozentuale Auswertung" text.
Reihenfolge BruchteilReihenfolge() {
    using namespace bruchteil::felder;
    return {idOk,
            idCancel,
            uebung::kopfzeile,
            "Aufgabe",
            frage,
            zaehlerDerAufgabe,
            "Bruchstrich",
            nennerDerAufgabe,
            menge,
            antwort,
            uebung::berechnen,
            uebung::ergebniszeile,
            loesungZaehlerDerAufgabe,
            loesungsbruchstrich,
            loesungNennerDerAufgabe,
            loesung,
            "Auswertung",
            "Richtig",
            "Falsch",
            uebung::Punktefelder[0],
            uebung::Punktefelder[1],
            "Prozentuale Auswertung",
            uebung::Punktefelder[2]};
}

// Punktefelder is written without the uebung:: prefix that the other lists use. Adding the prefix
// could name different numbers, so keep it as it is when copying lines between lists.
Reihenfolge TextaufgabenReihenfolge() {
    using namespace textaufgaben::felder;
    return {idOk,
            idCancel,
            uebung::kopfzeile,
            einleitung,
            ersterZaehler,
            "Bruchstrich",
            ersterNenner,
            und,
            zweiterZaehler,
            "Bruchstrich",
            zweiterNenner,
            punkt,
            anweisung,
            gleichheitszeichen,
            zaehler,
            "Bruchstrich",
            nenner,
            uebung::berechnen,
            naechsteAufgabe,
            uebung::ergebniszeile,
            loesungUngekuerzterZaehler,
            loesungsbruchstrichUngekuerzt,
            loesungUngekuerzterNenner,
            loesungGleichheitszeichen,
            loesungGekuerzterZaehler,
            loesungsbruchstrichGekuerzt,
            loesungGekuerzterNenner,
            loesungGanzeZahl,
            "Auswertung",
            "Richtig",
            "Falsch",
            Punktefelder[0],
            Punktefelder[1],
            "Prozentuale Auswertung",
            Punktefelder[2]};
}

// The tests refer to a row by its index, which is worked out anew on each run, so rows may be
// moved freely. An exercise without a row here is not tested at all.
const Uebung uebungen[] = {
    {"Kuerzen", &uebungsvorlagen::kuerzen, Kuerzen, KuerzenReihenfolge},
    {"Erweitern", &uebungsvorlagen::erweitern, Erweitern, ErweiternReihenfolge},
    {"Kehrbruch", &uebungsvorlagen::kehrbruch, Kehrbruch, KehrbruchReihenfolge},
    {"Grund1", &uebungsvorlagen::grund1, Grund1, GrundReihenfolge},
    {"Grund2", &uebungsvorlagen::grund2, Grund2, GrundReihenfolge},
    {"Bruchteil", &uebungsvorlagen::bruchteil, Bruchteil, BruchteilReihenfolge},
    {"Textaufgaben", &uebungsvorlagen::textaufgaben, Textaufgaben, TextaufgabenReihenfolge},
};

// Shared by the _data slots. The column's name and type must match the QFETCH(int, index) in each
// test, or fetching fails at run time. The row label carries the exercise's name and its dialog
// number.
void JedeUebung() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(uebungen)); ++i) {
        QTest::addRow("%s %d", uebungen[i].name, uebungen[i].vorlage->id) << i;
    }
}

// Returns the first match, or null if there is none. The pointer leads into the template itself,
// which is why the loop takes each control by reference; the address of a copy would dangle.
const platform::ControlTemplate* Finde(const DialogTemplate& vorlage, int id) {
    for (const platform::ControlTemplate& c : vorlage.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. As Q_OBJECT stands in a .cpp file, the .moc include at the end is needed.
class VorlagenTest : public QObject {
    Q_OBJECT

private slots:
    void everyNumberTheLogicWritesIsInTheTemplate_data() { JedeUebung(); }
    void everyNumberTheLogicWritesIsInTheTemplate() {
        QFETCH(int, index);
        const DialogTemplate* vorlage = uebungen[index].vorlage;
        const Nummern n = uebungen[index].nummern();
        // With an empty set the loop below would check nothing and still pass.
        QVERIFY(!n.texte.empty());
        for (const int id : n.texte) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            // QVERIFY2 leaves the function when it fails, so c is not dereferenced when null. It
            // also means that one run reports only the first bad number of a row.
            QVERIFY2(c, qPrintable(QStringLiteral("no control %1").arg(id)));
            QVERIFY2(c->kind == ControlKind::Edit, qPrintable(QString::number(id)));
        }
        for (const int id : n.bilder) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            QVERIFY2(c, qPrintable(QStringLiteral("no picture %1").arg(id)));
            QCOMPARE(c->kind, ControlKind::Picture);
            // A picture that was visible from the start would show a part of the solution before
            // any answer is given.
            QVERIFY(c->styles & platform::style::Hidden);
        }
        for (const int id : n.antwort) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            QVERIFY2(c, qPrintable(QStringLiteral("no answer field %1").arg(id)));
            using namespace platform::style;
            // ReadOnly is in the mask but not in the expected value, so the first three styles
            // must be set and ReadOnly must be clear; other style bits are ignored. The cast gives
            // both sides of QCOMPARE the same type.
            QCOMPARE(c->styles & (Digits | Border | TabStop | ReadOnly),
                     std::uint32_t(Digits | Border | TabStop));
        }
    }

    void numbersAreUniqueWithinATemplate_data() { JedeUebung(); }
    void numbersAreUniqueWithinATemplate() {
        QFETCH(int, index);
        const DialogTemplate* vorlage = uebungen[index].vorlage;
        std::set<int> gesehen;
        for (const platform::ControlTemplate& c : vorlage->controls) {
            // Unnumbered controls all share noId, so they would count as duplicates of each other.
            if (c.id != platform::noId) {
                // insert() reports false in second when the number is already there: for 5, 7, 5
                // the third insertion fails and the message names 5.
                QVERIFY2(gesehen.insert(c.id).second, qPrintable(QString::number(c.id)));
            }
        }
        // the tab stops are the answer fields alone
        for (const platform::ControlTemplate& c : vorlage->controls) {
            // Checks one direction only: a tab stop must take digits. That each answer field is a
            // tab stop is checked by the first test.
            if (c.styles & platform::style::TabStop) {
                QVERIFY(c.styles & platform::style::Digits);
            }
        }
    }

    // Controls are made in template order: it is the order a screen reader
    // lists them in, and decides which lies on top where two overlap.
    void controlsKeepTheirOrder_data() { JedeUebung(); }
    void controlsKeepTheirOrder() {
        QFETCH(int, index);
        QStringList reihenfolge;
        for (const platform::ControlTemplate& c : uebungen[index].vorlage->controls) {
            // Both lists are reduced to strings in the same way: a control numbered 7 followed by
            // an unnumbered "Richtig" gives "7" and "Richtig". The text is read with its explicit
            // length, so it need not end in a null character.
            reihenfolge << (c.id == platform::noId
                                ? QString::fromUtf8(c.text.data(), qsizetype(c.text.size()))
                                : QString::number(c.id));
        }
        QStringList erwartet;
        for (const auto& element : uebungen[index].reihenfolge()) {
            erwartet << (std::holds_alternative<int>(element)
                             ? QString::number(std::get<int>(element))
                             : QString::fromUtf8(std::get<const char*>(element)));
        }
        // Joined, the lists themselves appear in the failure message; comparing them as lists
        // would report just the first differing index. A missing, extra or swapped control changes
        // the string.
        QCOMPARE(reihenfolge.join(QStringLiteral(", ")), erwartet.join(QStringLiteral(", ")));
    }
};

QUORIMO_TEST(VorlagenTest);

} // namespace

#include "uebungsvorlagen_test.moc"
