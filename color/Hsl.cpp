#include "Hsl.h"

#include "WholeNumbers.h"

#include <algorithm>
#include <cmath>

namespace color {

WholeHsl wholeHslOf(ColorValue value) {
    const int red = redOf(value);
    const int green = greenOf(value);
    const int blue = blueOf(value);
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    const int spread = largest - smallest;
    const int sum = largest + smallest;

    WholeHsl hsl;
    // Lightness: the mean of the largest and smallest level, sum / 510 of the whole.
    hsl.lightness = static_cast<int>(roundedQuotient(std::int64_t{100} * sum, 510));
    if (spread == 0)
        return hsl; // a grey: no saturation, and the hue is 0 by convention
    // Saturation: the spread over what the lightness leaves room for.
    hsl.saturation =
        static_cast<int>(roundedQuotient(std::int64_t{100} * spread, std::min(sum, 510 - sum)));
    // Hue: 60 degrees per unit of the two other levels' difference over the spread, from the
    // largest level's own sixth of the circle.
    int degreesTimesSpread = 0;
    if (largest == red)
        degreesTimesSpread = 60 * (green - blue);
    else if (largest == green)
        degreesTimesSpread = 60 * (blue - red) + 120 * spread;
    else
        degreesTimesSpread = 60 * (red - green) + 240 * spread;
    if (degreesTimesSpread < 0)
        degreesTimesSpread += 360 * spread;
    hsl.hue = static_cast<int>(roundedQuotient(degreesTimesSpread, spread)) % 360;
    return hsl;
}

// Component n of 0, 8 and 4 (red, green, blue) is L - S * min(L, 1 - L) * c, where
// k = (n + hue / 30) mod 12 and c = max(-1, min(k - 3, 9 - k, 1)).
matrices::Triple srgbFromHsl(double hue, double saturation, double lightness) {
    const double s = saturation / 100;
    const double l = lightness / 100;
    const double chroma = s * std::min(l, 1 - l);
    auto component = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        return l - chroma * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {component(0), component(8), component(4)};
}

matrices::Triple srgbFromHwb(double hue, double whiteness, double blackness) {
    const double w = whiteness / 100;
    const double b = blackness / 100;
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    matrices::Triple srgb = srgbFromHsl(hue, 100, 50);
    for (double& component : srgb)
        component = component * (1 - w - b) + w;
    return srgb;
}

} // namespace color
