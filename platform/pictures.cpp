#include "platform/pictures.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <memory>

namespace platform {

namespace {

QString PicturePath(int number) {
    return QStringLiteral(":/pictures/%1.svg").arg(number);
}

// Each picture is parsed once, when it is first needed; nullptr when there is
// no such picture.
QSvgRenderer* Renderer(int number) {
    static std::map<int, std::unique_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(number);
    if (found == renderers.end()) {
        std::unique_ptr<QSvgRenderer> renderer;
        if (QFile::exists(PicturePath(number))) {
            renderer = std::make_unique<QSvgRenderer>(PicturePath(number));
            if (!renderer->isValid()) {
                renderer.reset();
            }
        }
        found = renderers.emplace(number, std::move(renderer)).first;
    }
    return found->second.get();
}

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
    const QSvgRenderer* renderer = Renderer(number);
    return renderer ? renderer->defaultSize() : QSize();
}

QPixmap PicturePixmap(int number, qreal devicePixelRatio, QSize wanted) {
    QSvgRenderer* renderer = Renderer(number);
    if (!renderer) {
        return {};
    }
    const QSize size = wanted.isEmpty() ? renderer->defaultSize() : wanted;
    QPixmap pixmap = Render(*renderer, QSize(std::lround(size.width() * devicePixelRatio),
                                             std::lround(size.height() * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon PictureIcon(int number) {
    // Qt's SVG icon engine renders each size and device pixel ratio on demand.
    return Renderer(number) ? QIcon(PicturePath(number)) : QIcon();
}

QIcon ProgramIcon() {
    // Window managers pick from fixed sizes, so the usual ones are rendered.
    QIcon icon;
    QSvgRenderer* renderer = Renderer(programIcon);
    if (!renderer) {
        return icon;
    }
    for (const int edge : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(Render(*renderer, QSize(edge, edge)));
    }
    return icon;
}

PictureView::PictureView(int number, QWidget* parent, QSize size)
    : QWidget(parent), number_(number), size_(size) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size_.isEmpty() ? PictureSize(number) : size_);
}

void PictureView::SetNumber(int number) {
    if (number != number_) {
        number_ = number;
        rendered_ = {};
        resize(size_.isEmpty() ? PictureSize(number) : size_);
        update();
    }
}

void PictureView::paintEvent(QPaintEvent*) {
    // Rendered again when the window moves to a screen with another ratio.
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) {
        rendered_ = PicturePixmap(number_, ratio, size_);
    }
    QPainter(this).drawPixmap(0, 0, rendered_);
}

} // namespace platform
