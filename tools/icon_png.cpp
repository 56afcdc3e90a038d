// Renders the program icon's SVG to the PNG sizes of the hicolor icon theme at
// build time, so that the sources hold the drawing only and no rendered copies.
//
//   icon_png INPUT.svg OUTDIR NAME EDGE...     writes OUTDIR/EDGExEDGE/apps/NAME.png
#include "tools/offscreen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: icon_png INPUT.svg OUTDIR NAME EDGE...\n", stderr);
        return EXIT_FAILURE;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString outdir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    std::vector<int> edges;
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int edge = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || edge <= 0 || edge > 1024) {
            std::fprintf(stderr, "icon_png: not an icon size: %s\n", argv[i]);
            return EXIT_FAILURE;
        }
        edges.push_back(edge);
    }

    // The picture is drawn by the toolkit, and that needs an application.
    const auto runtime = PrepareOffscreen();
    QGuiApplication application(argc, argv);

    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon_png: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    for (const int edge : edges) {
        QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(edge);
        const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
