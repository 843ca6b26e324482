#pragma once

#include <QBitmap>
#include <QCursor>
#include <QPoint>

namespace pickers {

inline constexpr int kPaletteCursorSize = 32;
inline constexpr QPoint kPaletteCursorHotSpot{15, 15};

// The cursor shown over the spectrum palette: four white arrowheads with a black outline, one
// in each diagonal quadrant, each pointing at the hot spot; the hot-spot pixel itself inverts
// the screen under it, and everything else is transparent.
QCursor makePaletteCursor();

// Its two 32 × 32 planes, in Qt's cursor convention: bitmap 1 and mask 1 is black, bitmap 0 and
// mask 1 white, bitmap 0 and mask 0 transparent, bitmap 1 and mask 0 inverts the screen (on
// X11 and Windows; other systems may show such a pixel otherwise). A set bit is Qt::color1.
QBitmap paletteCursorBitmap();
QBitmap paletteCursorMask();

} // namespace pickers
