/*
 * Turns swatch numbers into cells and fills them, so painting, the focus mark and screen readers
 * share one geometry.
 */
#include "SwatchCells.h"

#include "SwatchGridLayout.h"
#include "platform/ColorConvert.h"

#include <QPainter>

namespace pickers {

QRect swatchCell(int number) {
    using namespace swatches;
    // Rows have tops and heights of their own, looked up by row; columns share one width.
    const std::size_t row = static_cast<std::size_t>(rowOf(number));
    return QRect(columnOf(number) * kColumnWidth, kRowTop[row], kColumnWidth, kRowHeight[row]);
}

void paintSwatchCells(QPainter& painter) {
    for (int number = 1; number <= swatches::kCount; ++number)
        painter.fillRect(swatchCell(number), platform::toQColor(swatches::colorOf(number)));
}

} // namespace pickers
