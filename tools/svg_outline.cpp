// Turns the text of a picture into the outlines of its letters, at build time.
// The picture then looks the same on every machine, whatever fonts it has, and
// drawing it loads no font: the first window of the program waited for that.
//
//   svg_outline INPUT.svg OUTPUT.svg
//
// The pictures' text is plain: <text> with x, y, fill, font-family, font-size,
// font-weight, font-style and text-anchor, and nothing inside but characters.
// Anything else is refused, so that no picture loses a letter without a word.
#include "tools/offscreen.h"
#include "tools/picture_font.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace {

// Coordinates in hundredths of a unit: fine enough for any screen, and the
// relative steps below add up to exactly the points they were taken from.
using Hundredths = long long;

Hundredths InHundredths(qreal value) {
    return std::llround(value * 100);
}

QString Number(Hundredths value) {
    QString text = QString::number(static_cast<double>(value) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

// The path written compactly, since the program reads it at start: relative
// steps, and quadratic curves where a cubic one is just a quadratic one raised
// (the letters' outlines are quadratic). A minus sign parts numbers by itself.
class PathWriter {
public:
    void Step(char command, std::initializer_list<QPointF> points) {
        data_ += QLatin1Char(command);
        bool first = true;
        for (const QPointF& p : points) {
            Append(InHundredths(p.x()) - x_, first);
            first = false;
            Append(InHundredths(p.y()) - y_, false);
        }
        // relative steps go from the point written last
        x_ = InHundredths((points.end() - 1)->x());
        y_ = InHundredths((points.end() - 1)->y());
    }
    void Line(QPointF to) {
        const Hundredths dx = InHundredths(to.x()) - x_;
        const Hundredths dy = InHundredths(to.y()) - y_;
        if (dy == 0) {
            data_ += QLatin1Char('h');
            Append(dx, true);
        } else if (dx == 0) {
            data_ += QLatin1Char('v');
            Append(dy, true);
        } else {
            Step('l', {to});
            return;
        }
        x_ += dx;
        y_ += dy;
    }
    QString Data() const { return data_; }

private:
    void Append(Hundredths value, bool first) {
        const QString text = Number(value);
        if (!first && !text.startsWith(QLatin1Char('-'))) {
            data_ += QLatin1Char(' ');
        }
        data_ += text;
    }

    QString data_;
    Hundredths x_ = 0;
    Hundredths y_ = 0;
};

QString PathData(const QPainterPath& path) {
    PathWriter writer;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            writer.Step('m', {e});
        } else if (e.isLineTo()) {
            writer.Line(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = e;
            const QPointF c2 = path.elementAt(++i);
            const QPointF end = path.elementAt(++i);
            const QPointF q1 = (3 * c1 - current) / 2;
            const QPointF q2 = (3 * c2 - end) / 2;
            if ((q1 - q2).manhattanLength() < 0.001) {
                writer.Step('q', {q1, end});
            } else {
                writer.Step('c', {c1, c2, end});
            }
        }
        current = path.elementAt(i);
    }
    return writer.Data();
}

struct Failure {
    QString text;
};

std::optional<qreal> NumberAttribute(const QXmlStreamAttributes& attributes, QLatin1String name) {
    bool ok = false;
    const qreal value = attributes.value(name).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Reads one <text> element and writes the path of its letters in its place.
void Outline(QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& a : attributes) {
        static const QStringList known{QStringLiteral("x"),          QStringLiteral("y"),
                                       QStringLiteral("fill"),       QStringLiteral("font-family"),
                                       QStringLiteral("font-size"),  QStringLiteral("font-weight"),
                                       QStringLiteral("font-style"), QStringLiteral("text-anchor")};
        if (!known.contains(a.qualifiedName().toString())) {
            throw Failure{QStringLiteral("<text> with the attribute %1").arg(a.qualifiedName())};
        }
    }
    const auto x = NumberAttribute(attributes, QLatin1String("x"));
    const auto y = NumberAttribute(attributes, QLatin1String("y"));
    const auto size = NumberAttribute(attributes, QLatin1String("font-size"));
    if (!x || !y || !size || *size <= 0) {
        throw Failure{QStringLiteral("<text> needs x, y and font-size as numbers")};
    }
    const QString family = attributes.value(QLatin1String("font-family")).toString();
    const QStringView weight = attributes.value(QLatin1String("font-weight"));
    const QStringView style = attributes.value(QLatin1String("font-style"));
    const QStringView anchor = attributes.value(QLatin1String("text-anchor"));
    if (!(weight.isEmpty() || weight == u"normal" || weight == u"bold") ||
        !(style.isEmpty() || style == u"normal" || style == u"italic") ||
        !(anchor.isEmpty() || anchor == u"start" || anchor == u"middle" || anchor == u"end")) {
        throw Failure{QStringLiteral("<text> with a weight, style or anchor not known here")};
    }
    const QString text =
        reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
    if (reader.hasError()) {
        throw Failure{QStringLiteral("<text> holds more than characters")};
    }

    const QFont font = PictureFont(family, *size, weight == u"bold", style == u"italic");
    if (!IsInstalled(font, family)) {
        throw Failure{QStringLiteral("the font \"%1\" is not installed (Debian: fonts-liberation)")
                          .arg(family)};
    }
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const qreal shift = anchor == u"middle" ? -advance / 2 : anchor == u"end" ? -advance : 0;
    QTransform place;
    place.translate(*x, *y);
    place.scale(1 / fineness, 1 / fineness);
    place.translate(shift, 0);
    letters = place.map(letters);

    writer.writeEmptyElement(QStringLiteral("path"));
    if (attributes.hasAttribute(QLatin1String("fill"))) {
        writer.writeAttribute(QStringLiteral("fill"),
                              attributes.value(QLatin1String("fill")).toString());
    }
    writer.writeAttribute(QStringLiteral("d"), PathData(letters));
}

// As written, with the names and prefixes of the original (the toolkit's own
// copy would give every element a made-up prefix).
void CopyStart(const QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration& n : reader.namespaceDeclarations()) {
        writer.writeAttribute(n.prefix().isEmpty()
                                  ? QStringLiteral("xmlns")
                                  : QStringLiteral("xmlns:") + n.prefix().toString(),
                              n.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute& a : reader.attributes()) {
        writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: svg_outline INPUT.svg OUTPUT.svg\n", stderr);
        return EXIT_FAILURE;
    }
    const auto runtime = PrepareOffscreen();
    QGuiApplication application(argc, argv);

    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "svg_outline: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "svg_outline: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    QXmlStreamReader reader(&input);
    QXmlStreamWriter writer(&output);
    try {
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.hasError()) {
                break;
            }
            if (reader.isStartElement() && reader.name() == u"text") {
                Outline(reader, writer);
            } else if (reader.isStartElement()) {
                CopyStart(reader, writer);
            } else {
                writer.writeCurrentToken(reader);
            }
        }
        if (reader.hasError()) {
            throw Failure{reader.errorString()};
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "svg_outline: %s:%lld: %s\n", argv[1],
                     static_cast<long long>(reader.lineNumber()), qPrintable(failure.text));
        return EXIT_FAILURE;
    }
    if (!output.commit()) {
        std::fprintf(stderr, "svg_outline: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
