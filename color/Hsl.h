#pragma once

#include "ColorSpaceMatrices.h"
#include "ColorValue.h"

// A colour's hue, saturation and lightness as CSS Color 4 defines them for sRGB, and its hue,
// whiteness and blackness, the other form of sRGB by hue.
namespace color {

// As CSS hsl() writes them: the hue in whole degrees, 0..359; saturation and lightness in whole
// percents, 0..100.
struct WholeHsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    friend bool operator==(const WholeHsl&, const WholeHsl&) = default;
};

// Worked in whole numbers, so that every result is exact and a half always rounds up.
WholeHsl wholeHslOf(ColorValue value);

// The gamma-encoded sRGB components of an HSL colour, by CSS Color 4's sample code: the hue in
// degrees from 0 up to 360, saturation and lightness from 0 to 100 (percents). A saturation or
// lightness beyond that range gives components beyond 0 to 1.
matrices::Triple srgbFromHsl(double hue, double saturation, double lightness);

// The same of an HWB colour: whiteness and blackness from 0 to 100. Where the two add up to 100
// or more, the colour is the grey of whiteness / (whiteness + blackness).
matrices::Triple srgbFromHwb(double hue, double whiteness, double blackness);

} // namespace color
