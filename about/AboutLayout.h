#pragma once

#include "platform/Twips.h"

// Places of the about box's controls: left and top inside the container, width and height, all
// in twips.
namespace about::layout {

using twips::Place;

// The client area.
inline constexpr Place kWindow{0, 0, 6210, 3705};

inline constexpr Place kPicture2{135, 135, 1860, 2270};
inline constexpr Place kLabel2{2115, 135, 3930, 2400};
inline constexpr Place kFrame1{135, 2475, 5895, 1080};
inline constexpr Place kLabel1{135, 300, 5565, 885}; // in Frame1

// The two links, Label9 and Label10, have no place here: each lies on a line of Label1, after
// the word whose sentence it finishes, as wide as its caption and as high as that line.

// The photograph's box is 2270 twips high, 151.33 pixels: the 147-pixel photograph inside the
// box's two-pixel border above and below, 151 pixels. Only that box goes through this converter;
// every other place is a whole number of pixels and goes through the exact one, which rejects a
// slip at compile time.
consteval int toNearestPixels(int twips) {
    return (twips + twips::kPerPixel / 2) / twips::kPerPixel;
}

consteval QRect toNearestPixels(Place place) {
    return {toNearestPixels(place.left), toNearestPixels(place.top), toNearestPixels(place.width),
            toNearestPixels(place.height)};
}

} // namespace about::layout
