#pragma once

#include <QtGlobal>

#include <span>

namespace assets {

// One size of the window icon: size × size pixels, row by row, each 0xAARRGGBB with its colour
// premultiplied by its alpha, as QImage::Format_ARGB32_Premultiplied holds them and as a pixmap
// keeps them: a pixmap made from them shares them rather than converting a copy.
struct IconPixels {
    int size;
    const quint32* argb;
};

// The window icon's pixels for every size of kWindowIconSizes, smallest first, decoded from the
// PNGs when the program is built: a start decodes no image for the icon.
extern const std::span<const IconPixels> kWindowIconPixels;

} // namespace assets
