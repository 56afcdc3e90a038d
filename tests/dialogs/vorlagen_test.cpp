// Every control number that an exercise's logic writes exists in that
// exercise's template, as the kind of control it is written as: a typo in a
// number would otherwise leave a field silently empty.
#include "dialogs/vorlagen.h"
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

namespace {

using namespace quorimo;
using platform::ControlKind;
using platform::DialogTemplate;

// What one exercise's logic writes, over enough seeded tasks to meet every
// variant (both modes of expanding, every operator, every sentence).
struct Nummern {
    // A set, since the same numbers come back with nearly every task. Each must turn out to be an
    // Edit control.
    std::set<int> texte;   // task and solution texts
    // Taken over from the exercise's Loesungsbilder list, not from what the tasks produce.
    std::set<int> bilder;  // solution pictures
    std::set<int> antwort; // answer fields, the given half included
};

// Aufgabe has to be named by the caller, as it cannot be deduced from functions or lambdas that
// are still to be converted to std::function. The fixed lists go in first, then the numbers seen
// in the sampled tasks.
template <typename Aufgabe, typename Art>
Nummern Sammeln(Art neueAufgabe, std::function<Feldtexte(const Aufgabe&)> aufgabentexte,
                std::function<std::vector<Pruefung>(const Aufgabe&)> pruefungen,
                std::span<const int> bilder, std::span<const int> antwort) {
    Nummern n;
    n.bilder.insert(bilder.begin(), bilder.end());
    n.antwort.insert(antwort.begin(), antwort.end());
    // One generator with a fixed seed serves all rounds: the tasks differ from round to round but
    // are the same on each run.
    Zufallsgenerator generator(2024);
    for (int i = 0; i < 2000; ++i) {
        const Aufgabe a = neueAufgabe(generator);
        for (const Feldtext& t : aufgabentexte(a)) {
            n.texte.insert(t.feld);
        }
        for (const Pruefung& p : pruefungen(a)) {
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
    // Copies, not references: the closure is called after ZweiAntworten has returned and its
    // parameters are gone.
    return [pruefen, ergebnis](const Aufgabe& a) {
        const Bruch e = ergebnis(a);
        return std::vector<Pruefung>{pruefen(a, 0, 0), pruefen(a, e.zaehler, e.nenner)};
    };
}

Nummern Kuerzen() {
    using namespace kuerzen;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbilder,
                            Antwortfelder);
}

// The single-number answer needs its own lambda, and the fields that change with the mode are
// collected separately below.
Nummern Erweitern() {
    using namespace erweitern;
    Nummern n = Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            return std::vector<Pruefung>{AntwortPruefen(a, 0),
                                         AntwortPruefen(a, a.ergebnisZaehler)};
        },
        Loesungsbilder, Antwortfelder);
    erweitern::Aufgabe a;
    // Asking for both modes directly does not depend on which ones were drawn. Antwortfeld and
    // GegebenesFeld each add their number, and the set drops those already listed.
    for (const int modus : {1, 2}) {
        a.modus = modus;
        n.antwort.insert(Antwortfeld(a));
        n.antwort.insert(GegebenesFeld(a));
    }
    return n;
}

Nummern Kehrbruch() {
    using namespace kehrbruch;
    return Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            // Numerator and denominator change places: zaehler 2 and nenner 5 are answered with 5
            // and 2.
            return std::vector<Pruefung>{AntwortPruefen(a, 0, 0),
                                         AntwortPruefen(a, a.nenner, a.zaehler)};
        },
        Loesungsbilder, Antwortfelder);
}

Nummern Grund1() {
    using namespace grund1;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbilder,
                            Antwortfelder);
}

Nummern Grund2() {
    using namespace grund2;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbilder,
                            Antwortfelder);
}

Nummern Bruchteil() {
    using namespace bruchteil;
    return Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            // One whole number is checked here, first 0 and then the share that Anteil(a) works
            // out for this task.
            return std::vector<Pruefung>{AntwortPruefen(a, 0), AntwortPruefen(a, Anteil(a))};
        },
        Loesungsbilder, Antwortfelder);
}

Nummern Textaufgaben() {
    using namespace textaufgaben;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbilder,
                            Antwortfelder);
}

// Ties an exercise's template to the function that collects its numbers. Both are pointers, so the
// collecting runs only when a test calls it.
struct Uebung {
    const char* name;
    const DialogTemplate* vorlage;
    Nummern (*nummern)();
};

// Each row must pair a template with the logic of the same exercise; a mixed-up pair would compare
// numbers that do not belong together.
const Uebung uebungen[] = {
    {"Kuerzen", &vorlagen::kuerzen, Kuerzen},
    {"Erweitern", &vorlagen::erweitern, Erweitern},
    {"Kehrbruch", &vorlagen::kehrbruch, Kehrbruch},
    {"Grund1", &vorlagen::grund1, Grund1},
    {"Grund2", &vorlagen::grund2, Grund2},
    {"Bruchteil", &vorlagen::bruchteil, Bruchteil},
    {"Textaufgaben", &vorlagen::textaufgaben, Textaufgaben},
};

// Supplies one row per exercise to both tests, passing the index because the table entry itself is
// not a type registered for QFETCH.
void JedeUebung() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(uebungen)); ++i) {
        QTest::addRow("%s %d", uebungen[i].name, uebungen[i].vorlage->id) << i;
    }
}

// Null means that the number is missing, and callers must check for it before using the result. If
// a number occurred twice, only the first control would be found, so this lookup relies on the
// uniqueness test.
const platform::ControlTemplate* Finde(const DialogTemplate& vorlage, int id) {
    for (const platform::ControlTemplate& c : vorlage.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// The first test goes from the logic's numbers to the template, the second looks at the template
// alone. Numbers in a template that no logic writes are therefore not reported.
class VorlagenTest : public QObject {
    Q_OBJECT

private slots:
    void everyNumberTheLogicWritesIsInTheTemplate_data() { JedeUebung(); }
    void everyNumberTheLogicWritesIsInTheTemplate() {
        QFETCH(int, index);
        const DialogTemplate* vorlage = uebungen[index].vorlage;
        const Nummern n = uebungen[index].nummern();
        // Guards against a pass without any check, should the sampling yield no texts.
        QVERIFY(!n.texte.empty());
        for (const int id : n.texte) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            QVERIFY2(c, qPrintable(QStringLiteral("no control %1").arg(id)));
            QVERIFY2(c->kind == ControlKind::Edit, qPrintable(QString::number(id)));
        }
        for (const int id : n.bilder) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            QVERIFY2(c, qPrintable(QStringLiteral("no picture %1").arg(id)));
            QCOMPARE(c->kind, ControlKind::Picture);
            QVERIFY(c->styles & platform::style::Hidden);
        }
        for (const int id : n.antwort) {
            const platform::ControlTemplate* c = Finde(*vorlage, id);
            QVERIFY2(c, qPrintable(QStringLiteral("no answer field %1").arg(id)));
            using namespace platform::style;
            // Exactly the first three of the four masked styles must be set. A field with Digits,
            // Border, TabStop and ReadOnly together fails, as the user could not type into it.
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
            // noId marks controls without a number and may occur any number of times.
            if (c.id != platform::noId) {
                QVERIFY2(gesehen.insert(c.id).second, qPrintable(QString::number(c.id)));
            }
        }
        // the tab stops are the answer fields alone
        for (const platform::ControlTemplate& c : vorlage->controls) {
            // Buttons and other controls that take no digits must not be tab stops, or this check
            // fails.
            if (c.styles & platform::style::TabStop) {
                QVERIFY(c.styles & platform::style::Digits);
            }
        }
    }
};

QUORIMO_TEST(VorlagenTest);

} // namespace

#include "vorlagen_test.moc"
