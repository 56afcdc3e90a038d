// The picture of a task (exercises/bild.h) drawn with QPainter: strips,
// the area model, counters and the number line, each fill with a pattern as
// well as a colour. Drawn at the painter's scale, never from a bitmap, so it
// is crisp at any zoom. The layout is the description's own, in pixels at
// 100 %; the painter only draws it.
#pragma once

#include "exercises/bild.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace platform {

// The colours of the fills, for tests that read a painted picture. Part lines
// are `partLine`, wholes and outlines black.
QColor DrawingFill(quorimo::bild::Farbe farbe);
QColor DrawingPattern(quorimo::bild::Farbe farbe);
inline constexpr QColor partLine{64, 64, 64};
inline constexpr QColor equalLine{192, 0, 0};

// A label under one of a division's arcs: the arc's middle and the label's
// width, in the picture's pixels; the rest's, or a count's.
struct BogenBeschriftung {
    int mitte = 0;
    int breite = 0;
    bool rest = false;
};

// The labels under the arcs of element `e` of `bild`, in order: the counts,
// then the rest. None where `e` holds no arcs.
std::vector<BogenBeschriftung> BogenBeschriftungen(const quorimo::bild::Bild& bild,
                                                   const quorimo::bild::Element& e);

// The labels' left edges, or nothing for a label left out. The last count and
// the rest are always shown, within the picture, the last count under its arc
// where the picture has room; the other counts every first, second, fifth,
// tenth ... arc, where they do not run into a neighbour.
std::vector<std::optional<int>>
BogenBeschriftungenLegen(const std::vector<BogenBeschriftung>& beschriftungen, int bildBreite);

// Paints the picture with its top-left corner at the painter's origin, on white.
void PaintDrawing(QPainter& painter, const quorimo::bild::Bild& bild);

// A control that shows a picture at its own size, or smaller where the control
// is smaller.
class DrawingView final : public QWidget {
    Q_OBJECT

public:
    explicit DrawingView(QWidget* parent);

    void SetPicture(quorimo::bild::Bild bild);
    const quorimo::bild::Bild& Picture() const { return bild_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quorimo::bild::Bild bild_;
};

// Shows `bild` in a drawing control (ControlKind::Drawing); does nothing to
// any other control.
void ShowDrawing(QWidget* control, quorimo::bild::Bild bild);

} // namespace platform
