// The pictures' text is compiled in as the outlines of its letters, so that
// drawing a picture loads no font. Drawn, each must look like the text it was
// drawn with: a letter out of place, lost or filled wrongly shows here.
#include "../support/qt_test_main.h"
#include "platform/pictures.h"
#include "translation/translation.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

namespace {

using namespace platform;

QImage Drawn(QSvgRenderer& renderer, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

// Pixels that differ by more than edge smoothing can explain.
qsizetype DifferentPixels(const QImage& a, const QImage& b) {
    qsizetype different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (std::abs(qRed(p) - qRed(q)) > 100 || std::abs(qGreen(p) - qGreen(q)) > 100 ||
                std::abs(qBlue(p) - qBlue(q)) > 100 || std::abs(qAlpha(p) - qAlpha(q)) > 100) {
                ++different;
            }
        }
    }
    return different;
}

class UmrissTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testsupport::UseTestLanguage(); }

    void outlinesLookLikeTheirText_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        const QString pictures = QStringLiteral(QUORIMO_SOURCE_DIR "/resources/pictures/");
        for (const int number : {128, 134, 135, 136, 137, 138, 139, 148, 149, 150}) {
            QTest::addRow("%d", number)
                << number << "de" << pictures + QString::number(number) + ".svg";
        }
        // with the version filled in
        QTest::newRow("154") << 154 << "de"
                             << QStringLiteral(QUORIMO_GENERATED_DIR "/pictures/source/154.svg");
        // the buttons with words in each language, as the build wrote them
        for (const QString& language : translation::AvailableLanguages()) {
            for (const int number : {138, 139}) {
                QTest::addRow("%s %d", qPrintable(language), number)
                    << number << language
                    << QStringLiteral(QUORIMO_GENERATED_DIR "/pictures/source/%1/%2.svg")
                           .arg(language)
                           .arg(number);
            }
        }
    }
    void outlinesLookLikeTheirText() {
        QFETCH(int, number);
        QFETCH(QString, language);
        QFETCH(QString, source);
        QVERIFY(translation::UseLanguage(language));
        const QString folder = language == u"de" ? QString() : language + u'/';
        QFile compiled(QStringLiteral(":/pictures/%1%2.svg").arg(folder).arg(number));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        QVERIFY(!compiled.readAll().contains("<text"));

        QSvgRenderer withText(source);
        QVERIFY(withText.isValid());
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage expected = Drawn(withText, withText.defaultSize() * ratio);
            const QImage actual = PicturePixmap(number, ratio)
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(actual.size(), expected.size());
            const qsizetype different = DifferentPixels(actual, expected);
            QVERIFY2(
                different * 500 < qsizetype(actual.width()) * actual.height(),
                qPrintable(QStringLiteral("%1 pixels differ at %2x").arg(different).arg(ratio)));
        }
    }

    // The rules' pages are read: their text stays text, drawn as the system draws text.
    void rulePagesKeepTheirText() {
        for (const int number : {143, 144, 145, 146, 147}) {
            QFile page(QStringLiteral(":/pictures/%1.svg").arg(number));
            QVERIFY(page.open(QIODevice::ReadOnly));
            QVERIFY2(page.readAll().contains("<text"), qPrintable(QString::number(number)));
        }
    }
};

QUORIMO_TEST(UmrissTest);

} // namespace

#include "pictures_test.moc"
