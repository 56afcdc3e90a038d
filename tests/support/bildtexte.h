// The words of a picture with words (platform/CMakeLists.txt), as the tests
// read them: its texts, each with the paragraph it is a line of.
#pragma once

#include <QFile>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace testsupport {

// The words of a picture as shown in `language` ("de" German): a rule page is
// compiled in as written; a button's words become outlines, so they are read
// from the step before, which the build keeps beside the outlines.
inline QString WordsFile(int number, const QString& language) {
    const QString folder = language == u"de" ? QString() : language + u'/';
    const QString beforeOutlines =
        QStringLiteral(QUORIMO_GENERATED_DIR "/pictures/source/%1%2.svg").arg(folder).arg(number);
    return QFile::exists(beforeOutlines)
               ? beforeOutlines
               : QStringLiteral(":/pictures/%1%2.svg").arg(folder).arg(number);
}

struct Text {
    QString words;
    QString paragraph; // the id of the paragraph it is a line of, if any
    QXmlStreamAttributes attributes;
};

struct Words {
    QXmlStreamAttributes page; // the <svg>'s
    std::vector<Text> texts;
    std::map<QString, qreal> paragraphWidths; // by id, as the German picture marks them
    QStringList drawnSigns;                   // the exercises' signs drawn, not written

    QSizeF Size() const {
        const QStringList view = page.value(QLatin1String("viewBox")).toString().split(u' ');
        return {view.value(2).toDouble(), view.value(3).toDouble()};
    }
    QString Paragraph(const QString& id) const {
        QStringList lines;
        for (const Text& t : texts) {
            if (t.paragraph == id) {
                lines << t.words;
            }
        }
        return lines.join(u' ');
    }
};

inline Words ReadWords(const QString& path) {
    Words words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return words;
    }
    QXmlStreamReader reader(&file);
    QString paragraph;
    while (!reader.atEnd()) {
        reader.readNext();
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.isStartElement() && reader.name() == u"svg") {
            words.page = a;
        } else if (reader.isStartElement() && reader.name() == u"g") {
            paragraph = a.value(QLatin1String("id")).toString();
            if (a.hasAttribute(QLatin1String("data-width"))) {
                words.paragraphWidths[paragraph] = a.value(QLatin1String("data-width")).toDouble();
            }
            if (a.hasAttribute(QLatin1String("data-sign"))) {
                words.drawnSigns << a.value(QLatin1String("data-sign")).toString();
            }
        } else if (reader.isEndElement() && reader.name() == u"g") {
            paragraph.clear();
        } else if (reader.isStartElement() && reader.name() == u"text") {
            words.texts.push_back({reader.readElementText().simplified(), paragraph, a});
        }
    }
    return words;
}

} // namespace testsupport
