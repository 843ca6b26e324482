#pragma once

#include "ColorValue.h"

#include <array>
#include <string>

// How well two colours read one on the other: WCAG 2.2's contrast ratio, and the level of its
// success criteria 1.4.3, 1.4.6 and 1.4.11 that a ratio reaches.
namespace color {

// (L1 + 0.05) / (L2 + 0.05), L1 being the relative luminance of the lighter of the two colours
// and L2 that of the darker: from 1 (the same luminance) to 21 (white and black). The order of
// the two does not matter.
double contrastRatio(ColorValue first, ColorValue second);

// A ratio as it is told and judged: cut to hundredths, never rounded up, since WCAG lets no
// ratio pass a threshold it falls short of (4.499 does not pass 4.5).
struct Contrast {
    int hundredths = 100; // 453 for 4.53 : 1
};

Contrast contrastOf(ColorValue first, ColorValue second);

// "4.53 : 1".
std::string contrastText(Contrast contrast);

// The highest level a ratio reaches, if any.
enum class ContrastLevel {
    None,
    AaLarge, // AA for large text (1.4.3) and for controls and graphics (1.4.11): 3 : 1
    Aa,      // AA for text (1.4.3): 4.5 : 1
    Aaa,     // AAA for text (1.4.6): 7 : 1
};

struct ContrastThreshold {
    ContrastLevel level;
    int hundredths; // the least ratio that reaches it
};

// Highest first.
inline constexpr std::array<ContrastThreshold, 3> kContrastThresholds{{
    {ContrastLevel::Aaa, 700},
    {ContrastLevel::Aa, 450},
    {ContrastLevel::AaLarge, 300},
}};

constexpr ContrastLevel levelOf(Contrast contrast) {
    for (const ContrastThreshold& threshold : kContrastThresholds)
        if (contrast.hundredths >= threshold.hundredths)
            return threshold.level;
    return ContrastLevel::None;
}

static_assert(levelOf({700}) == ContrastLevel::Aaa && levelOf({699}) == ContrastLevel::Aa);
static_assert(levelOf({450}) == ContrastLevel::Aa && levelOf({449}) == ContrastLevel::AaLarge);
static_assert(levelOf({300}) == ContrastLevel::AaLarge && levelOf({299}) == ContrastLevel::None);

} // namespace color
