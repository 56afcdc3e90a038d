// The picture of a task as painted: the part lines a strip has, the shaded
// length to the pixel, equal fractions ending on one pixel, at 100 % and at
// the projector's 150 %, and fills told apart without their colours.
#include "exercises/bilder.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kuerzen.h"
#include "platform/drawing.h"

#include "../support/qt_test_main.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <optional>
#include <vector>

namespace {

using namespace quorimo::bild;
using platform::DrawingFill;
using platform::DrawingPattern;

QImage Gemalt(const Bild& bild, qreal skala) {
    QImage bildchen(qCeil(bild.breite * skala), qCeil(bild.hoehe * skala), QImage::Format_RGB32);
    bildchen.setDevicePixelRatio(skala);
    bildchen.fill(Qt::magenta); // what the painter leaves unpainted shows
    QPainter painter(&bildchen);
    platform::PaintDrawing(painter, bild);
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

// The row of device pixels through the middle of element `i`.
int Mitte(const Bild& bild, std::size_t i, qreal skala) {
    const Element& e = bild.elemente.at(i);
    return qFloor((e.y + e.hoehe / 2 + 3) * skala);
}

bool IstFuellung(QRgb p, Farbe f) {
    return p == DrawingFill(f).rgb() || p == DrawingPattern(f).rgb();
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
        const bool linie = bildchen.pixel(x, y) == platform::partLine.rgb();
        linien += linie && !inLinie;
        inLinie = linie;
    }
    return linien;
}

class ZeichnungTest : public QObject {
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
    // stay thin: 12 parts in bundles of 3 show 3 thick and 8 thin lines.
    void bundledPartsShowAsThickLines() {
        for (const qreal skala : {1.0, 1.5}) {
            Bild bild = Streifenbild(9, 12);
            std::get<Streifen>(bild.elemente.front().inhalt).buendel = 3;
            const QImage bildchen = Gemalt(bild, skala);
            const int y = Mitte(bild, 0, skala);
            const int von = qRound(X(bild, {0, 1}) * skala);
            const int bis = qRound(X(bild, {1, 1}) * skala);
            QCOMPARE(Teillinien(bildchen, y, von, bis), 8);
            for (const int k : {3, 6, 9}) {
                const int x = qFloor(X(bild, {k, 12}) * skala);
                QCOMPARE(bildchen.pixel(x, y), QColor(Qt::black).rgb());
                QCOMPARE(bildchen.pixel(x + 1, y), QColor(Qt::black).rgb());
            }
        }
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
                         platform::equalLine.rgb());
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
                    if (farbig.pixel(x, y) != DrawingPattern(f).rgb()) {
                        continue;
                    }
                    r.steigend += farbig.pixel(x + 1, y - 1) == DrawingPattern(f).rgb();
                    r.fallend += farbig.pixel(x + 1, y + 1) == DrawingPattern(f).rgb();
                    r.waagrecht += farbig.pixel(x + 1, y) == DrawingPattern(f).rgb();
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
        QVERIFY(qAbs(qGray(DrawingFill(Farbe::erste).rgb()) -
                     qGray(DrawingFill(Farbe::zweite).rgb())) > 10);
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
            return bildchen.pixel(x, y) == platform::equalLine.rgb() ||
                   bildchen.pixel(x + 1, y) == platform::equalLine.rgb();
        };
        QVERIFY(rot(unten.y + streifenHoehe / 2));
        for (int y = unten.y + streifenHoehe; y < unten.y + unten.hoehe; ++y) {
            QVERIFY2(!rot(y), qPrintable(QString::number(y)));
        }
    }

    // Under a division's arcs: which labels show. The last count and the rest
    // always (the sentence beneath says them), within the picture; the other
    // counts at an even step where they have room; none runs into another.
    // Every label stands centred under its arc but those `versetzt`: a rest
    // beside the last count, and both at the picture's right edge.
    void theArcLabelsKeepTheLastCountAndTheRest_data() {
        QTest::addColumn<std::vector<platform::BogenBeschriftung>>("beschriftungen");
        QTest::addColumn<int>("breite");
        QTest::addColumn<std::vector<int>>("gezeigt");
        QTest::addColumn<std::vector<int>>("versetzt");
        using Liste = std::vector<int>;
        const auto boegen = [](int anzahl, int von, int abstand, int breite) {
            std::vector<platform::BogenBeschriftung> b;
            for (int k = 0; k < anzahl; ++k) {
                b.push_back({von + k * abstand, breite});
            }
            return b;
        };
        const auto mit = [](std::vector<platform::BogenBeschriftung> b, int mitte, int breite) {
            b.push_back({mitte, breite, true});
            return b;
        };
        QTest::newRow("wide arcs: every count")
            << boegen(3, 100, 120, 50) << 500 << Liste{0, 1, 2} << Liste{};
        QTest::newRow("five arcs just wide enough")
            << boegen(5, 60, 50, 34) << 400 << Liste{0, 1, 2, 3, 4} << Liste{};
        QTest::newRow("every second where one count needs two arcs")
            << boegen(6, 40, 40, 50) << 400 << Liste{1, 3, 5} << Liste{};
        // 9/7 : 1/9: eleven narrow arcs and a rest; 10 gives way to 11, which
        // stays under its arc
        QTest::newRow("narrow arcs and a rest") << mit(boegen(11, 20, 30, 50), 20 + 11 * 30 - 5, 50)
                                                << 420 << Liste{4, 10, 11} << Liste{11};
        QTest::newRow("a rest at the picture's edge")
            << mit(boegen(2, 100, 120, 50), 395, 60) << 400 << Liste{0, 1, 2} << Liste{2};
        QTest::newRow("the last count moves left for the rest at the edge")
            << mit(boegen(2, 100, 100, 50), 290, 60) << 300 << Liste{0, 1, 2} << Liste{1, 2};
        QTest::newRow("only a rest") << mit({}, 30, 60) << 300 << Liste{0} << Liste{};
        QTest::newRow("one count and a rest")
            << mit(boegen(1, 100, 0, 50), 130, 50) << 300 << Liste{0, 1} << Liste{1};
        QTest::newRow("a hundred arcs of 4 pixels")
            << boegen(100, 10, 4, 50) << 460 << Liste{19, 39, 59, 79, 99} << Liste{};
        QTest::newRow("a hundred arcs of 3 pixels")
            << boegen(100, 10, 3, 50) << 400 << Liste{49, 99} << Liste{};
        QTest::newRow("nothing") << std::vector<platform::BogenBeschriftung>{} << 400 << Liste{}
                                 << Liste{};
    }
    void theArcLabelsKeepTheLastCountAndTheRest() {
        QFETCH(std::vector<platform::BogenBeschriftung>, beschriftungen);
        QFETCH(int, breite);
        QFETCH(std::vector<int>, gezeigt);
        QFETCH(std::vector<int>, versetzt);
        const std::vector<std::optional<int>> links =
            platform::BogenBeschriftungenLegen(beschriftungen, breite);
        QCOMPARE(links.size(), beschriftungen.size());
        std::vector<int> ist;
        std::vector<int> nichtMittig;
        int frei = -1000; // right edge of the label before
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (!links[i]) {
                continue;
            }
            ist.push_back(static_cast<int>(i));
            if (*links[i] != beschriftungen[i].mitte - beschriftungen[i].breite / 2) {
                nichtMittig.push_back(static_cast<int>(i));
            }
            QVERIFY2(*links[i] >= frei + beschriftungsAbstand,
                     qPrintable(QString("label %1 too close").arg(i)));
            frei = *links[i] + beschriftungen[i].breite;
            QVERIFY(*links[i] >= 0);
            QVERIFY(frei <= breite);
        }
        QCOMPARE(ist, gezeigt);
        QCOMPARE(nichtMittig, versetzt);
    }

    // In the division pictures themselves, with the labels' real widths: the
    // last count under its own arc and the rest beside it, also where the
    // dividend reaches the end of the line.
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
            const std::vector<platform::BogenBeschriftung> b =
                platform::BogenBeschriftungen(bild, e);
            if (b.empty()) {
                continue;
            }
            ++gefunden;
            const std::vector<std::optional<int>> links =
                platform::BogenBeschriftungenLegen(b, bild.breite);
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

QUORIMO_TEST(ZeichnungTest);

} // namespace

#include "zeichnung_test.moc"
