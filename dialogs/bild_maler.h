// The picture of a task (illustration/bild.h) painted with QPainter: strips,
// the area model, counters and the number line, each fill with a pattern as
// well as a colour. Painted at the painter's scale, never from a bitmap, so it
// is crisp at any zoom. The layout is the description's own, in pixels at
// 100 %; the painter only paints it, in the picture window's painted control.
#pragma once

#include "illustration/bild.h"
#include "illustration/geteilt.h"
#include "platform/painted.h"

#include <QColor>

class QPainter;

namespace quorimo {

// The colours of the fills, for tests that read a painted picture. Part lines
// are `teilstrichFarbe`, wholes and outlines black.
QColor Fuellfarbe(bild::Farbe farbe);
QColor Musterfarbe(bild::Farbe farbe);
inline constexpr QColor teilstrichFarbe{64, 64, 64};
inline constexpr QColor gleichlinienFarbe{192, 0, 0};

// How wide a line of a picture is in the painter's fonts.
const bild::Textbreiten& Schriftbreiten();

// Paints the picture with its top-left corner at the painter's origin, on white.
void BildMalen(QPainter& painter, const bild::Bild& bild);

// The picture as what a painted control shows.
class BildMaler final : public platform::Painting {
public:
    explicit BildMaler(bild::Bild bild) : bild_(std::move(bild)) {}

    const bild::Bild& Bild() const { return bild_; }
    QSize Size() const override;
    void Paint(QPainter& painter) const override;

private:
    bild::Bild bild_;
};

} // namespace quorimo
