/*
 * Keeps a shared painting in a widget and, at each paint event, has it draw itself over a white
 * ground.
 */
#include "platform/painted.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

PaintedView::PaintedView(QWidget* parent) : QWidget(parent) {
    // Qt then clears nothing beforehand, so paintEvent must fill the whole rectangle, even without
    // a painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedView::SetPainting(std::shared_ptr<const Painting> painting) {
    painting_ = std::move(painting);
    // The new painting's size may differ, so layouts must ask sizeHint again.
    updateGeometry();
    update();
}

QSize PaintedView::sizeHint() const {
    return painting_ ? painting_->Size() : QSize(0, 0);
}

void PaintedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!painting_) {
        return;
    }
    // Given less room than its own size (a small screen), the whole painting
    // is drawn smaller, every length in proportion.
    const QSize size = painting_->Size();
    if (size.width() > 0 && size.height() > 0) {
        // A 400 × 300 painting in a 200 × 240 control gets min(1, 0.5, 0.8) = 0.5; the 1 prevents
        // enlarging.
        const qreal scale =
            std::min({qreal(1), qreal(width()) / size.width(), qreal(height()) / size.height()});
        if (scale < 1) {
            painter.scale(scale, scale);
        }
    }
    painting_->Paint(painter);
}

void ShowPainting(QWidget* control, std::shared_ptr<const Painting> painting) {
    if (auto* view = qobject_cast<PaintedView*>(control)) {
        view->SetPainting(std::move(painting));
    }
}

} // namespace platform
