#include "platform/pictures.h"

#include "translation/translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QThread>

#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A picture with words in it has a version for each language that has one
// (":/pictures/en/143.svg"); any other shows the program's own.
QString PicturePath(int number) {
    const QString language = translation::CurrentLanguage();
    if (language != QString::fromUtf16(translation::sourceLanguage)) {
        const QString translated = QStringLiteral(":/pictures/%1/%2.svg").arg(language).arg(number);
        if (QFile::exists(translated)) {
            return translated;
        }
    }
    return QStringLiteral(":/pictures/%1.svg").arg(number);
}

// By path: the language may change between two readings (the tests change it).
using Renderers = std::map<QString, std::unique_ptr<QSvgRenderer>>;

// nullptr when there is no such picture
std::unique_ptr<QSvgRenderer> Read(const QString& path) {
    std::unique_ptr<QSvgRenderer> renderer;
    if (QFile::exists(path)) {
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid()) {
            renderer.reset();
        }
    }
    return renderer;
}

// Pictures being read on another core (ReadPicturesAhead).
std::future<Renderers>& ReadingAhead() {
    static std::future<Renderers> ahead;
    return ahead;
}

// Each picture is parsed once, when it is first needed (or read ahead);
// nullptr when there is no such picture.
QSvgRenderer* Renderer(int number) {
    static Renderers renderers;
    if (std::future<Renderers>& ahead = ReadingAhead(); ahead.valid()) {
        renderers.merge(ahead.get()); // waits for the reading, if it is not done
    }
    const QString path = PicturePath(number);
    auto found = renderers.find(path);
    if (found == renderers.end()) {
        found = renderers.emplace(path, Read(path)).first;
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

// Renders from the picture's one parsed copy, each size once, when it is first
// asked for. Qt's own SVG engine would load a plugin and parse every picture
// again before the first window shows.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(int number, QList<QSize> offered = {})
        : number_(number), offered_(std::move(offered)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize pixels = rect.size();
        if (painter->device()) {
            pixels *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSvgRenderer* renderer = Renderer(number_);
        return renderer ? renderer->defaultSize().scaled(size, Qt::KeepAspectRatio) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize pixels = actualSize(size, mode, state);
        if (pixels.isEmpty()) {
            return {};
        }
        QPixmap& kept = rendered_[{pixels.width(), pixels.height(), mode}];
        if (kept.isNull() && mode == QIcon::Normal) {
            kept = Render(*Renderer(number_), pixels);
        } else if (kept.isNull()) {
            // a disabled or focused button shows its picture as the style does
            const QPixmap normal = pixmap(size, QIcon::Normal, state);
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            kept = QApplication::style()->generatedIconPixmap(mode, normal, &option);
            if (kept.isNull()) {
                kept = normal;
            }
        }
        return kept;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return offered_; }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuorimoPicture"); }
    bool isNull() override { return Renderer(number_) == nullptr; }

private:
    int number_;
    QList<QSize> offered_; // empty: any size, none preferred
    std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> rendered_;
};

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

void ReadPicturesAhead(const DialogTemplate& dialog) {
    std::vector<QString> paths;
    for (const ControlTemplate& c : dialog.controls) {
        if (c.kind == ControlKind::Picture && c.picture != 0) {
            paths.push_back(PicturePath(c.picture));
        }
    }
    std::future<Renderers>& ahead = ReadingAhead();
    if (paths.empty() || ahead.valid() || !QCoreApplication::instance()) {
        return; // one batch at a time
    }
    QThread* gui = QCoreApplication::instance()->thread();
    try {
        ahead = std::async(std::launch::async, [paths, gui] {
            Renderers read;
            for (const QString& path : paths) {
                std::unique_ptr<QSvgRenderer> renderer = Read(path);
                if (renderer) {
                    renderer->moveToThread(gui); // drawn there
                }
                read.emplace(path, std::move(renderer));
            }
            return read;
        });
    } catch (const std::system_error&) {
        // no thread to be had: each picture is read when it is needed
    }
}

QIcon PictureIcon(int number) {
    return Renderer(number) ? QIcon(new PictureIconEngine(number)) : QIcon();
}

QIcon ProgramIcon() {
    // The sizes window lists and task bars show; each goes to the window system
    // with every window. Desktops take larger ones from the installed icon theme.
    if (!Renderer(programIcon)) {
        return {};
    }
    return QIcon(
        new PictureIconEngine(programIcon, {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

namespace {

// Screen readers take a picture control for what it is: a graphic.
QAccessibleInterface* PictureAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::PictureView") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

PictureView::PictureView(int number, QWidget* parent, QSize size)
    : QWidget(parent), number_(number), size_(size) {
    static const bool factoryInstalled = (QAccessible::installFactory(PictureAccessibility), true);
    (void)factoryInstalled;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size_.isEmpty() ? PictureSize(number) : size_);
}

void PictureView::SetNumber(int number) {
    if (number != number_) {
        number_ = number;
        painted_ = false;
        rendered_ = {};
        resize(size_.isEmpty() ? PictureSize(number) : size_);
        update();
    }
}

void PictureView::paintEvent(QPaintEvent*) {
    QSvgRenderer* renderer = Renderer(number_);
    if (!renderer) {
        return;
    }
    QPainter painter(this);
    if (!painted_) {
        // Most pictures are painted once: straight into the window, no copy kept.
        painted_ = true;
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter,
                         QRectF(QPointF(), size_.isEmpty() ? renderer->defaultSize() : size_));
        return;
    }
    // Painted again (scrolled, uncovered): a copy makes every further time cheap,
    // rendered again when the window moves to a screen with another ratio.
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) {
        rendered_ = PicturePixmap(number_, ratio, size_);
    }
    painter.drawPixmap(0, 0, rendered_);
}

} // namespace platform
