#include "Hsl.h"

#include "WholeNumbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace color {

namespace {

constexpr std::int64_t kMilliDegreesPerTwelfth = 30'000; // the hue's unit of CSS's formula
constexpr std::int64_t kMilliDegreesPerTurn = 360'000;
constexpr std::int64_t kMilliPercentsInAll = 100'000;

} // namespace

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

// CSS Color 4: level n of 0, 8 and 4 (red, green, blue) is L - S * min(L, 1 - L) * c, where
// k = (n + hue / 30) mod 12 and c = max(-1, min(k - 3, 9 - k, 1)). In thousandths throughout the
// level comes to numerator / (3 * 10^14), which 64 bits hold exactly.
ColorValue colorFromHsl(MilliHsl hsl) {
    const std::int64_t lightness = hsl.lightness;
    const std::int64_t room = std::min(lightness, kMilliPercentsInAll - lightness);
    constexpr std::int64_t kDenominator =
        kMilliPercentsInAll * kMilliPercentsInAll * kMilliDegreesPerTwelfth;
    std::array<ColorLevel, 3> levels{};
    constexpr std::array<std::int64_t, 3> kTwelfths = {0, 8, 4};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::int64_t k =
            (kTwelfths[i] * kMilliDegreesPerTwelfth + hsl.hue) % kMilliDegreesPerTurn;
        const std::int64_t c =
            std::max(-kMilliDegreesPerTwelfth,
                     std::min({k - 3 * kMilliDegreesPerTwelfth, 9 * kMilliDegreesPerTwelfth - k,
                               kMilliDegreesPerTwelfth}));
        const std::int64_t numerator =
            lightness * kMilliPercentsInAll * kMilliDegreesPerTwelfth - hsl.saturation * room * c;
        levels[i] = static_cast<ColorLevel>(roundedQuotient(255 * numerator, kDenominator));
    }
    return compose(levels[0], levels[1], levels[2]);
}

} // namespace color
