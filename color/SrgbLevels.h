#pragma once

#include "ColorSpaceMatrices.h"
#include "ColorValue.h"

#include <algorithm>

// Gamma-encoded sRGB components, 0 to 1, as the 8-bit levels of a colour.
namespace color {

inline constexpr double kLevelsPerUnit = 255;

// A level is the component times 255, rounded, a half up, as CSS rounds towards +infinity. A
// decimal text names its value exactly, but binary floating point misses it by about 1e-13 of a
// level either way, so a level that lies within 1e-9 below a half counts as the half. Components
// outside 0 to 1 are clipped, and one that is not a number at all is 0.
constexpr ColorLevel levelOf(double component) {
    constexpr double kHalfSlack = 1e-9;
    const double inRange = component > 0 ? std::min(component, 1.0) : 0.0;
    const double level = inRange * kLevelsPerUnit + 0.5 + kHalfSlack;
    return static_cast<ColorLevel>(std::min(level, kLevelsPerUnit));
}

constexpr ColorValue colorOfSrgb(const matrices::Triple& srgb) {
    return compose(levelOf(srgb[0]), levelOf(srgb[1]), levelOf(srgb[2]));
}

constexpr matrices::Triple srgbOfColor(ColorValue value) {
    return {redOf(value) / kLevelsPerUnit, greenOf(value) / kLevelsPerUnit,
            blueOf(value) / kLevelsPerUnit};
}

// Whether components lie so near sRGB's gamut that no level shows where they leave it: within
// half a level of 0 and of 1. Clipped, such a colour has the levels that rounding alone gives it.
constexpr bool withinLevelsOfSrgbGamut(const matrices::Triple& srgb) {
    constexpr double kHalfLevel = 0.5 / kLevelsPerUnit;
    return std::all_of(srgb.begin(), srgb.end(),
                       [](double c) { return c >= -kHalfLevel && c <= 1 + kHalfLevel; });
}

static_assert(levelOf(0.5) == 128 && levelOf(0) == 0 && levelOf(1) == 255 && levelOf(2) == 255 &&
              levelOf(-1) == 0);
static_assert(colorOfSrgb({146.5 / 255, 111.5 / 255, 215.5 / 255}) == compose(147, 112, 216));

} // namespace color
