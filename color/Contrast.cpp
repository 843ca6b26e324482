/*
 * Computes the contrast ratio of two colours and cuts it to whole hundredths, which contrastText
 * then writes with integer arithmetic, so the text cannot round the ratio up again.
 */
#include "Contrast.h"

#include "ColorDifference.h"
#include "ColorText.h"

#include <algorithm>
#include <cmath>

namespace color {

namespace {
// WCAG's allowance for the flare of a screen, added to both luminances.
constexpr double kFlare = 0.05;
} // namespace

double contrastRatio(ColorValue first, ColorValue second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + kFlare) / (std::min(one, other) + kFlare);
}

Contrast contrastOf(ColorValue first, ColorValue second) {
    return {static_cast<int>(std::floor(contrastRatio(first, second) * 100))};
}

std::string contrastText(Contrast contrast) {
    // A remainder below 10 needs its leading zero: 405 has to read 4.05, not 4.5.
    std::string hundredths = decimalText(contrast.hundredths % 100);
    if (hundredths.size() < 2)
        hundredths.insert(hundredths.begin(), '0');
    return decimalText(contrast.hundredths / 100) + "." + hundredths + " : 1";
}

} // namespace color
