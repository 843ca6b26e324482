/*
 * Renders the swatch grid into an image, one filled rectangle per cell, with place and colour both
 * worked out from the cell's number.
 */
#include "SwatchBitmap.h"

#include "SwatchGridLayout.h"
#include "platform/ColorConvert.h"

#include <QPainter>

namespace pickers {

QImage makeSwatchBitmap() {
    using namespace swatches;
    // The image starts uninitialised, but the cells tile all 240 × 82 pixels, so nothing need be
    // cleared first.
    QImage bitmap(kBitmapWidth, kBitmapHeight, QImage::Format_RGB32);
    QPainter painter(&bitmap);
    for (int number = 1; number <= kCount; ++number) {
        const std::size_t row = static_cast<std::size_t>(rowOf(number));
        const QRect cell(columnOf(number) * kColumnWidth, kRowTop[row], kColumnWidth,
                         kRowHeight[row]);
        painter.fillRect(cell, platform::toQColor(colorOf(number)));
    }
    return bitmap;
}

} // namespace pickers
