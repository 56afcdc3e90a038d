// Numbered pictures, drawn as SVG and compiled into the program. They are
// rendered when they are painted, at the resolution of the screen they are on,
// so they stay crisp on every screen and cost nothing before they are seen.
// Buttons and the program icon render each size once, when it is asked for.
#pragma once

#include "platform/template.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace platform {

inline constexpr int programIcon = 128;

// The picture's own size in 96-DPI pixels; empty when there is no such picture.
QSize PictureSize(int number);

// Rendered for the given device pixel ratio, at the picture's own size or at
// `size`; a null pixmap when there is no such picture.
QPixmap PicturePixmap(int number, qreal devicePixelRatio, QSize size = {});

// Renders at whatever size, device pixel ratio and mode it is asked for
// (buttons); a null icon when there is no such picture.
QIcon PictureIcon(int number);

// The program icon, for windows and the desktop: offers the sizes that window
// managers pick from, and renders any other when asked.
QIcon ProgramIcon();

// The size at which dialogs show the program icon, as icon controls do.
inline constexpr QSize iconControlSize{32, 32};

// Reads the pictures of a dialog about to be built on another core, so that
// they are ready when it is; a picture asked for earlier waits for the
// reading. Call once the QApplication exists.
void ReadPicturesAhead(const DialogTemplate& dialog);

// A picture control: shows its picture at the picture's own size, or scaled
// to a fixed size (icon controls).
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(int number, QWidget* parent, QSize size = {});

    int Number() const { return number_; }
    void SetNumber(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    QSize size_; // empty: the picture's own
    bool painted_ = false;
    QPixmap rendered_; // once painted again, for the device pixel ratio it was rendered at
};

} // namespace platform
