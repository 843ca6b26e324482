#include "Hsl.h"

#include "WholeNumbers.h"

#include <algorithm>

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
    hsl.lightness = static_cast<int>(roundedQuotient(100 * sum, 510));
    if (spread == 0)
        return hsl; // a grey: no saturation, and the hue is 0 by convention
    // Saturation: the spread over what the lightness leaves room for.
    hsl.saturation = static_cast<int>(roundedQuotient(100 * spread, std::min(sum, 510 - sum)));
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

} // namespace color
