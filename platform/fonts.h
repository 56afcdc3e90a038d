// The dialogs' fonts. The template font stands for the system's dialog font;
// a font a dialog sets itself is given by its cell height in pixels (ascent +
// descent), the measure the dialogs were laid out in.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The template font, "MS Shell Dlg" 8 points.
QFont TemplateFont();

// Any face at the largest size whose cell height (ascent + descent) is at most
// `cellHeight` pixels.
QFont FontWithCellHeight(const QString& family, int cellHeight, int weight);

// What the dialogs set themselves: Arial, weight 670, at a cell height.
QFont DialogFont(int cellHeight);

} // namespace platform
