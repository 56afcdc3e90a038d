#include "dialogs/bild_maler.h"

#include "illustration/geteilt.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorimo {

using namespace bild;
using platform::DialogFont;

namespace {

const QFont& Schrift(int zelle) {
    static QHash<int, QFont> schriften;
    auto found = schriften.find(zelle);
    if (found == schriften.end()) {
        found = schriften.insert(zelle, DialogFont(zelle));
    }
    return *found;
}

int StueckBreite(const Stueck& s, int wortZelle, int bruchZelle) {
    if (!s.bruch) {
        return QFontMetrics(Schrift(wortZelle)).horizontalAdvance(QString::fromStdString(s.text));
    }
    const QFontMetrics m(Schrift(bruchZelle));
    return std::max(m.horizontalAdvance(QString::fromStdString(s.oben)),
                    m.horizontalAdvance(QString::fromStdString(s.unten))) +
           8;
}

int ZeilenBreite(const Zeile& zeile, int wortZelle, int bruchZelle) {
    int b = 0;
    for (const Stueck& s : zeile) {
        b += StueckBreite(s, wortZelle, bruchZelle);
    }
    return b;
}

// The widths of lines in the painter's fonts, for the layout of the labels.
class Breiten final : public Textbreiten {
public:
    int Breite(const Zeile& zeile, int wortZelle, int bruchZelle) const override {
        return ZeilenBreite(zeile, wortZelle, bruchZelle);
    }
};

// A line of words and stacked fractions in `rect`, vertically centred; it
// shrinks until it fits.
void ZeileMalen(QPainter& p, const Zeile& zeile, const QRect& rect, Qt::Alignment ausrichtung,
                int zelle, const QColor& farbe = Qt::black) {
    int wortZelle = zelle;
    int bruchZelle = std::min(zelle, (rect.height() - 4) / 2);
    int gesamt = ZeilenBreite(zeile, wortZelle, bruchZelle);
    while (gesamt > rect.width() && wortZelle > kleinsteZelle) {
        --wortZelle;
        bruchZelle = std::min(bruchZelle, wortZelle);
        gesamt = ZeilenBreite(zeile, wortZelle, bruchZelle);
    }
    int x = rect.left();
    if (ausrichtung & Qt::AlignRight) {
        x = rect.right() + 1 - gesamt;
    } else if (ausrichtung & Qt::AlignHCenter) {
        x = rect.left() + (rect.width() - gesamt) / 2;
    }
    const int mitte = rect.top() + rect.height() / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(farbe);
    for (const Stueck& s : zeile) {
        const int b = StueckBreite(s, wortZelle, bruchZelle);
        if (!s.bruch) {
            p.setFont(Schrift(wortZelle));
            p.drawText(QRect(x, rect.top(), b + 2, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(s.text));
        } else {
            p.setFont(Schrift(bruchZelle));
            const int h = QFontMetrics(Schrift(bruchZelle)).height();
            p.drawText(QRect(x, mitte - 1 - h, b, h), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::fromStdString(s.oben));
            p.drawText(QRect(x, mitte + 2, b, h), Qt::AlignHCenter | Qt::AlignTop,
                       QString::fromStdString(s.unten));
            p.fillRect(QRect(x + 2, mitte - 1, b - 4, 2), farbe);
        }
        x += b;
    }
    p.restore();
}

// Level lines in dashes, every 8 device pixels: not a mirrored "/", which
// tells apart from across the room, and in the area model not its row lines,
// which are whole.
QBrush Waagrecht(const QPainter& p) {
    static const QImage kachel = [] {
        QImage k(8, 8, QImage::Format_ARGB32);
        k.fill(Qt::transparent);
        for (int x = 0; x < 4; ++x) {
            k.setPixelColor(x, 3, Musterfarbe(Farbe::zweite));
        }
        return k;
    }();
    QBrush pinsel(kachel);
    // in device pixels, as the other patterns are
    const QTransform t = p.deviceTransform();
    pinsel.setTransform(QTransform::fromScale(1 / t.m11(), 1 / t.m22()));
    return pinsel;
}

QBrush Muster(const QPainter& p, Farbe farbe) {
    switch (farbe) {
    case Farbe::erste:
        return {Musterfarbe(farbe), Qt::BDiagPattern};
    case Farbe::zweite:
        return Waagrecht(p);
    case Farbe::beide:
        return {Musterfarbe(farbe), Qt::DiagCrossPattern};
    case Farbe::weggenommen:
        break;
    }
    return Qt::NoBrush;
}

void Fuellen(QPainter& p, const QRect& r, Farbe farbe) {
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    p.fillRect(r, Fuellfarbe(farbe));
    // the pattern keeps its spacing in device pixels: crisp lines at any zoom
    p.fillRect(r, Muster(p, farbe));
}

// Crossed out: an X over each part, or over the stretch where parts are narrow.
void Durchstreichen(QPainter& p, int x1, int x2, int oben, int hoehe,
                    const std::vector<int>& grenzen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Musterfarbe(Farbe::weggenommen), 1.5));
    std::vector<int> xs{x1};
    for (const int g : grenzen) {
        if (g > x1 && g < x2) {
            xs.push_back(g);
        }
    }
    xs.push_back(x2);
    constexpr int schmal = 10;
    bool jeTeil = true;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        jeTeil = jeTeil && xs[i + 1] - xs[i] >= schmal;
    }
    if (!jeTeil) {
        xs = {x1, x2};
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const QRectF r(xs[i] + 3, oben + 3, xs[i + 1] - xs[i] - 6, hoehe - 6);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    }
    p.restore();
}

// A black outline of `breite` pixels just outside `r`.
void Umrahmen(QPainter& p, const QRect& r, int breite) {
    p.fillRect(QRect(r.left() - breite, r.top() - breite, r.width() + 2 * breite, breite),
               Qt::black);
    p.fillRect(QRect(r.left() - breite, r.bottom() + 1, r.width() + 2 * breite, breite), Qt::black);
    p.fillRect(QRect(r.left() - breite, r.top(), breite, r.height()), Qt::black);
    p.fillRect(QRect(r.right() + 1, r.top(), breite, r.height()), Qt::black);
}

// The product in the area model: dashes in its dark colour on white, told
// from the squares' whole black lines in grey as well. They lie outside the
// product, and outside the squares' frame where it is the product's edge, so
// that every cell of the product can be counted however narrow it is.
void ProduktUmrahmen(QPainter& p, const QRect& produkt, const QRect& quadrate) {
    if (produkt.isEmpty()) {
        return;
    }
    constexpr qreal breite = produktRand;
    const auto rand = [](int kante, int quadratKante) {
        return (kante == quadratKante ? flaechenRahmen : 0) + breite / 2;
    };
    // QRect's right and bottom are the last pixel inside; QRectF's are the edge
    const QRectF r = QRectF(produkt).adjusted(
        -rand(produkt.left(), quadrate.left()), -rand(produkt.top(), quadrate.top()),
        rand(produkt.right(), quadrate.right()), rand(produkt.bottom(), quadrate.bottom()));
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen stift(Qt::white, breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(stift);
    p.drawRect(r);
    stift.setColor(Musterfarbe(Farbe::beide));
    stift.setDashPattern({2.0, 1.0});
    p.setPen(stift);
    p.drawRect(r);
    p.restore();
}

constexpr int streifenRand = 4;  // above and below a strip in its row
constexpr int buendelBreite = 3; // a bundle's line, at 100 %

// A name in the dark colour of what it names, so that it is seen to belong to it.
QColor NamensFarbe(Farbe farbe) {
    return farbe == Farbe::weggenommen ? QColor(Qt::black) : Musterfarbe(farbe);
}

void StreifenMalen(QPainter& p, const Bild& bild, const Element& e, const Streifen& s) {
    // one colour: the name in it; a sum of two, or none: black
    QColor namensfarbe = Qt::black;
    if (!s.abschnitte.empty() &&
        std::all_of(s.abschnitte.begin(), s.abschnitte.end(),
                    [&s](const Abschnitt& a) { return a.farbe == s.abschnitte.front().farbe; })) {
        namensfarbe = NamensFarbe(s.abschnitte.front().farbe);
    }
    ZeileMalen(p, s.name, QRect(bildrand, e.y, namensbreite - 14, streifenHoehe), Qt::AlignRight,
               namensZelle, namensfarbe);
    const int oben = e.y + streifenRand;
    const int hoehe = streifenHoehe - 2 * streifenRand;
    // A name stands under its wholes (an empty one after it: it goes on) up
    // to where the shading ends; one that is not exactly a whole gets a
    // bracket, so that "6/5" is seen to run on into the next whole.
    int gefaerbtBis = X(bild, {0, 1});
    for (const Abschnitt& a : s.abschnitte) {
        gefaerbtBis = std::max(gefaerbtBis, X(bild, a.bis));
    }
    for (std::size_t w = 0; w < s.ganzeNamen.size(); ++w) {
        if (s.ganzeNamen[w].empty()) {
            continue;
        }
        std::size_t bis = w + 1;
        while (bis < s.ganzeNamen.size() && s.ganzeNamen[bis].empty()) {
            ++bis;
        }
        const int x1 = X(bild, {static_cast<int>(w), 1});
        const int ganzesEnde = X(bild, {static_cast<int>(w) + 1, 1});
        const int x2 = std::max(x1 + 1, std::min(X(bild, {static_cast<int>(bis), 1}), gefaerbtBis));
        const int y = e.y + streifenHoehe;
        if (x2 != ganzesEnde) {
            p.fillRect(QRect(x1 + 2, y + 3, x2 - x1 - 4, 2), Qt::black);
            p.fillRect(QRect(x1 + 2, y - 1, 2, 6), Qt::black);
            p.fillRect(QRect(x2 - 4, y - 1, 2, 6), Qt::black);
        }
        // wide enough for its text under a narrow stretch
        const int mitte = (x1 + x2) / 2;
        const int breite = std::max(x2 - x1, 80);
        ZeileMalen(p, s.ganzeNamen[w],
                   QRect(mitte - breite / 2, y + 4, breite, ganzeNamenHoehe - 4), Qt::AlignHCenter,
                   kleineZelle + 2);
    }
    const int x0 = X(bild, {0, 1});
    const int xe = X(bild, {s.ganze, 1});
    p.fillRect(QRect(x0, oben, xe - x0, hoehe), Qt::white);
    std::vector<int> grenzen;
    if (s.teile > 0) {
        for (int i = 1; i < s.ganze * s.teile; ++i) {
            grenzen.push_back(X(bild, {i, s.teile}));
        }
    }
    for (const Abschnitt& a : s.abschnitte) {
        const int x1 = X(bild, a.von);
        const int x2 = X(bild, a.bis);
        if (a.farbe == Farbe::weggenommen) {
            Durchstreichen(p, x1, x2, oben, hoehe, grenzen);
        } else {
            Fuellen(p, QRect(x1, oben, x2 - x1, hoehe), a.farbe);
        }
    }
    for (int i = 1; s.teile > 0 && i < s.ganze * s.teile; ++i) {
        const int x = X(bild, {i, s.teile});
        if (i % s.teile == 0) {
            p.fillRect(QRect(x - 1, oben, 3, hoehe), Qt::black); // between wholes
        } else if (s.buendel > 1 && i % s.buendel == 0) {
            // a bundle of small parts, seen from the back of the room; right
            // of the line, as a part line, so that a shading ending there
            // keeps its last pixel
            p.fillRect(QRect(x, oben, buendelBreite, hoehe), Qt::black);
        } else {
            p.fillRect(QRect(x, oben, 1, hoehe), teilstrichFarbe);
        }
    }
    // where the second addend begins, seen without its colour
    for (std::size_t i = 1; i < s.abschnitte.size(); ++i) {
        const Abschnitt& vorher = s.abschnitte[i - 1];
        const Abschnitt& a = s.abschnitte[i];
        if (a.farbe != vorher.farbe && a.farbe != Farbe::weggenommen &&
            vorher.farbe != Farbe::weggenommen && a.von == vorher.bis) {
            p.fillRect(QRect(X(bild, a.von) - 2, oben - 4, 4, hoehe + 8), Qt::black);
        }
    }
    Umrahmen(p, QRect(x0, oben, xe - x0, hoehe), 2);
    if (s.ganzeZahlen) {
        p.setPen(Qt::black);
        p.setFont(Schrift(kleineZelle));
        const int y = e.y + streifenHoehe + (s.ganzeNamen.empty() ? 0 : ganzeNamenHoehe);
        for (int w = 0; w <= s.ganze; ++w) {
            p.fillRect(QRect(X(bild, {w, 1}) - 1, oben + hoehe, 2, 6), Qt::black);
        }
        for (const int w : GeschriebeneGanze(s)) {
            p.drawText(QRect(X(bild, {w, 1}) - 30, y, 60, ganzeZahlenHoehe),
                       Qt::AlignHCenter | Qt::AlignVCenter, QString::number(w));
        }
    }
}

void BoegenMalen(QPainter& p, const Bild& bild, const Element& e, const Boegen& b) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor farbe = Musterfarbe(Farbe::zweite);
    for (const Bogen& bogen : BoegenVon(b)) {
        const qreal x1 = X(bild, bogen.von) + 1;
        const qreal x2 = X(bild, bogen.bis) - 1;
        const qreal y = e.y + 2;
        // a narrow arc flatter, so that it does not read as a U or a V
        const qreal tiefe = std::min<qreal>(bogenTiefe + 4, (x2 - x1) / 3);
        QPainterPath pfad({x1, y});
        pfad.cubicTo(x1, y + tiefe, x2, y + tiefe, x2, y);
        QPen stift(farbe, 3);
        // the rest dashed; on a short arc short dashes with flat ends (square
        // ones would close the gaps), on a few pixels none, which would read
        // as a letter
        if (!bogen.ganz && x2 - x1 >= 40) {
            stift.setStyle(Qt::DashLine);
        } else if (!bogen.ganz && x2 - x1 >= 9) {
            stift.setCapStyle(Qt::FlatCap);
            stift.setDashPattern({2.0, 1.2});
        }
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
    const std::vector<BogenBeschriftung> beschriftungen =
        BogenBeschriftungen(bild, e, Schriftbreiten());
    const std::vector<std::optional<int>> links =
        BogenBeschriftungenLegen(beschriftungen, bild.breite);
    const int hoehe = e.hoehe - bogenTiefe;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i]) {
            const QRect rahmen(*links[i], e.y + bogenTiefe, beschriftungen[i].breite, hoehe);
            ZeileMalen(p, b.namen[i], rahmen, Qt::AlignLeft, bogenZelle);
        }
    }
    p.restore();
}

// Columns and rows of the area model: exact like X, from the square's side.
int Teilung(int i, int seite, int teile) {
    const long long z = static_cast<long long>(i) * seite;
    return static_cast<int>((2 * z + teile) / (2 * teile));
}

void FlaecheMalen(QPainter& p, const Element& e, const Flaeche& f) {
    const int x0 = streifenX;
    const int y0 = e.y + flaechenNameHoehe;
    const int breite = f.ganzeBreit * f.seite;
    const int hoehe = f.ganzeHoch * f.seite;
    const int spaltenEnde = x0 + Teilung(f.gefaerbteSpalten, f.seite, f.spalten);
    const int zeilenEnde = y0 + Teilung(f.gefaerbteZeilen, f.seite, f.zeilen);
    p.fillRect(QRect(x0, y0, breite, hoehe), Qt::white);
    Fuellen(p, QRect(x0, y0, spaltenEnde - x0, hoehe), f.spaltenFarbe);
    Fuellen(p, QRect(x0, y0, breite, zeilenEnde - y0), f.zeilenFarbe);
    const QRect ueberlappung(x0, y0, spaltenEnde - x0, zeilenEnde - y0);
    Fuellen(p, ueberlappung, Farbe::beide);
    for (int j = 1; j < f.ganzeBreit * f.spalten; ++j) {
        const int x = x0 + Teilung(j, f.seite, f.spalten);
        if (j % f.spalten == 0) {
            p.fillRect(QRect(x - 1, y0, 3, hoehe), Qt::black);
        } else {
            p.fillRect(QRect(x, y0, 1, hoehe), teilstrichFarbe);
        }
    }
    for (int i = 1; i < f.ganzeHoch * f.zeilen; ++i) {
        const int y = y0 + Teilung(i, f.seite, f.zeilen);
        if (i % f.zeilen == 0) {
            p.fillRect(QRect(x0, y - 1, breite, 3), Qt::black);
        } else {
            p.fillRect(QRect(x0, y, breite, 1), teilstrichFarbe);
        }
    }
    const QRect quadrate(x0, y0, breite, hoehe);
    Umrahmen(p, quadrate, flaechenRahmen);
    if (f.ueberlappung) {
        ProduktUmrahmen(p, ueberlappung, quadrate);
    }
    // the names as large as the picture's text, also over a narrow column or
    // beside a low row: centred on them, as wide and as high as they need
    const int namenBreite = ZeilenBreite(f.spaltenName, namensZelle, namensZelle);
    const int spaltenMitte = (x0 + spaltenEnde) / 2;
    const int spaltenBreite = std::max(spaltenEnde - x0, namenBreite);
    ZeileMalen(p, f.spaltenName,
               QRect(std::max(bildrand, spaltenMitte - spaltenBreite / 2), e.y, spaltenBreite,
                     flaechenNameHoehe - flaechenRahmen - produktRand),
               Qt::AlignHCenter, namensZelle, NamensFarbe(f.spaltenFarbe));
    const int zeilenMitte = (y0 + zeilenEnde) / 2;
    const int zeilenHoehe = std::max(zeilenEnde - y0, streifenHoehe);
    ZeileMalen(p, f.zeilenName,
               QRect(bildrand, zeilenMitte - zeilenHoehe / 2, namensbreite - 14, zeilenHoehe),
               Qt::AlignRight, namensZelle, NamensFarbe(f.zeilenFarbe));
}

void SteineMalen(QPainter& p, const Bild& bild, const Element& e, const Steine& s) {
    const int steinreihen = (s.jeGruppe + s.spaltenJeGruppe - 1) / s.spaltenJeGruppe;
    const int gb = s.spaltenJeGruppe * steinSchritt + 2 * gruppenRand;
    const int gh = steinreihen * steinSchritt + 2 * gruppenRand;
    const int rasterbreite = s.gruppenJeReihe * gb + (s.gruppenJeReihe - 1) * abstand;
    const int xs = (bild.breite - rasterbreite) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int g = 0; g < s.gruppen; ++g) {
        const QRectF kasten(xs + (g % s.gruppenJeReihe) * (gb + abstand) + 1.5,
                            e.y + (g / s.gruppenJeReihe) * (gh + abstand) + 1.5, gb - 3, gh - 3);
        const bool markiert = g < s.markiert;
        // a task's groups only outlined: the counters in them are the pupil's to count
        const bool ausgemalt = markiert && s.ausgemalt;
        if (markiert) {
            p.setPen(QPen(Musterfarbe(Farbe::erste), 3));
            p.setBrush(ausgemalt ? Fuellfarbe(Farbe::erste) : QColor(Qt::white));
        } else {
            p.setPen(QPen(teilstrichFarbe, 1.5, Qt::DashLine));
            p.setBrush(Qt::white);
        }
        p.drawRoundedRect(kasten, 8, 8);
        for (int k = 0; k < s.jeGruppe; ++k) {
            const qreal cx = kasten.left() - 1.5 + gruppenRand +
                             (k % s.spaltenJeGruppe) * steinSchritt + steinSchritt / 2.0;
            const qreal cy = kasten.top() - 1.5 + gruppenRand +
                             (k / s.spaltenJeGruppe) * steinSchritt + steinSchritt / 2.0;
            // marked ones filled, the others hollow: plain in black and white
            p.setPen(QPen(ausgemalt ? Musterfarbe(Farbe::erste) : QColor(Qt::black), 2));
            p.setBrush(ausgemalt ? Musterfarbe(Farbe::erste) : QColor(Qt::white));
            p.drawEllipse(QPointF(cx, cy), steinDurchmesser / 2.0, steinDurchmesser / 2.0);
        }
    }
    p.restore();
}

void StrahlMalen(QPainter& p, const Bild& bild, const Element& e, const Zahlenstrahl& z) {
    const int x0 = X(bild, {0, 1});
    const int achse = e.y + static_cast<int>(z.strecken.size()) * streckenHoehe + 10;
    for (std::size_t i = 0; i < z.strecken.size(); ++i) {
        const Strecke& s = z.strecken[i];
        const int y = e.y + static_cast<int>(i) * streckenHoehe;
        ZeileMalen(p, s.name, QRect(bildrand, y, namensbreite - 14, streckenHoehe), Qt::AlignRight,
                   namensZelle, NamensFarbe(s.farbe));
        const int xl = X(bild, Links(s));
        const int xr = X(bild, Rechts(s));
        const QRect balken(xl, y + 14, xr - xl, 16);
        Fuellen(p, balken, s.farbe);
        if (balken.width() > 0) {
            Umrahmen(p, balken, 1);
        }
        const bool sprung = s.zurueck || s.anzahl > 1 || s.von.zaehler != 0;
        // jumps end to end: a thick line where one ends and the next begins
        for (int k = 1; k < s.anzahl; ++k) {
            Strecke bisher = s;
            bisher.anzahl = k;
            p.fillRect(QRect(X(bild, Ende(bisher)) - 1, y + 10, 3, 24), Qt::black);
        }
        const int xe = X(bild, Ende(s));
        // a jump shorter than this would be hidden under its arrowhead: it is
        // drawn as an arc above its bar, from exactly where it starts to where
        // it lands, with a smaller head
        constexpr int kurzerSprung = 40;
        if (sprung) {
            // an arrowhead where the jump lands: to the right, or back
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setBrush(Qt::black);
            p.setPen(Qt::NoPen);
            const int richtung = s.zurueck ? -1 : 1;
            const int xa = X(bild, s.von);
            if (std::abs(xe - xa) < kurzerSprung) {
                QPainterPath bogen({static_cast<qreal>(xa), y + 12.0});
                bogen.quadTo(QPointF((xa + xe) / 2.0, y - 8.0), QPointF(xe, y + 12.0));
                p.setPen(QPen(Qt::black, 2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(bogen);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawPolygon(QPolygonF({QPointF(xe, y + 14), QPointF(xe - richtung * 6, y + 5),
                                         QPointF(xe + richtung * 2, y + 4)}));
            } else {
                const QPointF spitze(xe, y + 22);
                p.drawPolygon(QPolygonF({spitze, QPointF(xe - richtung * 10, y + 12),
                                         QPointF(xe - richtung * 10, y + 32)}));
            }
            p.restore();
            // where it starts, down to the line as well
            p.fillRect(QRect(X(bild, s.von), y + 14, 1, achse - y - 14), teilstrichFarbe);
        }
        // down to the line, so that the value can be read off it
        p.fillRect(QRect(xe, y + 14, 1, achse - y - 14), teilstrichFarbe);
    }
    const int xe = X(bild, {z.bis, 1});
    p.fillRect(QRect(x0, achse - 1, xe - x0 + 16, 3), Qt::black);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const QPointF spitze(xe + 24, achse + 0.5);
    p.drawPolygon(QPolygonF({spitze, QPointF(xe + 12, achse - 6), QPointF(xe + 12, achse + 7)}));
    p.restore();
    if (z.teile > 0) {
        for (int k = 1; k < z.bis * z.teile; ++k) {
            if (k % z.teile == 0) {
                continue;
            }
            if (z.buendel > 1 && k % z.buendel == 0) {
                // shorter than a whole's tick, as wide
                p.fillRect(QRect(X(bild, {k, z.teile}) - 1, achse - 6, buendelBreite, 13),
                           Qt::black);
            } else {
                p.fillRect(QRect(X(bild, {k, z.teile}), achse - 5, 1, 11), teilstrichFarbe);
            }
        }
    }
    // wholes ticked no closer than parts are
    const int strich = StrichSchritt(bild.ganzes);
    for (int w = 0; w <= z.bis; w += strich) {
        p.fillRect(QRect(X(bild, {w, 1}) - 1, achse - 8, 3, 17), Qt::black);
    }
    p.setPen(Qt::black);
    p.setFont(Schrift(kleineZelle));
    for (const int w : GeschriebeneGanze(z)) {
        const int x = X(bild, {w, 1});
        p.fillRect(QRect(x - 1, achse - 8, 3, 17), Qt::black);
        p.drawText(QRect(x - 30, achse + 10, 60, achsenHoehe - 12), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(w));
    }
}

} // namespace

const Textbreiten& Schriftbreiten() {
    static const Breiten breiten;
    return breiten;
}

QColor Fuellfarbe(Farbe farbe) {
    switch (farbe) {
    case Farbe::erste:
        return {158, 197, 248}; // light blue
    case Farbe::zweite:
        return {255, 201, 138}; // light orange
    case Farbe::beide:
        return {201, 166, 232}; // light violet
    case Farbe::weggenommen:
        break;
    }
    return Qt::white;
}

QColor Musterfarbe(Farbe farbe) {
    switch (farbe) {
    case Farbe::erste:
        return {31, 78, 156};
    case Farbe::zweite:
        return {138, 75, 0};
    case Farbe::beide:
        return {75, 42, 115};
    case Farbe::weggenommen:
        break;
    }
    return {96, 96, 96};
}

void BildMalen(QPainter& p, const Bild& bild) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, bild.breite, bild.hoehe), Qt::white);
    ZeileMalen(p, bild.ueberschrift,
               QRect(bildrand, bildrand, bild.breite - 2 * bildrand, ueberschriftHoehe),
               Qt::AlignLeft, ueberschriftZelle,
               bild.letzteAufgabe ? QColor(160, 0, 0) : QColor(Qt::black));
    for (const Element& e : bild.elemente) {
        if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
            StreifenMalen(p, bild, e, *s);
        } else if (const auto* b = std::get_if<Boegen>(&e.inhalt)) {
            BoegenMalen(p, bild, e, *b);
        } else if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            FlaecheMalen(p, e, *f);
        } else if (const auto* st = std::get_if<Steine>(&e.inhalt)) {
            SteineMalen(p, bild, e, *st);
        } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            StrahlMalen(p, bild, e, *z);
        } else if (const auto* t = std::get_if<Text>(&e.inhalt)) {
            ZeileMalen(p, t->zeile, QRect(bildrand, e.y, bild.breite - 2 * bildrand, e.hoehe),
                       Qt::AlignLeft, textZelle);
        }
    }
    // where equal values end: down through both strips, over their part lines,
    // but not through the numbers under a strip (struck through reads as taken away)
    for (const Gleichlinie& l : bild.linien) {
        if (l.von > l.bis || l.bis >= bild.elemente.size()) {
            continue;
        }
        const int x = X(bild, l.wert);
        int oben = bild.elemente[l.von].y;
        for (std::size_t i = l.von; i <= l.bis; ++i) {
            const Element& e = bild.elemente[i];
            if (std::holds_alternative<Streifen>(e.inhalt)) {
                p.fillRect(QRect(x, oben, 2, e.y + streifenHoehe - oben), gleichlinienFarbe);
                oben = e.y + e.hoehe;
            }
        }
        const Element& unten = bild.elemente[l.bis];
        if (!std::holds_alternative<Streifen>(unten.inhalt)) {
            p.fillRect(QRect(x, oben, 2, unten.y + unten.hoehe - oben), gleichlinienFarbe);
        }
    }
    p.restore();
}

QSize BildMaler::Size() const {
    return {bild_.breite, bild_.hoehe};
}

void BildMaler::Paint(QPainter& painter) const {
    BildMalen(painter, bild_);
}

} // namespace quorimo
