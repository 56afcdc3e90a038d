#include "platform/pictures.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>

namespace platform {

namespace {

QString PicturePath(int number) { return QStringLiteral(":/pictures/%1.svg").arg(number); }

QPixmap Render(QSvgRenderer& renderer, QSize pixels) {
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QSize PictureSize(int number) {
    if (!QFile::exists(PicturePath(number))) {
        return {};
    }
    return QSvgRenderer(PicturePath(number)).defaultSize();
}

QPixmap PicturePixmap(int number, qreal devicePixelRatio) {
    if (!QFile::exists(PicturePath(number))) {
        return {};
    }
    QSvgRenderer renderer(PicturePath(number));
    if (!renderer.isValid()) {
        return {};
    }
    const QSize size = renderer.defaultSize();
    QPixmap pixmap = Render(renderer, QSize(std::lround(size.width() * devicePixelRatio),
                                            std::lround(size.height() * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    if (!QFile::exists(PicturePath(programIcon))) {
        return icon;
    }
    QSvgRenderer renderer(PicturePath(programIcon));
    for (const int edge : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(Render(renderer, QSize(edge, edge)));
    }
    return icon;
}

} // namespace platform
