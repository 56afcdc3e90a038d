// What a picture looks like the first time it is painted, the time a pupil sees
// it. grab() and render() paint a widget again, and a picture painted again is
// drawn from a copy the layer keeps: compared with that copy, a fault in the
// first paint would never show. These read the window's own image instead,
// which nothing repaints, and compare it with the SVG rendered anew.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

#include <map>

namespace testsupport {

// Counts the paint events of every widget, from its construction on.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int Of(const QWidget* widget) const {
        const auto found = counts_.find(widget);
        return found == counts_.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[watched];
        }
        return false;
    }

private:
    std::map<const QObject*, int> counts_;
};

// The part of the widget that its window shows (a scroll area or the window's
// edge may cut it), in the widget's coordinates.
inline QRect ShownPart(const QWidget& widget) {
    return widget.visibleRegion().boundingRect();
}

// What the window holds at the widget's shown part, as last handed to the
// window system; nothing is painted to read it.
inline QImage OnScreen(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QRect shown = ShownPart(widget).translated(widget.mapTo(window, QPoint()));
    return window->screen()
        ->grabWindow(window->winId(), shown.x(), shown.y(), shown.width(), shown.height())
        .toImage();
}

// Picture `number` as it must look on the widget's shown part: the window
// painted without the widget, and the picture's SVG, read anew, rendered over
// it at the widget's place and size (at the same place, so that antialiased
// edges fall on the same pixels).
inline QImage AsDrawn(int number, QWidget& widget, QImage::Format format) {
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint());
    const QRect shown = ShownPart(widget);
    const bool visible = widget.isVisible();
    widget.hide();
    QImage expected = window->grab().toImage().convertToFormat(format);
    widget.setVisible(visible);
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(number));
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(at);
    painter.setClipRect(shown);
    svg.render(&painter, QRectF(QPointF(), QSizeF(widget.size())));
    painter.end();
    return expected.copy(shown.translated(at));
}

} // namespace testsupport
