#pragma once

#include <QPoint>
#include <QRect>

// The layouts hold geometry in twips; the program converts by a fixed 15 twips to the logical
// pixel and leaves the rest to Qt's high-DPI scaling.
namespace twips {

inline constexpr int kPerPixel = 15;

// Every place in the layouts is a whole number of pixels; a value that is not fails to compile
// where it is converted in a constant expression.
consteval int toPixels(int twips) {
    if (twips % kPerPixel != 0)
        throw "a layout value that is not a whole number of pixels";
    return twips / kPerPixel;
}

// Left, top, width and height of a control inside its container, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

consteval QRect toPixels(Place place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width),
            toPixels(place.height)};
}

} // namespace twips
