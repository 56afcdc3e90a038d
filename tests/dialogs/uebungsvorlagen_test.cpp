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

namespace {

using namespace quorimo;
using platform::ControlKind;
using platform::DialogTemplate;

// What one exercise's logic writes, over enough seeded tasks to meet every
// variant (both modes of expanding, every operator, every sentence).
struct Nummern {
    std::set<int> texte;   // task and solution texts
    std::set<int> bilder;  // solution pictures
    std::set<int> antwort; // answer fields, the given half included
};

template <typename Aufgabe, typename Art>
Nummern Sammeln(Art neueAufgabe, std::function<Feldtexte(const Aufgabe&)> aufgabentexte,
                std::function<std::vector<Pruefung>(const Aufgabe&)> pruefungen,
                std::span<const int> bilder, std::span<const int> antwort) {
    Nummern n;
    n.bilder.insert(bilder.begin(), bilder.end());
    n.antwort.insert(antwort.begin(), antwort.end());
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
    return [pruefen, ergebnis](const Aufgabe& a) {
        const Bruch e = ergebnis(a);
        return std::vector<Pruefung>{pruefen(a, 0, 0), pruefen(a, e.zaehler, e.nenner)};
    };
}

Nummern Kuerzen() {
    using namespace kuerzen;
    return Sammeln<Aufgabe>(NeueAufgabe, Aufgabentexte,
                            ZweiAntworten<Aufgabe>(AntwortPruefen, Ergebnis), Loesungsbruchstriche,
                            Antwortfelder);
}

Nummern Erweitern() {
    using namespace erweitern;
    Nummern n = Sammeln<Aufgabe>(
        NeueAufgabe, Aufgabentexte,
        [](const Aufgabe& a) {
            return std::vector<Pruefung>{AntwortPruefen(a, 0),
                                         AntwortPruefen(a, a.ergebnisZaehler)};
        },
        Loesungsbruchstriche, Antwortfelder);
    erweitern::Aufgabe a;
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
            return std::vector<Pruefung>{AntwortPruefen(a, 0, 0),
                                         AntwortPruefen(a, a.nenner, a.zaehler)};
        },
        Loesungsbruchstriche, Antwortfelder);
}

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

struct Uebung {
    const char* name;
    const DialogTemplate* vorlage;
    Nummern (*nummern)();
    // The controls in template order: numbers, and texts where there is none.
    const char* reihenfolge;
};

const Uebung uebungen[] = {
    {"Kuerzen", &uebungsvorlagen::kuerzen, Kuerzen,
     "1, 2, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, "
     "Bruchstrich, Bruchstrich, 1022, 1023, 1024, Aufgabe, 1025, 1026, 1027, Auswertung, Richtig, "
     "Falsch, Prozentuale Auswertung, 1028"},
    {"Erweitern", &uebungsvorlagen::erweitern, Erweitern,
     "1, 2, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, "
     "Bruchstrich, Bruchstrich, 1022, 1023, 1024, Aufgabe, 1025, 1026, 1027, Auswertung, Richtig, "
     "Falsch, Prozentuale Auswertung"},
    {"Kehrbruch", &uebungsvorlagen::kehrbruch, Kehrbruch,
     "1, 2, 1009, 1010, 1011, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, Bruchstrich, "
     "Bruchstrich, 1022, 1023, 1024, Aufgabe, 1025, 1026, 1027, Auswertung, Richtig, Falsch, "
     "Prozentuale Auswertung, 1029, 1035, 1036, 1037, 1033, 1028"},
    {"Grund1", &uebungsvorlagen::grund1, Grund1,
     "1, 2, 1009, 1010, 1011, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, Bruchstrich, "
     "Bruchstrich, 1022, 1023, 1024, Aufgabe, 1025, 1026, 1027, Auswertung, Richtig, Falsch, "
     "Prozentuale Auswertung, 1028, 1029, Bruchstrich, 1030, 1031, 1032, 1033, 1034, 1035, 1036, "
     "1037, 1038, 1039"},
    {"Grund2", &uebungsvorlagen::grund2, Grund2,
     "1, 2, 1009, 1010, 1011, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, Bruchstrich, "
     "Bruchstrich, 1022, 1023, 1024, Aufgabe, 1025, 1026, 1027, Auswertung, Richtig, Falsch, "
     "Prozentuale Auswertung, 1028, 1029, Bruchstrich, 1030, 1031, 1032, 1033, 1034, 1035, 1036, "
     "1037, 1038, 1039"},
    {"Bruchteil", &uebungsvorlagen::bruchteil, Bruchteil,
     "1, 2, 1024, Aufgabe, 1060, 1009, Bruchstrich, 1010, 1061, 1063, 1018, 1013, 1019, 1022, "
     "1020, 1062, Auswertung, Richtig, Falsch, 1025, 1026, Prozentuale Auswertung, 1027"},
    {"Textaufgaben", &uebungsvorlagen::textaufgaben, Textaufgaben,
     "1, 2, 1024, 1025, 1038, Bruchstrich, 1039, 1026, 1019, Bruchstrich, 1020, 1027, 1028, 1029, "
     "1016, Bruchstrich, 1017, 1018, 1041, 1013, 1014, 1022, 1015, 1037, 1035, 1023, 1036, 1040, "
     "Auswertung, Richtig, Falsch, 1030, 1031, Prozentuale Auswertung, 1032"},
};

void JedeUebung() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(uebungen)); ++i) {
        QTest::addRow("%s %d", uebungen[i].name, uebungen[i].vorlage->id) << i;
    }
}

const platform::ControlTemplate* Finde(const DialogTemplate& vorlage, int id) {
    for (const platform::ControlTemplate& c : vorlage.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

class VorlagenTest : public QObject {
    Q_OBJECT

private slots:
    void everyNumberTheLogicWritesIsInTheTemplate_data() { JedeUebung(); }
    void everyNumberTheLogicWritesIsInTheTemplate() {
        QFETCH(int, index);
        const DialogTemplate* vorlage = uebungen[index].vorlage;
        const Nummern n = uebungen[index].nummern();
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
            if (c.id != platform::noId) {
                QVERIFY2(gesehen.insert(c.id).second, qPrintable(QString::number(c.id)));
            }
        }
        // the tab stops are the answer fields alone
        for (const platform::ControlTemplate& c : vorlage->controls) {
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
            reihenfolge << (c.id == platform::noId
                                ? QString::fromUtf8(c.text.data(), qsizetype(c.text.size()))
                                : QString::number(c.id));
        }
        QCOMPARE(reihenfolge.join(QStringLiteral(", ")),
                 QString::fromUtf8(uebungen[index].reihenfolge));
    }
};

QUORIMO_TEST(VorlagenTest);

} // namespace

#include "uebungsvorlagen_test.moc"
