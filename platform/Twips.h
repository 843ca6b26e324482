#pragma once

#include <QRect>

// The layouts hold geometry in twips; the program converts by a fixed 15 twips to the logical
// pixel and leaves the rest to Qt's high-DPI scaling.
namespace twips {

inline constexpr int kPerPixel = 15;

// The nearest whole pixel. Every place in the layouts but one is a whole number of pixels; the
// exception, the about box's photograph at 2270 twips, is 151.33 pixels and comes out 151.
constexpr int toPixels(int twips) {
    const int half = kPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / kPerPixel;
}

// Left, top, width and height of a control inside its container, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect toPixels(Place place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width),
            toPixels(place.height)};
}

static_assert(toPixels(2270) == 151 && toPixels(-30) == -2 && toPixels(6150) == 410);

} // namespace twips
