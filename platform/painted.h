// A control that a dialog paints itself, with QPainter, at the screen's scale:
// crisp at any zoom, where a numbered picture (pictures.h) is drawn from SVG.
// The layer knows only the painting's size and how to ask it to paint.
#pragma once

#include <QSize>
#include <QWidget>

#include <memory>

class QPainter;

namespace platform {

// What a painted control shows: its size at 100 % and its painting, with the
// top-left corner at the painter's origin.
class Painting {
public:
    virtual ~Painting() = default;
    virtual QSize Size() const = 0;
    virtual void Paint(QPainter& painter) const = 0;
};

// Shows a painting at its own size, or smaller in proportion where the control
// is smaller (a small screen), on white.
class PaintedView final : public QWidget {
    Q_OBJECT

public:
    explicit PaintedView(QWidget* parent);

    void SetPainting(std::shared_ptr<const Painting> painting);
    const Painting* GetPainting() const { return painting_.get(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const Painting> painting_;
};

// Shows `painting` in a painted control (ControlKind::Painted); does nothing to
// any other control.
void ShowPainting(QWidget* control, std::shared_ptr<const Painting> painting);

} // namespace platform
