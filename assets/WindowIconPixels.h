#pragma once

#include <QtGlobal>

#include <span>

namespace assets {

// One size of the window icon: size × size pixels, row by row, each 0xAARRGGBB with its alpha
// not premultiplied, as QImage::Format_ARGB32 holds them.
struct IconPixels {
    int size;
    const quint32* argb;
};

// The window icon's pixels for every size of kWindowIconSizes, smallest first, decoded from the
// PNGs when the program is built: a start decodes no image for the icon.
extern const std::span<const IconPixels> kWindowIconPixels;

} // namespace assets
