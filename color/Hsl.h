#pragma once

#include "ColorValue.h"

// A colour's hue, saturation and lightness as CSS Color 4 defines them for sRGB, worked in whole
// numbers so that every result is exact and a half always rounds up.
namespace color {

// As CSS hsl() writes them: the hue in whole degrees, 0..359; saturation and lightness in whole
// percents, 0..100.
struct WholeHsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    friend bool operator==(const WholeHsl&, const WholeHsl&) = default;
};

WholeHsl wholeHslOf(ColorValue value);

} // namespace color
