/*
 * Fills the swatch cells through the caller's painter, whose translation and clip decide where
 * they land.
 */
#include "SwatchCells.h"

#include "SwatchGridLayout.h"
#include "platform/ColorConvert.h"

#include <QPainter>

namespace pickers {

void paintSwatchCells(QPainter& painter) {
    using namespace swatches;
    for (int number = 1; number <= kCount; ++number) {
        const std::size_t row = static_cast<std::size_t>(rowOf(number));
        // Cell 9 is in column 1, row 1: 12 × 13 pixels at (12, 11).
        const QRect cell(columnOf(number) * kColumnWidth, kRowTop[row], kColumnWidth,
                         kRowHeight[row]);
        painter.fillRect(cell, platform::toQColor(colorOf(number)));
    }
}

} // namespace pickers
