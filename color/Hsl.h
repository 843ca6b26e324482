#pragma once

#include "ColorValue.h"

#include <cstdint>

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

// Hue, saturation and lightness in thousandths: of a degree, 0..359999, and of a percent,
// 0..100000.
struct MilliHsl {
    std::int64_t hue = 0;
    std::int64_t saturation = 0;
    std::int64_t lightness = 0;
};

// The sRGB colour nearest the one that the HSL names: each level the exact value rounded, a half
// up.
ColorValue colorFromHsl(MilliHsl hsl);

} // namespace color
