// Writes a picture in a language from the German one, at build time: its
// words come from that language's translation (languages/quorimo_xx.ts), in
// the context "Bildtexte"; a drawn sign from the context "Zeichen", so that it
// is the sign the exercises show.
//
//   svg_translate [--translation FILE.ts] INPUT.svg OUTPUT.svg
//   svg_translate --entries OUTPUT.cpp INPUT.svg...
//
// Without a translation it writes the German picture as drawn, byte for byte,
// without its marks. --entries writes the pictures' German texts for lupdate,
// each once, with a note for the translator.
//
// The marks in a German picture, at the top level of its <svg>:
// - <g id="NAME" data-width="W" data-line-height="H"> around the <text> lines
//   of one paragraph, broken by hand. The translator gets the paragraph as one
//   text; the translation is broken into lines no wider than W, H apart, from
//   where the German lines begin. What stands below the paragraph moves down
//   by the lines the translation has more (up by those it has fewer), and the
//   page grows (or shrinks) with it.
// - <g data-sign="S" font-family="F" font-weight="W" fill="C"> around the
//   drawing of the exercises' sign S: a language that writes S otherwise gets
//   its own sign in that font and colour, in the drawing's place and size.
// - data-comment="..." on a <text>: what its translator needs to know.
// A <text> of digits alone is the same in every language; any other is
// translated. A sign written otherwise (no letter, no digit: · becomes ×)
// keeps the German one's middle height, on the formula's axis, and is drawn
// smaller where the German layout leaves it less than a thin space beside its
// neighbours; a number ("0,333…") keeps its baseline.
//
// What it cannot handle it refuses, naming the line, so that no picture loses
// a word or has one drawn over another without a word.
#include "tools/offscreen.h"
#include "tools/picture_font.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRectF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

const QString pictureContext = QStringLiteral("Bildtexte");
const QString signContext = QStringLiteral("Zeichen");

struct Failure {
    QString text;
    qint64 line = 0;
};

[[noreturn]] void Refuse(const QString& text, qint64 line = 0) {
    throw Failure{text, line};
}

// A number as the pictures write them: to a hundredth, no trailing zeros.
QString Number(qreal value) {
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The picture as read: elements with their attributes in the order written,
// and the characters between them, so that it is written back as it was.
struct Node {
    enum class Kind { Element, Characters, Comment };
    Kind kind = Kind::Element;
    QString name; // of an element
    std::vector<std::pair<QString, QString>> attributes;
    QString text; // of characters or a comment
    std::vector<Node> children;
    qint64 line = 0;

    static Node Characters(const QString& text) {
        Node node;
        node.kind = Kind::Characters;
        node.text = text;
        return node;
    }

    bool IsElement() const { return kind == Kind::Element; }
    bool Is(QStringView element) const { return IsElement() && name == element; }
    bool IsSpace() const { return kind == Kind::Characters && text.trimmed().isEmpty(); }

    const QString* Find(QStringView attribute) const {
        for (const auto& [n, value] : attributes) {
            if (n == attribute) {
                return &value;
            }
        }
        return nullptr;
    }
    bool Has(QStringView attribute) const { return Find(attribute) != nullptr; }
    QString Attribute(QStringView attribute) const {
        const QString* value = Find(attribute);
        return value ? *value : QString();
    }
    void Set(const QString& attribute, const QString& value) {
        for (auto& [n, v] : attributes) {
            if (n == attribute) {
                v = value;
                return;
            }
        }
        attributes.emplace_back(attribute, value);
    }
    void Remove(QStringView attribute) {
        std::erase_if(attributes, [attribute](const auto& a) { return a.first == attribute; });
    }
    // A number, with "px" where the root gives its size so.
    std::optional<qreal> Number(QStringView attribute) const {
        QStringView value = QStringView(Attribute(attribute)).trimmed();
        if (value.endsWith(u"px")) {
            value.chop(2);
        }
        bool ok = false;
        const qreal number = value.toDouble(&ok);
        return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    qreal Required(QStringView attribute) const {
        const std::optional<qreal> number = Number(attribute);
        if (!number) {
            Refuse(QStringLiteral("<%1> needs %2 as a number").arg(name).arg(attribute), line);
        }
        return *number;
    }
    // The elements inside, without the characters between them.
    std::vector<const Node*> Elements() const {
        std::vector<const Node*> elements;
        for (const Node& child : children) {
            if (child.IsElement()) {
                elements.push_back(&child);
            } else if (!child.IsSpace()) {
                Refuse(QStringLiteral("<%1> holds text outside a <text>").arg(name), line);
            }
        }
        return elements;
    }
};

Node ReadElement(QXmlStreamReader& reader) {
    Node element;
    element.name = reader.qualifiedName().toString();
    element.line = reader.lineNumber();
    for (const QXmlStreamAttribute& a : reader.attributes()) {
        element.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
    }
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            element.children.push_back(ReadElement(reader));
            break;
        case QXmlStreamReader::EndElement:
            return element;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) {
                Refuse(QStringLiteral("CDATA"), reader.lineNumber());
            }
            element.children.push_back(Node::Characters(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment: {
            Node comment;
            comment.kind = Node::Kind::Comment;
            comment.text = reader.text().toString();
            element.children.push_back(comment);
            break;
        }
        case QXmlStreamReader::Invalid:
            Refuse(reader.errorString(), reader.lineNumber());
        default:
            Refuse(QStringLiteral("%1 not known here").arg(reader.tokenString()),
                   reader.lineNumber());
        }
    }
    Refuse(reader.errorString(), reader.lineNumber());
}

struct Document {
    QString declaration;
    Node root;
};

Document Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse(QStringLiteral("cannot read it"));
    }
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false); // xmlns stays an attribute, in its place
    Document document;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            document.declaration = QStringLiteral("<?xml version=\"%1\" encoding=\"%2\"?>")
                                       .arg(reader.documentVersion(), reader.documentEncoding());
            break;
        case QXmlStreamReader::StartElement:
            if (!document.root.name.isEmpty()) {
                Refuse(QStringLiteral("a second root element"), reader.lineNumber());
            }
            document.root = ReadElement(reader);
            break;
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace()) {
                Refuse(QStringLiteral("text outside the <svg>"), reader.lineNumber());
            }
            break;
        case QXmlStreamReader::Invalid:
            Refuse(reader.errorString(), reader.lineNumber());
        default:
            Refuse(QStringLiteral("%1 not known here").arg(reader.tokenString()),
                   reader.lineNumber());
        }
    }
    if (document.declaration.isEmpty() || !document.root.Is(u"svg")) {
        Refuse(QStringLiteral("not an SVG file with an XML declaration"));
    }
    return document;
}

QString Escaped(const QString& text, bool inAttribute) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'&') {
            escaped += QLatin1String("&amp;");
        } else if (c == u'<') {
            escaped += QLatin1String("&lt;");
        } else if (c == u'>') {
            escaped += QLatin1String("&gt;");
        } else if (c == u'"' && inAttribute) {
            escaped += QLatin1String("&quot;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// As the pictures are written by hand: attributes in double quotes, an
// element without content closed at once.
void Write(const Node& node, QString& out) {
    switch (node.kind) {
    case Node::Kind::Characters:
        out += Escaped(node.text, false);
        return;
    case Node::Kind::Comment:
        out += QLatin1String("<!--") + node.text + QLatin1String("-->");
        return;
    case Node::Kind::Element:
        break;
    }
    out += u'<' + node.name;
    for (const auto& [name, value] : node.attributes) {
        out += u' ' + name + QLatin1String("=\"") + Escaped(value, true) + u'"';
    }
    if (node.children.empty()) {
        out += QLatin1String("/>");
        return;
    }
    out += u'>';
    for (const Node& child : node.children) {
        Write(child, out);
    }
    out += QLatin1String("</") + node.name + u'>';
}

// ---- the letters

struct TextStyle {
    QString family;
    qreal size = 0;
    bool bold = false;
    bool italic = false;
    QString anchor;

    QFont Font() const { return PictureFont(family, size, bold, italic); }
};

// A <text> as the pictures have it (svg_outline reads the same), its style
// checked and its font installed.
TextStyle StyleOf(const Node& text) {
    static const QStringList known{QStringLiteral("x"),           QStringLiteral("y"),
                                   QStringLiteral("fill"),        QStringLiteral("font-family"),
                                   QStringLiteral("font-size"),   QStringLiteral("font-weight"),
                                   QStringLiteral("font-style"),  QStringLiteral("text-anchor"),
                                   QStringLiteral("data-comment")};
    for (const auto& [name, value] : text.attributes) {
        if (!known.contains(name)) {
            Refuse(QStringLiteral("<text> with the attribute %1").arg(name), text.line);
        }
    }
    TextStyle style;
    style.family = text.Attribute(u"font-family");
    style.size = text.Required(u"font-size");
    text.Required(u"x");
    text.Required(u"y");
    const QString weight = text.Attribute(u"font-weight");
    const QString slant = text.Attribute(u"font-style");
    style.anchor = text.Attribute(u"text-anchor");
    if (!(weight.isEmpty() || weight == u"normal" || weight == u"bold") ||
        !(slant.isEmpty() || slant == u"normal" || slant == u"italic") ||
        !(style.anchor.isEmpty() || style.anchor == u"start" || style.anchor == u"middle" ||
          style.anchor == u"end") ||
        style.size <= 0) {
        Refuse(QStringLiteral("<text> with a size, weight, style or anchor not known here"),
               text.line);
    }
    style.bold = weight == u"bold";
    style.italic = slant == u"italic";
    if (!IsInstalled(style.Font(), style.family)) {
        Refuse(QStringLiteral("the font \"%1\" is not installed (Debian: fonts-liberation)")
                   .arg(style.family),
               text.line);
    }
    return style;
}

QString Content(const Node& text) {
    QString content;
    for (const Node& child : text.children) {
        if (child.kind != Node::Kind::Characters) {
            Refuse(QStringLiteral("<text> holds more than characters"), text.line);
        }
        content += child.text;
    }
    return content.simplified();
}

void SetContent(Node& text, const QString& content) {
    text.children = {Node::Characters(content)};
}

// The same in every language.
bool DigitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u' '; });
}

// Written otherwise in a language, it stays on the formula's axis.
bool SignOnly(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.isLetterOrNumber() || c.isSpace(); });
}

// The ink of `text`, from where its baseline begins, in the picture's units.
QRectF Ink(const QFont& font, const QString& text) {
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const QRectF ink = letters.boundingRect();
    return {ink.topLeft() / fineness, ink.size() / fineness};
}

qreal Advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text) / fineness;
}

// ---- the translation

class Translation {
public:
    explicit Translation(const QString& path) : name_(QFileInfo(path).fileName()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Refuse(QStringLiteral("cannot read it"));
        }
        QXmlStreamReader reader(&file);
        QString context;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"name") {
                context = reader.readElementText();
            } else if (reader.isStartElement() && reader.name() == u"message") {
                ReadMessage(reader, context);
            }
        }
        if (reader.hasError()) {
            Refuse(reader.errorString(), reader.lineNumber());
        }
    }

    // The finished translation, or the German text where the file has none
    // (yet): the program shows an unfinished text in German too.
    QString Of(const QString& context, const QString& source) const {
        const auto found = texts_.find({context, source});
        if (found != texts_.end()) {
            return found->second;
        }
        if (missing_.insert({context, source}).second) {
            std::fprintf(stderr,
                         "svg_translate: %s has no finished translation of \"%s\" (%s): the "
                         "picture shows the German\n",
                         qPrintable(name_), qPrintable(source), qPrintable(context));
        }
        return source;
    }

private:
    void ReadMessage(QXmlStreamReader& reader, const QString& context) {
        const bool plural = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        QString source;
        QString disambiguation;
        QString translation;
        bool finished = false;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"source") {
                source = reader.readElementText();
            } else if (reader.name() == u"comment") {
                disambiguation = reader.readElementText();
            } else if (reader.name() == u"translation") {
                const QStringView type = reader.attributes().value(QLatin1String("type"));
                finished = type.isEmpty();
                translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                reader.skipCurrentElement();
            }
        }
        translation = translation.simplified();
        if (!plural && disambiguation.isEmpty() && finished && !translation.isEmpty()) {
            texts_[{context, source}] = translation;
        }
    }

    QString name_;
    std::map<std::pair<QString, QString>, QString> texts_;
    mutable std::set<std::pair<QString, QString>> missing_; // each said once
};

// ---- paragraphs

struct Paragraph {
    Node* group = nullptr;
    QString source; // the German lines as one text
    TextStyle style;
    qreal width = 0;
    qreal lineHeight = 0;
    qreal firstBaseline = 0;
    qreal lastBaseline = 0;
    qsizetype germanLines = 0;
    QStringList lines; // as shown
    qreal shift = 0;   // by the paragraphs above

    qreal Growth() const { return (lines.size() - germanLines) * lineHeight; }
};

bool IsParagraph(const Node& node) {
    return node.Is(u"g") && node.Has(u"data-width");
}
bool IsDrawnSign(const Node& node) {
    return node.Is(u"g") && node.Has(u"data-sign");
}

bool Near(qreal a, qreal b) {
    return std::abs(a - b) < 0.01;
}

// A paragraph's German lines: alike but for their height, one line height
// apart, each within the width.
Paragraph ReadParagraph(Node& group) {
    Paragraph paragraph;
    paragraph.group = &group;
    const std::optional<qreal> width = group.Number(u"data-width");
    const std::optional<qreal> lineHeight = group.Number(u"data-line-height");
    if (!width || !lineHeight || *width <= 0 || *lineHeight <= 0 ||
        group.Attribute(u"id").isEmpty()) {
        Refuse(QStringLiteral("a paragraph needs an id, data-width and data-line-height"),
               group.line);
    }
    paragraph.width = *width;
    paragraph.lineHeight = *lineHeight;
    const std::vector<const Node*> lines = group.Elements();
    if (lines.empty()) {
        Refuse(QStringLiteral("a paragraph without lines"), group.line);
    }
    QStringList texts;
    for (const Node* line : lines) {
        if (!line->Is(u"text")) {
            Refuse(QStringLiteral("a paragraph holds <%1>, not only <text>").arg(line->name),
                   line->line);
        }
        const TextStyle style = StyleOf(*line);
        if (style.anchor == u"middle" || style.anchor == u"end") {
            Refuse(QStringLiteral("a paragraph's lines begin at x"), line->line);
        }
        auto alike = line->attributes;
        auto first = lines.front()->attributes;
        std::erase_if(alike, [](const auto& a) { return a.first == u"y"; });
        std::erase_if(first, [](const auto& a) { return a.first == u"y"; });
        const qreal expected = lines.front()->Required(u"y") + texts.size() * paragraph.lineHeight;
        if (alike != first || !Near(line->Required(u"y"), expected)) {
            Refuse(QStringLiteral("a paragraph's lines differ but for y, or do not stand "
                                  "data-line-height apart"),
                   line->line);
        }
        const QString text = Content(*line);
        if (Advance(style.Font(), text) > paragraph.width) {
            Refuse(QStringLiteral("the line \"%1\" is wider than its paragraph").arg(text),
                   line->line);
        }
        texts << text;
        paragraph.style = style;
    }
    paragraph.source = texts.join(QLatin1Char(' '));
    paragraph.lines = texts;
    paragraph.germanLines = texts.size();
    paragraph.firstBaseline = lines.front()->Required(u"y");
    paragraph.lastBaseline = lines.back()->Required(u"y");
    return paragraph;
}

// In as few lines as the width allows, as evenly filled as they can be: the
// least sum of the squared room left at the end of each line but the last. A
// line that ends a sentence or clause (. : ; ! ?) is read with a pause there
// anyway, and such an end costs less; a last line of one word only comes
// where nothing else fits.
QStringList Wrapped(const QString& text, const Paragraph& paragraph) {
    const QFont font = paragraph.style.Font();
    const qreal width = paragraph.width;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (Advance(font, word) > width) {
            Refuse(QStringLiteral("the word \"%1\" is wider than the paragraph").arg(word),
                   paragraph.group->line);
        }
    }
    const qsizetype count = words.size();
    const auto line = [&words](qsizetype from, qsizetype to) {
        return words.mid(from, to - from).join(QLatin1Char(' '));
    };
    // the fewest lines: each as full as it goes
    qsizetype fewest = 0;
    for (qsizetype from = 0; from < count; ++fewest) {
        qsizetype to = from + 1;
        while (to < count && Advance(font, line(from, to + 1)) <= width) {
            ++to;
        }
        from = to;
    }
    // cost[n][w]: the first w words in n lines; before[n][w]: where the last began
    constexpr qreal never = std::numeric_limits<qreal>::infinity();
    std::vector<std::vector<qreal>> cost(fewest + 1, std::vector<qreal>(count + 1, never));
    std::vector<std::vector<qsizetype>> before(fewest + 1, std::vector<qsizetype>(count + 1, 0));
    cost[0][0] = 0;
    for (qsizetype n = 1; n <= fewest; ++n) {
        for (qsizetype to = 1; to <= count; ++to) {
            for (qsizetype from = to - 1; from >= 0; --from) {
                const qreal room = width - Advance(font, line(from, to));
                if (room < 0) {
                    break;
                }
                static const QRegularExpression pause(QStringLiteral("[.:;!?]\\W*$"));
                qreal here = 0;
                if (to < count) {
                    here = room * room -
                           (pause.match(words[to - 1]).hasMatch() ? width * width / 16 : 0);
                } else if (to - from == 1 && n > 1) {
                    here = width * width;
                }
                if (cost[n - 1][from] + here < cost[n][to]) {
                    cost[n][to] = cost[n - 1][from] + here;
                    before[n][to] = from;
                }
            }
        }
    }
    QStringList lines;
    for (qsizetype n = fewest, to = count; n > 0; --n) {
        const qsizetype from = before[n][to];
        lines.prepend(line(from, to));
        to = from;
    }
    return lines;
}

// The lines in their group, from where the first German one stood.
void LayOut(Paragraph& paragraph) {
    Node& group = *paragraph.group;
    const Node model = *group.Elements().front();
    QString indent = QStringLiteral("\n");
    if (!group.children.empty() && group.children.front().IsSpace()) {
        indent = group.children.front().text;
    }
    group.children.clear();
    for (qsizetype i = 0; i < paragraph.lines.size(); ++i) {
        Node line = model;
        line.Set(QStringLiteral("y"),
                 Number(paragraph.firstBaseline + paragraph.shift + i * paragraph.lineHeight));
        SetContent(line, paragraph.lines[i]);
        group.children.push_back(Node::Characters(indent));
        group.children.push_back(line);
    }
    group.children.push_back(Node::Characters(indent));
    group.Remove(u"data-width");
    group.Remove(u"data-line-height");
}

// ---- what moves below a longer paragraph

std::vector<qreal> PathHeights(const Node& path) {
    // Absolute moves and lines, as the pictures' arrows are drawn.
    static const QRegularExpression token(QStringLiteral("[A-Za-z]|-?[0-9.]+(?:e-?[0-9]+)?"));
    std::vector<qreal> heights;
    QChar command;
    int coordinate = 0;
    for (const QRegularExpressionMatch& m : token.globalMatch(path.Attribute(u"d"))) {
        const QString t = m.captured();
        if (t.front().isLetter()) {
            command = t.front();
            coordinate = 0;
            if (command != u'M' && command != u'L' && command != u'Z' && command != u'z') {
                Refuse(QStringLiteral("a <path> below a paragraph draws with %1: only M, L "
                                      "and Z can move")
                           .arg(t),
                       path.line);
            }
        } else if (coordinate++ % 2 == 1) {
            heights.push_back(t.toDouble());
        }
    }
    return heights;
}

std::vector<qreal> PointHeights(const Node& element) {
    std::vector<qreal> heights;
    const QStringList numbers = element.Attribute(u"points").split(
        QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < numbers.size(); i += 2) {
        heights.push_back(numbers[i].toDouble());
    }
    return heights;
}

// Where an element begins, from the top of the page.
qreal Top(const Node& element) {
    std::vector<qreal> heights;
    if (element.Is(u"text") || element.Is(u"rect")) {
        heights = {element.Required(u"y")};
    } else if (element.Is(u"line")) {
        heights = {element.Required(u"y1"), element.Required(u"y2")};
    } else if (element.Is(u"circle")) {
        heights = {element.Required(u"cy") - element.Required(u"r")};
    } else if (element.Is(u"ellipse")) {
        heights = {element.Required(u"cy") - element.Required(u"ry")};
    } else if (element.Is(u"path")) {
        heights = PathHeights(element);
    } else if (element.Is(u"polygon") || element.Is(u"polyline")) {
        heights = PointHeights(element);
    } else if (element.Is(u"g")) {
        for (const Node* child : element.Elements()) {
            heights.push_back(Top(*child));
        }
    } else {
        Refuse(QStringLiteral("<%1> cannot move with a paragraph above it").arg(element.name),
               element.line);
    }
    if (heights.empty()) {
        Refuse(QStringLiteral("<%1> without a place").arg(element.name), element.line);
    }
    return *std::min_element(heights.begin(), heights.end());
}

void MoveDown(Node& element, qreal by) {
    const auto add = [&element, by](const QString& attribute) {
        element.Set(attribute, Number(element.Required(attribute) + by));
    };
    if (element.Is(u"text") || element.Is(u"rect")) {
        add(QStringLiteral("y"));
    } else if (element.Is(u"line")) {
        add(QStringLiteral("y1"));
        add(QStringLiteral("y2"));
    } else if (element.Is(u"circle") || element.Is(u"ellipse")) {
        add(QStringLiteral("cy"));
    } else if (element.Has(u"transform")) {
        Refuse(QStringLiteral("<%1> with a transform cannot move").arg(element.name), element.line);
    } else {
        element.Set(QStringLiteral("transform"), QStringLiteral("translate(0 %1)").arg(Number(by)));
    }
}

// ---- the drawn sign

QRectF DrawingBox(const Node& group) {
    QRectF box;
    for (const Node* part : group.Elements()) {
        QRectF piece;
        if (part->Is(u"line")) {
            const qreal half = part->Number(u"stroke-width").value_or(1) / 2;
            piece = QRectF(QPointF(part->Required(u"x1"), part->Required(u"y1")),
                           QPointF(part->Required(u"x2"), part->Required(u"y2")))
                        .normalized()
                        .adjusted(-half, -half, half, half);
        } else if (part->Is(u"rect")) {
            piece = QRectF(part->Required(u"x"), part->Required(u"y"), part->Required(u"width"),
                           part->Required(u"height"));
        } else {
            Refuse(QStringLiteral("a drawn sign of <%1>: only <line> and <rect> are measured")
                       .arg(part->name),
                   part->line);
        }
        box = box.isNull() ? piece : box.united(piece);
    }
    if (box.isEmpty()) {
        Refuse(QStringLiteral("a drawn sign without a drawing"), group.line);
    }
    return box;
}

// A drawn sign's box, where it names the font and colour of its replacement.
QRectF CheckDrawnSign(const Node& group) {
    const QString weight = group.Attribute(u"font-weight");
    if (group.Attribute(u"font-family").isEmpty() || group.Attribute(u"fill").isEmpty() ||
        !(weight.isEmpty() || weight == u"normal" || weight == u"bold")) {
        Refuse(QStringLiteral("a drawn sign needs the font-family and fill of its replacement"),
               group.line);
    }
    return DrawingBox(group);
}

// The language's sign in the drawing's place: its ink as large as fits the
// drawing's box, centred in it.
Node SignInPlaceOf(const Node& group, const QString& sign) {
    Node text;
    text.name = QStringLiteral("text");
    text.line = group.line;
    const QString family = group.Attribute(u"font-family");
    const QString weight = group.Attribute(u"font-weight");
    const QRectF box = CheckDrawnSign(group);
    constexpr qreal measured = 100; // the size the sign is measured at
    const QRectF ink = Ink(PictureFont(family, measured, weight == u"bold", false), sign);
    if (ink.isEmpty()) {
        Refuse(QStringLiteral("the sign \"%1\" has no ink").arg(sign), group.line);
    }
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    const QPointF centre = ink.center() * scale;
    text.attributes = {{QStringLiteral("x"), Number(box.center().x() - centre.x())},
                       {QStringLiteral("y"), Number(box.center().y() - centre.y())},
                       {QStringLiteral("font-family"), family}};
    if (!weight.isEmpty()) {
        text.attributes.emplace_back(QStringLiteral("font-weight"), weight);
    }
    text.attributes.emplace_back(QStringLiteral("font-size"), Number(measured * scale));
    text.attributes.emplace_back(QStringLiteral("fill"), group.Attribute(u"fill"));
    SetContent(text, sign);
    StyleOf(text);
    return text;
}

// ---- the picture in a language

// A mark's group gone, with the space that introduced it, and its contents in
// its place; where what follows them stands now.
std::size_t Unwrap(std::vector<Node>& children, std::size_t at) {
    std::vector<Node> inner = std::move(children[at].children);
    if (!inner.empty() && inner.back().IsSpace()) {
        inner.pop_back();
    }
    std::size_t from = at;
    if (from > 0 && children[from - 1].IsSpace()) {
        --from;
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(from),
                   children.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(from),
                    std::make_move_iterator(inner.begin()), std::make_move_iterator(inner.end()));
    return from + inner.size();
}

void CheckMarksAtTop(const Node& element, bool top) {
    for (const Node& child : element.children) {
        if (!child.IsElement()) {
            continue;
        }
        if (!top && (IsParagraph(child) || IsDrawnSign(child))) {
            Refuse(QStringLiteral("a paragraph or drawn sign inside another element"), child.line);
        }
        if (child.Is(u"text")) {
            StyleOf(child);
            Content(child);
        }
        CheckMarksAtTop(child, false);
    }
}

void ForgetComments(Node& element) {
    element.Remove(u"data-comment");
    for (Node& child : element.children) {
        ForgetComments(child);
    }
}

// German: the picture as drawn. Its marks are checked all the same, so that
// no language is the first to find a fault in them.
void WithoutMarks(Node& root) {
    CheckMarksAtTop(root, true);
    const bool paragraphs = std::any_of(root.children.begin(), root.children.end(), IsParagraph);
    for (std::size_t i = 0; i < root.children.size();) {
        Node& child = root.children[i];
        if (IsParagraph(child)) {
            ReadParagraph(child); // the German lines are broken by hand
        } else if (IsDrawnSign(child)) {
            CheckDrawnSign(child);
        } else if (paragraphs && child.IsElement()) {
            Top(child); // it could move
        }
        i = IsParagraph(child) || IsDrawnSign(child) ? Unwrap(root.children, i) : i + 1;
    }
    ForgetComments(root);
}

// A sign the language writes otherwise, as the German one was drawn.
struct Sign {
    Node* text;
    QString german;
    qreal y; // the German one's
};

// Every text but the paragraphs' lines and drawn signs, which are their own;
// the signs written otherwise are placed once every text is in the language.
void TranslateTexts(Node& element, const Translation& translation, std::vector<Sign>& signs) {
    for (Node& child : element.children) {
        if (child.Is(u"text")) {
            const QString german = Content(child);
            const QString translated =
                DigitsOnly(german) ? german : translation.Of(pictureContext, german);
            if (translated != german && SignOnly(german) && SignOnly(translated)) {
                signs.push_back({&child, german, child.Required(u"y")});
            }
            SetContent(child, translated);
        } else if (child.IsElement() && !IsParagraph(child) && !IsDrawnSign(child)) {
            TranslateTexts(child, translation, signs);
        }
    }
}

// A text's letters where they stand on the page.
QPainterPath LettersOnPage(const Node& text) {
    const TextStyle style = StyleOf(text);
    const QFont font = style.Font();
    const QString content = Content(text);
    qreal x = text.Required(u"x");
    if (style.anchor == u"middle") {
        x -= Advance(font, content) / 2;
    } else if (style.anchor == u"end") {
        x -= Advance(font, content);
    }
    QPainterPath letters;
    letters.addText(0, 0, font, content);
    QTransform place;
    place.translate(x, text.Required(u"y"));
    place.scale(1 / fineness, 1 / fineness);
    return place.map(letters);
}

using Letters = std::vector<std::pair<const Node*, QPainterPath>>;

void CollectLetters(const Node& element, Letters& letters) {
    for (const Node& child : element.children) {
        if (child.Is(u"text")) {
            letters.emplace_back(&child, LettersOnPage(child));
        } else if (child.IsElement()) {
            CollectLetters(child, letters);
        }
    }
}

// A sign written otherwise stays on the formula's axis, where the German one's
// middle was, at `size`.
void Resize(const Sign& sign, qreal size) {
    Node& text = *sign.text;
    TextStyle style = StyleOf(text);
    const qreal middle = sign.y + Ink(style.Font(), sign.german).center().y();
    style.size = size;
    text.Set(QStringLiteral("font-size"), Number(size));
    text.Set(QStringLiteral("y"), Number(middle - Ink(style.Font(), Content(text)).center().y()));
}

// The room from a text's ink to the nearest ink beside it, at its height.
qreal Room(const Node& text, const Letters& letters) {
    const QRectF ink = LettersOnPage(text).boundingRect();
    QPainterPath band;
    band.addRect(QRectF(-1e6, ink.top(), 2e6, ink.height()));
    qreal room = std::numeric_limits<qreal>::infinity();
    for (const auto& [other, path] : letters) {
        const QRectF beside = other == &text ? QRectF() : path.intersected(band).boundingRect();
        if (!beside.isEmpty()) {
            room = std::min(room, beside.center().x() < ink.center().x()
                                      ? ink.left() - beside.right()
                                      : beside.left() - ink.right());
        }
    }
    return room;
}

// A sign written otherwise keeps a thin space (a sixth of the size) from the
// letters beside it in its row. Where the German layout has less room for it
// (× is wider than ·), it is drawn smaller, down to two thirds of the size,
// and so is every sign like it squeezed on the page, so that they match.
void PlaceSigns(const Node& root, const std::vector<Sign>& signs) {
    Letters letters;
    CollectLetters(root, letters);
    std::vector<qreal> fitting;
    std::map<std::pair<QString, qreal>, qreal> squeezed; // by German sign and size
    for (const Sign& sign : signs) {
        const qreal size = StyleOf(*sign.text).size;
        qreal fits = size;
        for (Resize(sign, fits); Room(*sign.text, letters) < size / 6; Resize(sign, fits)) {
            fits -= size / 60;
            if (fits < size * 2 / 3) {
                Refuse(QStringLiteral("no room for \"%1\" beside the letters in its row")
                           .arg(Content(*sign.text)),
                       sign.text->line);
            }
        }
        Resize(sign, size);
        fitting.push_back(fits);
        if (fits < size) {
            const auto [at, added] = squeezed.try_emplace({sign.german, size}, fits);
            at->second = std::min(at->second, fits);
        }
    }
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const qreal size = StyleOf(*signs[i].text).size;
        const auto at = squeezed.find({signs[i].german, size});
        Resize(signs[i], fitting[i] < size ? at->second : size);
    }
}

void Translate(Node& root, const Translation& translation) {
    CheckMarksAtTop(root, true);
    std::vector<Sign> signs;
    TranslateTexts(root, translation, signs);
    PlaceSigns(root, signs);
    // a drawn sign: the drawing where the language writes it alike, else its sign
    for (std::size_t i = 0; i < root.children.size();) {
        Node& child = root.children[i];
        if (IsDrawnSign(child)) {
            CheckDrawnSign(child);
            const QString german = child.Attribute(u"data-sign");
            const QString sign = translation.Of(signContext, german);
            if (sign != german) {
                child = SignInPlaceOf(child, sign);
            }
        }
        i = IsDrawnSign(child) ? Unwrap(root.children, i) : i + 1;
    }

    std::vector<Paragraph> paragraphs;
    for (Node& child : root.children) {
        if (IsParagraph(child)) {
            paragraphs.push_back(ReadParagraph(child));
        }
    }
    qreal growth = 0;
    for (Paragraph& paragraph : paragraphs) {
        const QString translated = translation.Of(pictureContext, paragraph.source);
        if (translated != paragraph.source) {
            paragraph.lines = Wrapped(translated, paragraph);
        }
        growth += paragraph.Growth();
    }
    const auto shiftAt = [&paragraphs](qreal top) {
        qreal shift = 0;
        for (const Paragraph& p : paragraphs) {
            if (p.lastBaseline < top) {
                shift += p.Growth();
            }
        }
        return shift;
    };
    const qreal width = root.Required(u"width");
    const qreal height = root.Required(u"height");
    for (Node& child : root.children) {
        if (paragraphs.empty() || !child.IsElement() || IsParagraph(child)) {
            continue;
        }
        const bool page = child.Is(u"rect") && Near(child.Number(u"x").value_or(-1), 0) &&
                          Near(child.Number(u"y").value_or(-1), 0) &&
                          Near(child.Number(u"width").value_or(-1), width) &&
                          Near(child.Number(u"height").value_or(-1), height);
        if (page) {
            child.Set(QStringLiteral("height"), Number(height + growth));
        } else if (const qreal shift = shiftAt(Top(child)); shift != 0) {
            MoveDown(child, shift);
        }
    }
    for (Paragraph& paragraph : paragraphs) {
        paragraph.shift = shiftAt(paragraph.firstBaseline);
        LayOut(paragraph);
    }
    if (growth != 0) {
        const QStringList view = root.Attribute(u"viewBox").split(u' ', Qt::SkipEmptyParts);
        if (view.size() != 4 || !Near(view[1].toDouble(), 0) || !Near(view[3].toDouble(), height)) {
            Refuse(QStringLiteral("a page that grows needs the viewBox \"0 0 width height\""),
                   root.line);
        }
        const QString grown = Number(height + growth);
        root.Set(QStringLiteral("height"),
                 root.Attribute(u"height").endsWith(u"px") ? grown + QStringLiteral("px") : grown);
        root.Set(QStringLiteral("viewBox"),
                 QStringList{view[0], view[1], view[2], grown}.join(u' '));
    }
    ForgetComments(root);
}

// ---- the entries for lupdate

struct Entry {
    enum class Kind { Paragraph, Label, Sign };
    Kind kind;
    QString source;
    QString comment; // the picture's own word on it
    QStringList pictures;
};

void AddEntry(std::vector<Entry>& entries, Entry entry) {
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&entry](const Entry& e) { return e.source == entry.source; });
    if (same == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (!same->pictures.contains(entry.pictures.front())) {
        same->pictures << entry.pictures.front();
    }
}

void CollectTexts(const Node& element, const QString& picture, std::vector<Entry>& entries) {
    for (const Node& child : element.children) {
        if (child.Is(u"text")) {
            const QString text = Content(child);
            if (!DigitsOnly(text)) {
                const bool words =
                    std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
                AddEntry(entries, {words ? Entry::Kind::Label : Entry::Kind::Sign,
                                   text,
                                   child.Attribute(u"data-comment"),
                                   {picture}});
            }
        } else if (child.IsElement() && !IsParagraph(child) && !IsDrawnSign(child)) {
            CollectTexts(child, picture, entries);
        }
    }
}

QString Note(const Entry& entry) {
    const QString where = (entry.pictures.size() == 1 ? QStringLiteral("the picture ")
                                                      : QStringLiteral("the pictures ")) +
                          entry.pictures.join(QLatin1String(", "));
    switch (entry.kind) {
    case Entry::Kind::Paragraph:
        return QStringLiteral("A paragraph of %1. The build breaks it into lines that fit the "
                              "page: write it as one text, without line breaks.")
            .arg(where);
    case Entry::Kind::Label:
        return entry.comment.isEmpty()
                   ? QStringLiteral("A title or label of %1, on one line: keep it about as "
                                    "long as the German.")
                         .arg(where)
                   : QStringLiteral("%1 (%2)").arg(entry.comment, where);
    case Entry::Kind::Sign:
        break;
    }
    return QStringLiteral("A sign or number in the formulas of %1: write it as your language's "
                          "pupils do (English: × for ·, ÷ for : and a decimal point for the "
                          "comma).")
        .arg(where);
}

QString Quoted(const QString& text) {
    QString quoted = text;
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + quoted + u'"';
}

void WriteEntries(const QString& output, const std::vector<Entry>& entries) {
    QString file = QStringLiteral(
        "// The words of the pictures, for lupdate alone: written by tools/svg_translate\n"
        "// from the German pictures. Generated; the pictures are the source.\n"
        "static const char* const bildtexte[] = {\n");
    for (const Entry& entry : entries) {
        file += QStringLiteral("    //: %1\n    QT_TRANSLATE_NOOP(%2, %3),\n")
                    .arg(Note(entry), Quoted(pictureContext), Quoted(entry.source));
    }
    file += QLatin1String("};\n");
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.toUtf8()) < 0 || !out.commit()) {
        Refuse(QStringLiteral("cannot write it"));
    }
}

void WritePicture(const QString& output, const Document& document) {
    QString text = document.declaration + u'\n';
    Write(document.root, text);
    text += u'\n';
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        Refuse(QStringLiteral("cannot write it"));
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto runtime = PrepareOffscreen();
    QGuiApplication application(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QString file; // the one being read or written, for a message
    try {
        if (arguments.size() >= 3 && arguments[0] == u"--entries") {
            std::vector<Entry> entries;
            for (const QString& input : arguments.mid(2)) {
                file = input;
                Document document = Read(input);
                CheckMarksAtTop(document.root, true);
                const QString picture = QFileInfo(input).fileName();
                for (Node& child : document.root.children) {
                    if (IsParagraph(child)) {
                        AddEntry(
                            entries,
                            {Entry::Kind::Paragraph, ReadParagraph(child).source, {}, {picture}});
                    }
                }
                CollectTexts(document.root, picture, entries);
            }
            file = arguments[1];
            WriteEntries(arguments[1], entries);
            return EXIT_SUCCESS;
        }
        std::optional<Translation> translation;
        if (arguments.size() == 4 && arguments[0] == u"--translation") {
            file = arguments[1];
            translation.emplace(arguments[1]);
            arguments = arguments.mid(2);
        }
        if (arguments.size() != 2 || arguments[0].startsWith(u'-')) {
            std::fputs("usage: svg_translate [--translation FILE.ts] INPUT.svg OUTPUT.svg\n"
                       "       svg_translate --entries OUTPUT.cpp INPUT.svg...\n",
                       stderr);
            return EXIT_FAILURE;
        }
        file = arguments[0];
        Document document = Read(arguments[0]);
        if (translation) {
            Translate(document.root, *translation);
        } else {
            WithoutMarks(document.root);
        }
        file = arguments[1];
        WritePicture(arguments[1], document);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "svg_translate: %s:%lld: %s\n", qPrintable(file),
                     static_cast<long long>(failure.line), qPrintable(failure.text));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
