#pragma once

#include <QImage>

namespace pickers {

// The swatch grid's picture: uniform cells with no border, gap or text between them.
QImage makeSwatchBitmap();

} // namespace pickers
