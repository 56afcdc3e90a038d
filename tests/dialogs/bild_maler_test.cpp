// The picture of a task as painted: the part lines a strip has, the shaded
// length to the pixel, equal fractions ending on one pixel, at 100 % and at
// the projector's 150 %, and fills told apart without their colours.
#include "dialogs/bild_maler.h"

#include "exercises/bruchteil.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "illustration/bild_zu.h"
#include "illustration/geteilt.h"

#include "../support/qt_test_main.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace quorimo::bild;
using quorimo::BildMalen;
using quorimo::Fuellfarbe;
using quorimo::gleichlinienFarbe;
using quorimo::Musterfarbe;
using quorimo::teilstrichFarbe;

QImage Gemalt(const Bild& bild, qreal skala) {
    QImage bildchen(qCeil(bild.breite * skala), qCeil(bild.hoehe * skala), QImage::Format_RGB32);
    bildchen.setDevicePixelRatio(skala);
    bildchen.fill(Qt::magenta); // what the painter leaves unpainted shows
    QPainter painter(&bildchen);
    BildMalen(painter, bild);
    return bildchen;
}

// One strip of a/b over one whole, nothing else.
Bild Streifenbild(int a, int b) {
    Bild bild;
    Streifen s;
    s.teile = b;
    if (a > 0) {
        s.abschnitte.push_back({{0, 1}, {a, b}, Farbe::erste});
    }
    bild.ganzes = GanzesFuer(1);
    bild.elemente.push_back({s});
    Anordnen(bild);
    return bild;
}

// An area model alone: `spalten` columns to a whole, `a` of them shaded, and
// `zeilen` rows, `b` shaded, over `breit` x `hoch` squares of `seite` pixels.
Bild Flaechenbild(int a, int spalten, int b, int zeilen, int breit, int hoch, int seite,
                  bool loesung = false) {
    Bild bild;
    Flaeche f;
    f.spaltenName = {BruchStueck({a, spalten})};
    f.zeilenName = {BruchStueck({b, zeilen})};
    f.spalten = spalten;
    f.gefaerbteSpalten = a;
    f.zeilen = zeilen;
    f.gefaerbteZeilen = b;
    f.ganzeBreit = breit;
    f.ganzeHoch = hoch;
    f.seite = seite;
    f.ueberlappung = loesung;
    bild.loesung = loesung;
    bild.elemente.push_back({f});
    Anordnen(bild);
    return bild;
}

// The device pixels that are not white in a region given in pixels at 100 %.
QRect Gezeichnet(const QImage& bildchen, const QRect& region, qreal skala) {
    const QRect r(qFloor(region.left() * skala), qFloor(region.top() * skala),
                  qFloor(region.width() * skala), qFloor(region.height() * skala));
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (bildchen.pixel(x, y) != QColor(Qt::white).rgb()) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The row of device pixels through the middle of element `i`.
int Mitte(const Bild& bild, std::size_t i, qreal skala) {
    const Element& e = bild.elemente.at(i);
    return qFloor((e.y + e.hoehe / 2 + 3) * skala);
}

bool IstFuellung(QRgb p, Farbe f) {
    return p == Fuellfarbe(f).rgb() || p == Musterfarbe(f).rgb();
}

// The device pixel after the last one of fill `f` in the row: where the shading ends.
int Ende(const QImage& bildchen, int y, Farbe f) {
    int ende = -1;
    for (int x = 0; x < bildchen.width(); ++x) {
        if (IstFuellung(bildchen.pixel(x, y), f)) {
            ende = x + 1;
        }
    }
    return ende;
}

// Runs of the part lines' colour between two device columns.
int Teillinien(const QImage& bildchen, int y, int von, int bis) {
    int linien = 0;
    bool inLinie = false;
    for (int x = von; x < bis; ++x) {
        const bool linie = bildchen.pixel(x, y) == teilstrichFarbe.rgb();
        linien += linie && !inLinie;
        inLinie = linie;
    }
    return linien;
}

class BildMalerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void aStripOfBPartsHasBMinusOneInnerLines_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<qreal>("skala");
        for (const qreal skala : {1.0, 1.5}) {
            for (const auto& [a, b] : std::vector<std::pair<int, int>>{
                     {1, 2}, {0, 3}, {3, 4}, {5, 7}, {10, 10}, {7, 12}, {13, 24}, {61, 100}}) {
                QTest::addRow("%d/%d at %.1f", a, b, skala) << a << b << skala;
            }
        }
    }
    void aStripOfBPartsHasBMinusOneInnerLines() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(qreal, skala);
        const Bild bild = Streifenbild(a, b);
        const QImage bildchen = Gemalt(bild, skala);
        const int y = Mitte(bild, 0, skala);
        // inside the outline, which lies outside the strip's length
        const int von = qRound(X(bild, {0, 1}) * skala);
        const int bis = qRound(X(bild, {1, 1}) * skala);
        QCOMPARE(Teillinien(bildchen, y, von, bis), b - 1);
        QCOMPARE(bildchen.pixel(von - 1, y), QColor(Qt::black).rgb());
        QCOMPARE(bildchen.pixel(bis, y), QColor(Qt::black).rgb());
    }

    // Every k-th part line of a bundled strip is black and thick, the others
    // stay thin: 12 parts in bundles of 3 show 3 thick and 8 thin lines. A
    // bundle's line is at least 3 px wide at 100 % (4 at 150 %), so that it is
    // seen from the back of the room, also in a reduced fraction's picture.
    void bundledPartsShowAsThickLines() {
        const auto schwarzAb = [](const QImage& bildchen, int x, int y) {
            int breite = 0;
            while (x + breite < bildchen.width() &&
                   bildchen.pixel(x + breite, y) == QColor(Qt::black).rgb()) {
                ++breite;
            }
            return breite;
        };
        for (const qreal skala : {1.0, 1.5}) {
            Bild bild = Streifenbild(9, 12);
            std::get<Streifen>(bild.elemente.front().inhalt).buendel = 3;
            const QImage bildchen = Gemalt(bild, skala);
            const int y = Mitte(bild, 0, skala);
            const int von = qRound(X(bild, {0, 1}) * skala);
            const int bis = qRound(X(bild, {1, 1}) * skala);
            QCOMPARE(Teillinien(bildchen, y, von, bis), 8);
            const int mindestens = skala == 1 ? 3 : 4;
            for (const int k : {3, 6, 9}) {
                const int x = qCeil(X(bild, {k, 12}) * skala);
                QVERIFY2(schwarzAb(bildchen, x, y) >= mindestens, qPrintable(QString::number(k)));
            }
            // 15/6 reduced to 5/2: every third sixth (at 15/6 the red line of
            // equal length stands)
            const Bild kuerzen = BildZu(quorimo::kuerzen::Aufgabe{15, 6}, Stand::loesung);
            const QImage gekuerzt = Gemalt(kuerzen, skala);
            const int oben = Mitte(kuerzen, 0, skala);
            QCOMPARE(std::get<Streifen>(kuerzen.elemente.front().inhalt).buendel, 3);
            for (const int k : {3, 9}) {
                const int x = qCeil(X(kuerzen, {k, 6}) * skala);
                QVERIFY2(schwarzAb(gekuerzt, x, oben) >= mindestens,
                         qPrintable(QString::number(k)));
            }
        }
    }

    // Under every strip that passes a whole its whole numbers stand, each as
    // large as the picture's small letters: 29/10 + 19/10 shows 0 to 3 under
    // the upper strip and 0 to 2 under the lower one.
    void everyStripPastAWholeHasItsWholeNumbers() {
        const Bild bild = BildZu(
            quorimo::grundrechenarten::Aufgabe{quorimo::grundrechenarten::plus, 29, 10, 19, 10},
            false, Stand::aufgabe);
        for (const qreal skala : {1.0, 1.5}) {
            const QImage bildchen = Gemalt(bild, skala);
            int streifen = 0;
            for (const Element& e : bild.elemente) {
                const auto* s = std::get_if<Streifen>(&e.inhalt);
                if (!s) {
                    continue;
                }
                ++streifen;
                QVERIFY(s->ganzeZahlen);
                for (int w = 0; w <= s->ganze; ++w) {
                    // the dark pixels of its label, below the strip's tick
                    const QRect feld(qFloor((X(bild, {w, 1}) - 12) * skala),
                                     qFloor((e.y + streifenHoehe + 2) * skala), qCeil(24 * skala),
                                     qCeil((ganzeZahlenHoehe - 2) * skala));
                    int oben = feld.bottom();
                    int unten = feld.top();
                    for (int y = feld.top(); y <= feld.bottom(); ++y) {
                        for (int x = feld.left(); x <= feld.right(); ++x) {
                            if (qGray(bildchen.pixel(x, y)) < 100) {
                                oben = std::min(oben, y);
                                unten = std::max(unten, y);
                            }
                        }
                    }
                    // digits about 0.7 of the letters' cell
                    QVERIFY2(unten - oben + 1 >= qFloor(0.6 * kleineZelle * skala),
                             qPrintable(QStringLiteral("%1 under strip %2 at %3")
                                            .arg(w)
                                            .arg(streifen)
                                            .arg(skala)));
                }
            }
            QCOMPARE(streifen, 2);
        }
    }

    // A task's counters are not counted for the pupil: its marked groups are
    // outlined, nothing in them filled; the solution fills them.
    void aTasksCountersAreOnlyOutlined() {
        const quorimo::bruchteil::Aufgabe aufgabe{1, 2, 8, 16};
        const auto gefuellt = [](const QImage& bildchen) {
            int n = 0;
            for (int y = 0; y < bildchen.height(); ++y) {
                for (int x = 0; x < bildchen.width(); ++x) {
                    n += bildchen.pixel(x, y) == Fuellfarbe(Farbe::erste).rgb() ||
                         bildchen.pixel(x, y) == Musterfarbe(Farbe::erste).rgb();
                }
            }
            return n;
        };
        const QImage aufgabenbild = Gemalt(BildZu(aufgabe, Stand::aufgabe), 1);
        const QImage loesungsbild = Gemalt(BildZu(aufgabe, Stand::loesung), 1);
        // the outline of one group only, against a group and 8 counters filled
        QVERIFY(gefuellt(loesungsbild) > 4 * gefuellt(aufgabenbild));
        QVERIFY(gefuellt(aufgabenbild) > 0);
    }

    void theShadedLengthIsTheFractionOfTheStripToThePixel_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (int b = 2; b <= 12; ++b) {
            for (int a = 1; a <= b; ++a) {
                QTest::addRow("%d/%d", a, b) << a << b;
            }
        }
        QTest::newRow("61/100") << 61 << 100;
        QTest::newRow("13/24") << 13 << 24;
    }
    void theShadedLengthIsTheFractionOfTheStripToThePixel() {
        QFETCH(int, a);
        QFETCH(int, b);
        const Bild bild = Streifenbild(a, b);
        const QImage bildchen = Gemalt(bild, 1);
        const int y = Mitte(bild, 0, 1);
        const int laenge = X(bild, {1, 1}) - X(bild, {0, 1});
        QCOMPARE(laenge, streifenlaenge);
        // a/b of the length, rounded to the nearest pixel
        const int erwartet = (2 * a * laenge + b) / (2 * b);
        QCOMPARE(Ende(bildchen, y, Farbe::erste) - X(bild, {0, 1}), erwartet);
    }

    // 12/18 reduced to 2/3, 1/4 + 1/6 cut into 24ths: each pair ends on one
    // pixel, and the red line of equal length stands right there (at 100 %; at
    // 150 % it may begin half a pixel on).
    void twoEqualFractionsEndAtTheSamePixel_data() {
        QTest::addColumn<qreal>("skala");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
    }
    void twoEqualFractionsEndAtTheSamePixel() {
        QFETCH(qreal, skala);
        struct Paar {
            Bild bild;
            std::size_t oben, unten;
            Farbe farbeOben, farbeUnten;
        };
        const std::vector<Paar> paare{
            {BildZu(quorimo::kuerzen::Aufgabe{12, 18}, Stand::loesung), 0, 1, Farbe::erste,
             Farbe::zweite},
            {BildZu(quorimo::grundrechenarten::Aufgabe{quorimo::grundrechenarten::plus, 1, 4, 1, 6},
                    true, Stand::loesung),
             2, 3, Farbe::erste, Farbe::erste},
            {BildZu(quorimo::grundrechenarten::Aufgabe{quorimo::grundrechenarten::plus, 1, 4, 1, 6},
                    true, Stand::loesung),
             4, 5, Farbe::zweite, Farbe::zweite},
        };
        for (const Paar& paar : paare) {
            const QImage bildchen = Gemalt(paar.bild, skala);
            const int oben = Ende(bildchen, Mitte(paar.bild, paar.oben, skala), paar.farbeOben);
            const int unten = Ende(bildchen, Mitte(paar.bild, paar.unten, skala), paar.farbeUnten);
            QVERIFY(oben > 0);
            QCOMPARE(unten, oben);
            if (skala == 1) {
                QCOMPARE(bildchen.pixel(oben, Mitte(paar.bild, paar.oben, skala)),
                         gleichlinienFarbe.rgb());
            }
        }
    }

    // Printed in black and white, or seen by a pupil who cannot tell the
    // colours apart, each fill still shows its own pattern: the dark pixels
    // of each lie on lines of another direction.
    void theFillsDifferWithoutTheirColours() {
        const Bild bild =
            BildZu(quorimo::grundrechenarten::Aufgabe{quorimo::grundrechenarten::mal, 3, 5, 2, 5},
                   false, Stand::loesung);
        const QImage farbig = Gemalt(bild, 1);
        // the lines of each fill's dark pixels: "/" rises, the second's lie flat
        struct Richtungen {
            int steigend = 0;
            int fallend = 0;
            int waagrecht = 0;
        };
        const auto richtung = [&](Farbe f) {
            Richtungen r;
            for (int y = 1; y < farbig.height() - 1; ++y) {
                for (int x = 1; x < farbig.width() - 1; ++x) {
                    if (farbig.pixel(x, y) != Musterfarbe(f).rgb()) {
                        continue;
                    }
                    r.steigend += farbig.pixel(x + 1, y - 1) == Musterfarbe(f).rgb();
                    r.fallend += farbig.pixel(x + 1, y + 1) == Musterfarbe(f).rgb();
                    r.waagrecht += farbig.pixel(x + 1, y) == Musterfarbe(f).rgb();
                }
            }
            return r;
        };
        const Richtungen erste = richtung(Farbe::erste);
        const Richtungen zweite = richtung(Farbe::zweite);
        const Richtungen beide = richtung(Farbe::beide);
        QVERIFY(erste.steigend > 10 * (erste.fallend + erste.waagrecht + 1));
        QVERIFY(zweite.waagrecht > 10 * (zweite.steigend + zweite.fallend + 1));
        QVERIFY(beide.steigend > 10 && beide.fallend > 10);
        // and the light grounds differ in grey as well
        QVERIFY(qAbs(qGray(Fuellfarbe(Farbe::erste).rgb()) -
                     qGray(Fuellfarbe(Farbe::zweite).rgb())) > 10);
    }

    // The area model's names are as large as the picture's text beside a
    // row of 15 pixels or over a column of 9 as beside a large square.
    void theAreaModelsNamesNeverShrink() {
        const Bild eng = Flaechenbild(1, 10, 1, 6, 6, 1, 93);
        const Bild weit = Flaechenbild(1, 10, 1, 6, 1, 1, 320);
        for (const qreal skala : {1.0, 1.5}) {
            const auto namen = [skala](const Bild& bild) {
                const QImage bildchen = Gemalt(bild, skala);
                const Element& e = bild.elemente.front();
                // above the squares the column's name, left of them the row's,
                // which ends 14 pixels before them
                const int links = streifenX - 13;
                return std::pair{
                    Gezeichnet(bildchen,
                               QRect(links, e.y, bild.breite - links, flaechenNameHoehe - 2),
                               skala),
                    Gezeichnet(bildchen, QRect(0, e.y, links, e.hoehe), skala)};
            };
            const auto [engSpalte, engZeile] = namen(eng);
            const auto [weitSpalte, weitZeile] = namen(weit);
            QVERIFY(!weitSpalte.isEmpty() && !weitZeile.isEmpty());
            // the same letters, placed to a device pixel
            for (const auto& [a, b] : {std::pair{engSpalte, weitSpalte}, {engZeile, weitZeile}}) {
                QVERIFY2(qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1,
                         qPrintable(QStringLiteral("%1x%2, %3x%4")
                                        .arg(a.width())
                                        .arg(a.height())
                                        .arg(b.width())
                                        .arg(b.height())));
            }
            // at 100 % the letters of a fraction's two lines are at least 20 pixels high
            QVERIFY2(weitZeile.height() >= 20 * skala,
                     qPrintable(QString::number(weitZeile.height())));
        }
    }

    // In the area model the second factor's level lines are dashed, so that
    // they are not taken for the row lines, which run whole across a column:
    // no dash is longer than 4 device pixels.
    void theLevelLinesAreNotTheRowLines() {
        const Bild bild = Flaechenbild(1, 4, 5, 6, 1, 1, 320);
        for (const qreal skala : {1.0, 1.5}) {
            const QImage bildchen = Gemalt(bild, skala);
            const int y0 = bild.elemente.front().y + flaechenNameHoehe;
            // in the second column, unshaded, inside the shaded rows
            const int von = qCeil((streifenX + 80 + 2) * skala);
            const int bis = qFloor((streifenX + 160 - 2) * skala);
            int musterreihen = 0;
            int zeilenlinien = 0;
            for (int y = qCeil(y0 * skala); y < qFloor((y0 + 5 * 320 / 6) * skala); ++y) {
                int laengster = 0;
                int lauf = 0;
                int linie = 0;
                for (int x = von; x < bis; ++x) {
                    lauf = bildchen.pixel(x, y) == Musterfarbe(Farbe::zweite).rgb() ? lauf + 1 : 0;
                    laengster = std::max(laengster, lauf);
                    linie += bildchen.pixel(x, y) == teilstrichFarbe.rgb();
                }
                QVERIFY2(laengster <= 4, qPrintable(QString::number(y)));
                QVERIFY(linie == 0 || linie == bis - von);
                musterreihen += laengster > 0;
                zeilenlinien += linie > 0;
            }
            QVERIFY(musterreihen > 20);
            QVERIFY(zeilenlinien >= 4);
        }
    }

    // The product's outline is dashes in its dark colour on white, the
    // squares' outline whole black lines: apart in grey as well.
    void theProductsOutlineIsNotTheSquares() {
        for (const auto& [bild, name] :
             {std::pair{Flaechenbild(3, 5, 2, 5, 1, 1, 320, true), "3/5 * 2/5"},
              std::pair{Flaechenbild(8, 3, 6, 3, 3, 2, 160, true), "8/3 * 6/3"}}) {
            for (const qreal skala : {1.0, 1.5}) {
                const QImage bildchen = Gemalt(bild, skala);
                const auto& f = std::get<Flaeche>(bild.elemente.front().inhalt);
                const int y0 = bild.elemente.front().y + flaechenNameHoehe;
                const int zeilenEnde = y0 + f.gefaerbteZeilen * f.seite / f.zeilen;
                int striche = 0;
                int weiss = 0;
                bool vorher = false;
                for (int y = qCeil((y0 + 8) * skala); y < qFloor((zeilenEnde - 8) * skala); ++y) {
                    // the outline's band, 3 pixels outside the squares' frame
                    const QRgb band = bildchen.pixel(qFloor((streifenX - 3.5) * skala), y);
                    const bool strich = band == Musterfarbe(Farbe::beide).rgb();
                    QVERIFY2(strich || band == QColor(Qt::white).rgb(), name);
                    striche += strich && !vorher;
                    weiss += !strich;
                    vorher = strich;
                    // the squares' own outline, just outside them
                    QCOMPARE(bildchen.pixel(qFloor((streifenX - 1) * skala), y),
                             QColor(Qt::black).rgb());
                }
                QVERIFY2(striche >= 5 && weiss > 0, name);
            }
        }
    }

    // The product's outline lies outside it: with and without the outline
    // every pixel of the product's cells is the same, also in a column of
    // 10 pixels and a row of 15, where an outline inside hid the cells.
    void theProductsOutlineLeavesItsCellsVisible() {
        for (const auto& [bild, name] :
             {std::pair{Flaechenbild(4, 6, 9, 2, 1, 5, 64, true), "4/6 * 9/2 upright"},
              std::pair{Flaechenbild(6, 1, 1, 6, 6, 1, 93, true), "6/1 * 1/6 in a low row"},
              std::pair{Flaechenbild(3, 5, 2, 5, 1, 1, 320, true), "3/5 * 2/5"},
              std::pair{Flaechenbild(8, 3, 6, 3, 3, 2, 160, true), "8/3 * 6/3 to the edge"}}) {
            Bild ohne = bild;
            std::get<Flaeche>(ohne.elemente.front().inhalt).ueberlappung = false;
            const auto& f = std::get<Flaeche>(bild.elemente.front().inhalt);
            const int x0 = streifenX;
            const int y0 = bild.elemente.front().y + flaechenNameHoehe;
            // where the shaded columns and rows end, rounded as the cells are
            const int xe = x0 + (2 * f.gefaerbteSpalten * f.seite + f.spalten) / (2 * f.spalten);
            const int ye = y0 + (2 * f.gefaerbteZeilen * f.seite + f.zeilen) / (2 * f.zeilen);
            for (const qreal skala : {1.0, 1.5}) {
                const QImage mit = Gemalt(bild, skala);
                const QImage ohneRand = Gemalt(ohne, skala);
                int strich = 0;
                for (int y = qFloor((y0 - 8) * skala); y < qCeil((ye + 8) * skala); ++y) {
                    for (int x = qFloor((x0 - 8) * skala); x < qCeil((xe + 8) * skala); ++x) {
                        const bool innen = x >= qCeil(x0 * skala) && x < qFloor(xe * skala) &&
                                           y >= qCeil(y0 * skala) && y < qFloor(ye * skala);
                        if (innen) {
                            QVERIFY2(mit.pixel(x, y) == ohneRand.pixel(x, y),
                                     qPrintable(QStringLiteral("%1 at %2: %3, %4")
                                                    .arg(name)
                                                    .arg(skala)
                                                    .arg(x)
                                                    .arg(y)));
                        } else {
                            strich += mit.pixel(x, y) != ohneRand.pixel(x, y) &&
                                      mit.pixel(x, y) == Musterfarbe(Farbe::beide).rgb();
                        }
                    }
                }
                // and the outline is there, around it
                QVERIFY2(
                    strich > 2 * (xe - x0 + ye - y0),
                    qPrintable(QStringLiteral("%1 at %2: %3").arg(name).arg(skala).arg(strich)));
            }
        }
    }

    // The red line of equal length stops at the lower strip: the whole
    // numbers under it (here the 4 of 4/1) are not struck through.
    void theEqualLengthLineStopsAboveTheNumbers() {
        const Bild bild = BildZu(quorimo::kuerzen::Aufgabe{4, 1}, Stand::loesung);
        const QImage bildchen = Gemalt(bild, 1);
        const Element& unten = bild.elemente.at(1);
        QVERIFY(std::get<Streifen>(unten.inhalt).ganzeZahlen);
        const int x = X(bild, {4, 1});
        const auto rot = [&bildchen, x](int y) {
            return bildchen.pixel(x, y) == gleichlinienFarbe.rgb() ||
                   bildchen.pixel(x + 1, y) == gleichlinienFarbe.rgb();
        };
        QVERIFY(rot(unten.y + streifenHoehe / 2));
        for (int y = unten.y + streifenHoehe; y < unten.y + unten.hoehe; ++y) {
            QVERIFY2(!rot(y), qPrintable(QString::number(y)));
        }
    }

    // The red line of equal length runs through both strips but not through
    // the whole numbers under either (struck through reads as taken away):
    // here the 2 of 36/18 and the 4 of 4/1 under the upper strip, where the
    // line ends.
    void theEqualLengthLineLeavesTheNumbersClear_data() {
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<int>("nenner");
        QTest::addColumn<qreal>("skala");
        for (const qreal skala : {1.0, 1.5}) {
            const QByteArray zoom = skala == 1 ? " 100 %" : " 150 %";
            QTest::newRow("36/18" + zoom) << 36 << 18 << skala;
            QTest::newRow("4/1" + zoom) << 4 << 1 << skala;
        }
    }
    void theEqualLengthLineLeavesTheNumbersClear() {
        QFETCH(int, zaehler);
        QFETCH(int, nenner);
        QFETCH(qreal, skala);
        const Bild bild = BildZu(quorimo::kuerzen::Aufgabe{zaehler, nenner}, Stand::loesung);
        QCOMPARE(bild.linien.size(), std::size_t{1});
        const QImage bildchen = Gemalt(bild, skala);
        const auto rot = [&bildchen](int x, int y) {
            return bildchen.pixel(x, y) == gleichlinienFarbe.rgb();
        };
        const int x = X(bild, bild.linien.front().wert);
        for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) {
            const Element& e = bild.elemente.at(i);
            const auto& s = std::get<Streifen>(e.inhalt);
            QVERIFY(s.ganzeZahlen);
            // through the strip
            const int mitte = qFloor((e.y + streifenHoehe / 2) * skala);
            QVERIFY(rot(qFloor(x * skala) + 1, mitte));
            // none in the rectangle of any number under it
            for (const int w : GeschriebeneGanze(s)) {
                const int xw = X(bild, {w, 1});
                for (int y = qFloor((e.y + streifenHoehe) * skala);
                     y < qCeil((e.y + e.hoehe) * skala); ++y) {
                    for (int xx = qFloor((xw - 30) * skala); xx < qCeil((xw + 30) * skala); ++xx) {
                        QVERIFY2(!rot(xx, y),
                                 qPrintable(QStringLiteral("%1 at %2,%3").arg(w).arg(xx).arg(y)));
                    }
                }
            }
        }
    }

    // In the division pictures themselves, with the labels' real widths: the
    // last count under its own arc and the rest beside it, also where the
    // dividend reaches the end of the line. Their placement itself is tested in
    // the core tests (tests/illustration/geteilt_test.cpp).
    void theLastCountStandsUnderItsArc_data() {
        QTest::addColumn<quorimo::grundrechenarten::Aufgabe>("aufgabe");
        QTest::addColumn<bool>("verschieden");
        using quorimo::grundrechenarten::Aufgabe;
        using quorimo::grundrechenarten::geteilt;
        QTest::newRow("6/2 : 2/9, to the line's end") << Aufgabe{geteilt, 6, 2, 2, 9} << true;
        QTest::newRow("10/2 : 9/3") << Aufgabe{geteilt, 10, 2, 9, 3} << true;
        QTest::newRow("9/7 : 1/9, many narrow arcs") << Aufgabe{geteilt, 9, 7, 1, 9} << true;
        QTest::newRow("7/1 : 5/10") << Aufgabe{geteilt, 7, 1, 5, 10} << true;
        QTest::newRow("6/8 : 1/7") << Aufgabe{geteilt, 6, 8, 1, 7} << true;
        QTest::newRow("8/2 : 5/2") << Aufgabe{geteilt, 8, 2, 5, 2} << false;
        QTest::newRow("7/9 : 4/9") << Aufgabe{geteilt, 7, 9, 4, 9} << false;
        QTest::newRow("2/10 : 10/6, only a rest") << Aufgabe{geteilt, 2, 10, 10, 6} << true;
    }
    void theLastCountStandsUnderItsArc() {
        QFETCH(quorimo::grundrechenarten::Aufgabe, aufgabe);
        QFETCH(bool, verschieden);
        const Bild bild = BildZu(aufgabe, verschieden, Stand::loesung);
        int gefunden = 0;
        for (const Element& e : bild.elemente) {
            const std::vector<BogenBeschriftung> b =
                BogenBeschriftungen(bild, e, quorimo::Schriftbreiten());
            if (b.empty()) {
                continue;
            }
            ++gefunden;
            const std::vector<std::optional<int>> links = BogenBeschriftungenLegen(b, bild.breite);
            const std::size_t zaehlungen = b.back().rest ? b.size() - 1 : b.size();
            if (zaehlungen > 0) {
                const std::size_t letzte = zaehlungen - 1;
                QVERIFY(links[letzte].has_value());
                QCOMPARE(*links[letzte], b[letzte].mitte - b[letzte].breite / 2);
            }
            if (b.back().rest) {
                QVERIFY(links.back().has_value());
                QVERIFY(*links.back() + b.back().breite <= bild.breite);
            }
        }
        QCOMPARE(gefunden, 1);
    }

    // A mixed number's fraction is named under its own shaded parts, with a
    // bracket where it is not one whole: 3/11 of 1 3/11 under three parts,
    // not the whole's middle; 6/5 of 2 6/5 over the third whole and on.
    void aWholesNameStandsUnderItsShadedParts_data() {
        QTest::addColumn<quorimo::kehrbruch::Aufgabe>("aufgabe");
        QTest::addColumn<int>("ganzes");         // the whole where the fraction's name starts
        QTest::addColumn<quorimo::Bruch>("bis"); // where its shading ends
        QTest::newRow("1 3/11") << quorimo::kehrbruch::Aufgabe{3, 11, 1} << 1
                                << quorimo::Bruch{14, 11};
        QTest::newRow("2 6/5") << quorimo::kehrbruch::Aufgabe{6, 5, 2} << 2
                               << quorimo::Bruch{16, 5};
    }
    void aWholesNameStandsUnderItsShadedParts() {
        QFETCH(quorimo::kehrbruch::Aufgabe, aufgabe);
        QFETCH(int, ganzes);
        QFETCH(quorimo::Bruch, bis);
        const Bild bild = BildZu(aufgabe, Stand::aufgabe);
        const auto strip =
            std::find_if(bild.elemente.begin(), bild.elemente.end(), [](const Element& e) {
                return std::holds_alternative<Streifen>(e.inhalt);
            });
        QVERIFY(strip != bild.elemente.end());
        const int links = X(bild, {ganzes, 1});
        const int rechts = X(bild, bis);
        const int unter = strip->y + streifenHoehe;
        for (const qreal skala : {1.0, 1.5}) {
            const QImage bildchen = Gemalt(bild, skala);
            // the bracket: from the whole's line to the shading's end, not past it
            const int streifenEnde = X(bild, {std::get<Streifen>(strip->inhalt).ganze, 1});
            const QRect klammer =
                Gezeichnet(bildchen, QRect(links, unter + 3, streifenEnde - links, 2), skala);
            QVERIFY(!klammer.isEmpty());
            QVERIFY2(qAbs(klammer.left() - links * skala) <= 3 * skala,
                     qPrintable(QString::number(klammer.left())));
            QVERIFY2(qAbs(klammer.right() - rechts * skala) <= 3 * skala,
                     qPrintable(QString::number(klammer.right())));
            // the name: centred under the bracket
            const int mitte = (links + rechts) / 2;
            const QRect name =
                Gezeichnet(bildchen, QRect(mitte - 40, unter + 8, 80, ganzeNamenHoehe - 10), skala);
            QVERIFY(!name.isEmpty());
            QVERIFY2(qAbs(name.center().x() - (links + rechts) / 2.0 * skala) <= 3 * skala,
                     qPrintable(QString::number(name.center().x())));
        }
    }

    // Nothing is left unpainted, at any scale.
    void thePictureCoversItsWholeSize() {
        const Bild bild = BildZu(quorimo::kuerzen::Aufgabe{12, 18}, Stand::loesung);
        for (const qreal skala : {1.0, 1.5, 2.0}) {
            const QImage bildchen = Gemalt(bild, skala);
            int leer = 0;
            for (int y = 0; y < bildchen.height(); ++y) {
                for (int x = 0; x < bildchen.width(); ++x) {
                    leer += bildchen.pixel(x, y) == QColor(Qt::magenta).rgb();
                }
            }
            QCOMPARE(leer, 0);
        }
    }
};

QUORIMO_TEST(BildMalerTest);

} // namespace

#include "bild_maler_test.moc"
