#pragma once

#include <QImage>

namespace pickers {

inline constexpr int kPaletteWidth = 240;
inline constexpr int kPaletteHeight = 82;

// The spectrum palette bitmap, 240 × 82 pixels in QImage::Format_RGB32. The hues run from left
// to right through red, orange, yellow, yellow-green, green, cyan, blue, violet, magenta and
// back to red; down each column the colour runs from white (rows 0 and 1) through tints to the
// full colour (rows 37 to 39, most vivid at row 38) and through shades to black (rows 79 to
// 81). Every call computes the same picture.
QImage makePaletteImage();

} // namespace pickers
