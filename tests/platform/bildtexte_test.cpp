// The pictures with words, in every language: the German ones as drawn, byte
// for byte; in each translation every word of it, each paragraph's lines
// within the paragraph's width, and no text on another or off the page. And
// tools/svg_translate, which writes them, moves what stands below a longer
// paragraph and refuses, with a message, a picture it cannot handle.
#include "../support/bildtexte.h"
#include "../support/qt_test_main.h"
#include "translation/translation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using testsupport::ReadWords;
using testsupport::Text;
using testsupport::Words;
using testsupport::WordsFile;

// Checks the pictures with words against the German ones drawn in this folder, and runs
// svg_translate on small pictures put together in the test. ReadWords splits a picture into its
// texts, paragraph widths and drawn signs, which the tests compare or hand to Ink one text at a
// time to measure. Page and Line compose the source of a small picture, and Translate gives it to
// the tool and brings everything back in a Run. The chosen language is the state that outlives a
// test, so cleanup sets it back.
const QString drawnPictures = QStringLiteral(QUORIMO_SOURCE_DIR "/resources/pictures/");

// True for an empty text too, as all_of finds nothing against it. A blank or an operator makes it
// false: "12" passes, "1 + 2" does not and so needs a translation.
bool DigitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Where one text's ink lies on its page, drawn alone as the program draws it.
QRectF Ink(const Words& picture, const Text& text) {
    // The page is built anew with the one text in it, so that no neighbour's ink can be taken for
    // this text's. The page's own size and viewBox are copied, which keeps the coordinates the
    // same as in the whole picture.
    QByteArray svg;
    QXmlStreamWriter writer(&svg);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("svg"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    for (const char* a : {"version", "baseProfile", "width", "height", "viewBox"}) {
        writer.writeAttribute(QLatin1String(a), picture.page.value(QLatin1String(a)).toString());
    }
    writer.writeStartElement(QStringLiteral("text"));
    for (const QXmlStreamAttribute& a : text.attributes) {
        // The data- attributes draw nothing in SVG, so leaving them out does not change the ink.
        if (!a.name().startsWith(u"data-")) {
            writer.writeAttribute(a);
        }
    }
    writer.writeCharacters(text.words);
    // Also closes the text and svg elements still open; the bytes are complete only after this, so
    // the renderer must be made later.
    writer.writeEndDocument();
    // Four image pixels to one page unit, so the ink is measured to a quarter of a unit.
    constexpr int scale = 4;
    QSvgRenderer renderer(svg);
    QImage image((picture.Size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter must let go of the image before its pixels are read.
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha runs from 0 to 255; the faintest edge smoothing, up to 64, does not count as
            // ink, or each text would measure a little too large.
            if (qAlpha(line[x]) > 64) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // Back to page units: ink in the pixel columns 40 to 79 is 40 wide and gives left 10 and width
    // 10. A text that leaves no ink gives an empty rectangle, which QRectF::contains never
    // accepts, so textsStayInTheirPlace reports it as leaving the page.
    return QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
}

// Adds one row for each pair of language and picture number, named like "de 138", and returns how
// many, so that a caller can insist on at least one. The columns language and number must have
// been added before, in this order.
int WordPicturesRows(const QStringList& languages) {
    int rows = 0;
    for (const QString& language : languages) {
        for (const int number : {QUORIMO_WORD_PICTURES}) {
            QTest::addRow("%s %d", qPrintable(language), number) << language << number;
            ++rows;
        }
    }
    return rows;
}

// Runs the tool on a picture (and a translation of context, source and
// translation, if any) in a scratch folder: its exit code, what it wrote and
// what it said.
struct Run {
    // Stays -1 when the tool does not start, crashes or takes too long, so such a run passes
    // neither for success (0) nor for a refusal (1).
    int exitCode = -1;
    Words written;
    // Empty if the tool wrote no file.
    QString xml; // as written
    QString said;
};

// Each translation is a list of context, source and translation. With an empty list the tool gets
// no --translation and works on the German alone. Everything is read into the Run before
// returning, because the scratch folder is deleted with its QTemporaryDir.
Run Translate(const QString& svg, const QList<QStringList>& translations) {
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("in.svg"));
    const QString output = folder.filePath(QStringLiteral("out.svg"));
    const QString ts = folder.filePath(QStringLiteral("quorimo_xx.ts"));
    QFile in(input);
    in.open(QIODevice::WriteOnly);
    in.write(svg.toUtf8());
    // Closing flushes the text to the disk; the tool is another process and would otherwise find
    // an incomplete file.
    in.close();
    QStringList arguments{input, output};
    if (!translations.isEmpty()) {
        QByteArray file;
        QXmlStreamWriter writer(&file);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("TS"));
        // Every entry gets a context element of its own, even where several share a name, so the
        // tool has to gather the messages of one context from several places.
        for (const QStringList& t : translations) {
            writer.writeStartElement(QStringLiteral("context"));
            writer.writeTextElement(QStringLiteral("name"), t.value(0));
            writer.writeStartElement(QStringLiteral("message"));
            writer.writeTextElement(QStringLiteral("source"), t.value(1));
            writer.writeTextElement(QStringLiteral("translation"), t.value(2));
            writer.writeEndElement();
            writer.writeEndElement();
        }
        writer.writeEndDocument();
        QFile out(ts);
        out.open(QIODevice::WriteOnly);
        out.write(file);
        out.close();
        // The option and its file go before the input and output paths.
        arguments = QStringList{QStringLiteral("--translation"), ts} + arguments;
    }
    QProcess tool;
    tool.start(QStringLiteral(QUORIMO_SVG_TRANSLATE), arguments);
    Run run;
    // The exit code means something only after a normal exit; waitForFinished is also false if the
    // program could not be started.
    if (tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit) {
        run.exitCode = tool.exitCode();
    }
    run.said = QString::fromLocal8Bit(tool.readAllStandardError());
    run.written = ReadWords(output);
    QFile written(output);
    if (written.open(QIODevice::ReadOnly)) {
        run.xml = QString::fromUtf8(written.readAll());
    }
    return run;
}

// Wraps the body in a page of 200 by 100. Without the viewBox the page keeps only its width and
// height, which one refusal needs. Both values go in by a single arg call, so a percent sign in
// the body is not taken for a place to fill.
QString Page(const QString& body, bool viewBox = true) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                          "baseProfile=\"tiny\" width=\"200px\" height=\"100px\"%1>\n%2\n"
                          "</svg>\n")
        .arg(viewBox ? QStringLiteral(" viewBox=\"0 0 200 100\"") : QString(), body);
}

// One text at x 10 with its baseline at y. What is given as more lands directly behind the
// font-size attribute and so must begin with a blank. The number is written in its shortest form,
// 15 and not 15.0.
QString Line(qreal y, const QString& words, const QString& more = {}) {
    return QStringLiteral("  <text x=\"10\" y=\"%1\" font-family=\"Liberation Sans\" "
                          "font-size=\"14\"%2>%3</text>\n")
        .arg(y)
        .arg(more, words);
}

// The first three tests look at the finished pictures, the last two at the tool itself with
// pictures made for one purpose. Each slot ending in _data fills the rows for the slot of the same
// name.
class BildtexteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }
    // Qt Test calls this after every row, also after a failed one, so a check that returns early
    // cannot leave its language to the next test.
    void cleanup() { testsupport::UseTestLanguage(); }

    // As drawn before the marks for the other languages came into them: a
    // change to a German picture changes its hash here, on purpose.
    void germanPicturesAreAsDrawn_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("sha256");
        const std::pair<int, const char*> pictures[] = {
            {138, "59ce4bb8fe95717d4963c56cac1cf4337e4682e9a27038045b457e74c19e70fd"},
            {139, "c6c5c219f267f12ff007f477253251c4f011431c6c67b27c752109822e93ab14"},
            {143, "e67b03830eb9e4c6fa3310db42b65f53578d4c08ec43e0d4fb83b495b9bc8ef6"},
            {144, "736649de40e49b5d0d04cfda37c848b0ea7e3623fa550067f7a51ef023040fd1"},
            {145, "7a84c3994ea3d5df7a5c7703090a9c3198c7e9ee47fc50eacb34fee350a099e6"},
            {146, "791fef0d1eb66ec200976b6680004d271f4da9503fafda161fa0f322a60e0136"},
            {147, "954d68c876336fccbf705b037af751c59a7d752d9ac6ddb7d46dc18ab6ae401a"},
        };
        for (const auto& [number, sha256] : pictures) {
            QTest::addRow("%d", number) << number << QByteArray(sha256);
        }
    }
    void germanPicturesAreAsDrawn() {
        QFETCH(int, number);
        QFETCH(QByteArray, sha256);
        QFile shown(WordsFile(number, QStringLiteral("de")));
        QVERIFY2(shown.open(QIODevice::ReadOnly), qPrintable(shown.fileName()));
        // Hashes the whole file, so even a changed blank or line end fails. toHex writes small
        // letters, and the table must do the same.
        QCOMPARE(QCryptographicHash::hash(shown.readAll(), QCryptographicHash::Sha256).toHex(),
                 sha256);
    }

    // Each text of the German picture as its translation has it: a paragraph
    // as one text over its lines, a sign the exercises draw as they show it.
    void everyLanguageShowsItsTranslation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        // Without a translation there would be nothing to compare, and the test would say nothing
        // about the pictures.
        QVERIFY(WordPicturesRows(translation::AvailableLanguages()) > 0);
    }
    void everyLanguageShowsItsTranslation() {
        QFETCH(QString, language);
        QFETCH(int, number);
        QVERIFY(translation::UseLanguage(language));
        const Words german = ReadWords(drawnPictures + QStringLiteral("%1.svg").arg(number));
        const Words shown = ReadWords(WordsFile(number, language));
        // Two unreadable pictures would both give empty lists and compare equal; this stops that.
        QVERIFY(!german.texts.empty());
        QStringList expected;
        QStringList seen;
        for (const Text& t : german.texts) {
            // The lines of a paragraph are left out here, since a translation may break them
            // elsewhere; they are compared joined, at the end.
            if (t.paragraph.isEmpty()) {
                // Numbers are the same in every language and are expected unchanged, without a
                // look at the translations.
                expected << (DigitsOnly(t.words)
                                 ? t.words
                                 : translation::Translated("Bildtexte", t.words.toStdString()));
            }
        }
        for (const QString& sign : german.drawnSigns) {
            const QString written = translation::Translated("Zeichen", sign.toStdString());
            // A sign that the language writes as the German does stays a drawing, so no text is
            // expected for it; only a different one appears as text.
            if (written != sign) {
                expected << written;
            }
        }
        for (const Text& t : shown.texts) {
            if (t.paragraph.isEmpty()) {
                seen << t.words;
            }
        }
        // Sorting makes the comparison independent of the order in the file, while a text that
        // stands there twice must still be seen twice.
        expected.sort();
        seen.sort();
        QCOMPARE(seen, expected);
        for (const auto& [id, width] : german.paragraphWidths) {
            QCOMPARE(shown.Paragraph(id),
                     translation::Translated("Bildtexte", german.Paragraph(id).toStdString()));
        }
    }

    // German too, as drawn by hand: each must hold.
    void textsStayInTheirPlace_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        WordPicturesRows(QStringList{QStringLiteral("de")} + translation::AvailableLanguages());
    }
    void textsStayInTheirPlace() {
        QFETCH(QString, language);
        QFETCH(int, number);
        const Words german = ReadWords(drawnPictures + QStringLiteral("%1.svg").arg(number));
        const Words shown = ReadWords(WordsFile(number, language));
        const QRectF page(QPointF(), shown.Size());
        // A picture that could not be read has no size, and with no texts either it would pass
        // every check below.
        QVERIFY(!page.isEmpty());
        std::vector<QRectF> inks;
        QStringList faults;
        for (const Text& t : shown.texts) {
            const QRectF ink = Ink(shown, t);
            // Kept for every text, faulty or not, so that inks[i] belongs to shown.texts[i] in the
            // overlap check.
            inks.push_back(ink);
            if (!page.contains(ink)) {
                faults << QStringLiteral("\"%1\" leaves the page").arg(t.words);
            }
            if (!t.paragraph.isEmpty()) {
                const qreal x = t.attributes.value(QLatin1String("x")).toDouble();
                // The width comes from the German picture as drawn, not from the shown one, so a
                // translation cannot widen its own paragraph.
                const auto width = german.paragraphWidths.find(t.paragraph);
                if (width == german.paragraphWidths.end()) {
                    faults << QStringLiteral("no paragraph %1 in the German").arg(t.paragraph);
                } else if (ink.left() < x - 1 || ink.right() > x + width->second) {
                    faults << QStringLiteral("\"%1\" reaches %2, its paragraph %3")
                                  .arg(t.words)
                                  .arg(ink.right())
                                  .arg(x + width->second);
                }
            }
        }
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                // edge smoothing of letters side by side may touch
                if (inks[i]
                        .adjusted(0.25, 0.25, -0.25, -0.25)
                        .intersects(inks[j].adjusted(0.25, 0.25, -0.25, -0.25))) {
                    faults << QStringLiteral("\"%1\" and \"%2\" overlap")
                                  .arg(shown.texts[i].words, shown.texts[j].words);
                }
            }
        }
        // The faults are gathered first, so that one run names every text that is out of place and
        // not just the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A translation longer or shorter by lines moves what stands below its
    // paragraph, and the page with its background grows or shrinks; what
    // stands above stays.
    void whatIsBelowAParagraphMovesWithIt_data() {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("longer"); // by lines: more, as many, fewer
        QTest::newRow("longer") << "A translation far longer than the German, over many lines" << 1;
        QTest::newRow("as long") << "A translation in two lines" << 0;
        QTest::newRow("shorter") << "Short" << -1;
    }
    void whatIsBelowAParagraphMovesWithIt() {
        QFETCH(QString, translation);
        QFETCH(int, longer);
        // The background covers the whole page and must grow, while the small rectangle below the
        // paragraph must keep its height and move. The paragraph has two lines, at 35 and 53, and
        // the line, circle and path show how each kind of drawing is shifted.
        const QString svg = Page(
            QStringLiteral(
                "  <rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#FFFFFF\"/>\n") +
            Line(15, QStringLiteral("Titel")) +
            QStringLiteral("  <g id=\"absatz\" data-width=\"150\" data-line-height=\"18\">\n") +
            Line(35, QStringLiteral("Zwei Zeilen")) + Line(53, QStringLiteral("Deutsch.")) +
            QStringLiteral("  </g>\n"
                           "  <rect x=\"10\" y=\"60\" width=\"20\" height=\"2\"/>\n"
                           "  <line x1=\"10\" y1=\"70\" x2=\"30\" y2=\"65\" stroke=\"#000000\"/>\n"
                           "  <circle cx=\"50\" cy=\"75\" r=\"3\"/>\n"
                           "  <path d=\"M 60 70 L 70 75 Z\"/>\n") +
            Line(90, QStringLiteral("1")));
        // The paragraph is looked up as one text, its lines joined by a blank. The "1" has no
        // entry, and the tool must still finish without a message.
        const Run run = Translate(
            svg,
            {{QStringLiteral("Bildtexte"), QStringLiteral("Titel"), QStringLiteral("Title")},
             {QStringLiteral("Bildtexte"), QStringLiteral("Zwei Zeilen Deutsch."), translation}});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.said.isEmpty(), qPrintable(run.said));
        const Words& out = run.written;
        QCOMPARE(out.Paragraph(QStringLiteral("absatz")), translation);
        const int lines = int(std::count_if(out.texts.begin(), out.texts.end(),
                                            [](const Text& t) { return !t.paragraph.isEmpty(); }));
        // The difference of the two comparisons is 1, 0 or -1. How many lines the long text takes
        // depends on the font's widths, so only the direction is fixed.
        QCOMPARE((lines > 2) - (lines < 2), longer);
        // Counted from the lines really written: four give a shift of 36 and a page 136 high, one
        // gives -18 and a page 82 high.
        const int shift = (lines - 2) * 18;
        QStringList heights;
        for (const Text& t : out.texts) {
            heights << t.attributes.value(QLatin1String("y")).toString();
        }
        // In the order of the file: the title above stays at 15, the paragraph starts at 35
        // whatever its length, and the number below moves from 90.
        QStringList expected{QStringLiteral("15")};
        for (int i = 0; i < lines; ++i) {
            expected << QString::number(35 + 18 * i);
        }
        expected << QString::number(90 + shift);
        QCOMPARE(heights, expected);
        QCOMPARE(out.page.value(QLatin1String("height")).toString(),
                 QStringLiteral("%1px").arg(100 + shift));
        QCOMPARE(out.page.value(QLatin1String("viewBox")).toString(),
                 QStringLiteral("0 0 200 %1").arg(100 + shift));
        // A path keeps its data and is moved by a transform, where the other shapes get new
        // coordinates. Without a shift there must be no transform at all.
        const QString moved =
            shift == 0 ? QString() : QStringLiteral(" transform=\"translate(0 %1)\"").arg(shift);
        for (const QString& drawn :
             {QStringLiteral("<rect x=\"0\" y=\"0\" width=\"200\" height=\"%1\" fill=\"#FFFFFF\"/>")
                  .arg(100 + shift),
              QStringLiteral("<rect x=\"10\" y=\"%1\" width=\"20\" height=\"2\"/>").arg(60 + shift),
              QStringLiteral("<line x1=\"10\" y1=\"%1\" x2=\"30\" y2=\"%2\" stroke=\"#000000\"/>")
                  .arg(70 + shift)
                  .arg(65 + shift),
              QStringLiteral("<circle cx=\"50\" cy=\"%1\" r=\"3\"/>").arg(75 + shift),
              QStringLiteral("<path d=\"M 60 70 L 70 75 Z\"%1/>").arg(moved)}) {
            // Compared as text, so the order of the attributes and the way numbers are written
            // must stay as in the input.
            QVERIFY2(run.xml.contains(drawn), qPrintable(drawn + u'\n' + run.xml));
        }
    }

    // What the tool cannot handle it refuses, saying what.
    void theToolRefusesWhatItCannotHandle_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("germanToo"); // or only a translation finds the fault
        QTest::addColumn<QString>("translated");
        // A part of the message; the whole wording may change around it.
        QTest::addColumn<QString>("said");
        const QString paragraph =
            QStringLiteral("  <g id=\"p\" data-width=\"150\" data-line-height=\"18\">\n%1  </g>\n");
        const QString german = Line(20, QStringLiteral("Deutsch."));
        const QString longer = QStringLiteral("Longer than the German is, in a few lines");
        // The baselines are 20 apart where the paragraph says 18.
        QTest::newRow("lines not a line height apart")
            << Page(paragraph.arg(Line(20, QStringLiteral("Eins")) +
                                  Line(40, QStringLiteral("zwei."))))
            << true << ""
            << "do not stand data-line-height apart";
        // Here the lines are 18 apart as they should be, so that only the fill can be the cause.
        QTest::newRow("lines unlike")
            << Page(paragraph.arg(Line(20, QStringLiteral("Eins")) +
                                  Line(38, QStringLiteral("zwei."), " fill=\"#FF0000\"")))
            << true << ""
            << "differ but for y";
        QTest::newRow("a drawing in a paragraph")
            << Page(paragraph.arg(Line(20, QStringLiteral("Eins")) +
                                  QStringLiteral("  <rect x=\"0\" y=\"0\" width=\"1\" "
                                                 "height=\"1\"/>\n")))
            << true << ""
            << "not only <text>";
        QTest::newRow("a paragraph without its width")
            << Page(
                   QStringLiteral("  <g id=\"p\" data-width=\"breit\" data-line-height=\"18\">\n") +
                   Line(20, QStringLiteral("Eins")) + QStringLiteral("  </g>\n"))
            << true << ""
            << "needs an id, data-width and data-line-height";
        QTest::newRow("a German line wider than its paragraph")
            << Page(paragraph.arg(
                   Line(20, QStringLiteral("Eine Zeile, viel breiter als der Absatz es ist"))))
            << true << ""
            << "is wider than its paragraph";
        QTest::newRow("a paragraph inside a group")
            << Page(QStringLiteral("  <g>\n") + paragraph.arg(german) + QStringLiteral("  </g>"))
            << true << ""
            << "inside another element";
        // Refused even when no translation is given, so the German picture already shows that it
        // could not be translated; the longer text must then fail in the same way.
        QTest::newRow("a picture below a paragraph")
            << Page(paragraph.arg(german) +
                    QStringLiteral("  <image x=\"0\" y=\"50\" width=\"1\" height=\"1\"/>"))
            << true << longer << "<image> cannot move";
        QTest::newRow("an arc below a paragraph")
            << Page(paragraph.arg(german) +
                    QStringLiteral("  <path d=\"M 10 50 A 5 5 0 0 1 20 50\"/>"))
            << true << longer << "only M, L and Z can move";
        // Lines break between words, so a single word that is too wide cannot be made to fit by
        // adding lines.
        QTest::newRow("a word wider than the paragraph")
            << Page(paragraph.arg(german)) << false
            << "Donaudampfschifffahrtsgesellschaftskapitänsmütze"
            << "wider than the paragraph";
        // The German fits its page and passes; only a translation with more lines makes the page
        // grow.
        QTest::newRow("a page that grows without its viewBox")
            << Page(paragraph.arg(german), false) << false << longer << "needs the viewBox";
        QTest::newRow("text with more than characters")
            << Page(QStringLiteral("  <text x=\"1\" y=\"20\" font-family=\"Liberation Sans\" "
                                   "font-size=\"14\">Ein <tspan>Wort</tspan></text>"))
            << true << ""
            << "holds more than characters";
        QTest::newRow("text with an attribute not known")
            << Page(Line(20, QStringLiteral("Wort"), " transform=\"rotate(5)\"")) << true << ""
            << "with the attribute transform";
        QTest::newRow("a font that is not installed")
            << Page(QStringLiteral("  <text x=\"1\" y=\"20\" font-family=\"Keine Schrift\" "
                                   "font-size=\"14\">Wort</text>"))
            << true << ""
            << "is not installed";
        QTest::newRow("a drawn sign without its font")
            << Page(QStringLiteral("  <g data-sign=\"*\">\n  <line x1=\"0\" y1=\"0\" x2=\"9\" "
                                   "y2=\"9\" stroke=\"#000000\"/>\n  </g>"))
            << true << ""
            << "needs the font-family and fill";
        // The dot fits between two figures whose middles are 10 apart, the wider sign does not.
        // The German picture itself is in order.
        QTest::newRow("a sign with no room beside it")
            << Page(QStringLiteral(
                   "  <text x=\"10\" y=\"20\" font-family=\"Liberation Sans\" font-size=\"15\" "
                   "text-anchor=\"middle\">8</text>\n"
                   "  <text x=\"15\" y=\"20\" font-family=\"Liberation Sans\" font-size=\"15\" "
                   "text-anchor=\"middle\">·</text>\n"
                   "  <text x=\"20\" y=\"20\" font-family=\"Liberation Sans\" font-size=\"15\" "
                   "text-anchor=\"middle\">8</text>"))
            << false << "×"
            << "no room for";
        QTest::newRow("not an SVG") << QStringLiteral("<svg><g>") << true << ""
                                    << "";
    }
    void theToolRefusesWhatItCannotHandle() {
        QFETCH(QString, svg);
        QFETCH(bool, germanToo);
        QFETCH(QString, translated);
        QFETCH(QString, said);
        // Exit code 1 together with the tool's own name in front tells a deliberate refusal from a
        // crash, which leaves -1 in the Run.
        const auto refused = [&said](const Run& run) {
            return run.exitCode == 1 && run.said.startsWith(QLatin1String("svg_translate: ")) &&
                   run.said.contains(said);
        };
        const Run german = Translate(svg, {});
        if (germanToo) {
            QVERIFY2(refused(german), qPrintable(german.said));
        } else {
            // The picture must pass by itself, or the refusal below could not be put down to the
            // translation.
            QCOMPARE(german.exitCode, 0);
        }
        if (!translated.isEmpty()) {
            // Both sources are offered in every row; an entry whose source does not stand in the
            // picture has no effect, so the rows need not say which one they use.
            const Run run = Translate(
                svg, {{QStringLiteral("Bildtexte"), QStringLiteral("Deutsch."), translated},
                      {QStringLiteral("Bildtexte"), QStringLiteral("·"), translated}});
            QVERIFY2(refused(run), qPrintable(run.said));
        }
    }
};

QUORIMO_TEST(BildtexteTest);

} // namespace

#include "bildtexte_test.moc"
