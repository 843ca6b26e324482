#pragma once

#include "platform/Twips.h"

#include <cstdint>

// The arithmetic of moving the border-less window with the mouse, in twips.
namespace drag {

// Rounds to the nearest whole number, halves to the even neighbour.
constexpr std::int32_t roundHalfToEven(double value) {
    auto whole = static_cast<std::int64_t>(value); // towards zero
    if (whole > value)
        --whole; // now the floor
    const double fraction = value - static_cast<double>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        ++whole;
    return static_cast<std::int32_t>(whole);
}

// The pressed point, from the press's position in twips.
constexpr std::int32_t grabFromPress(double pressTwips) {
    return roundHalfToEven(pressTwips);
}

// The window's new left (or top) edge in twips: the cursor's screen position in twips less the
// grab offset, so that the pressed point stays under the pointer.
constexpr std::int32_t newEdge(std::int32_t cursorPixels, std::int32_t grabTwips) {
    return roundHalfToEven((cursorPixels - grabTwips / double(twips::kPerPixel)) *
                           twips::kPerPixel);
}

static_assert(roundHalfToEven(2.5) == 2 && roundHalfToEven(3.5) == 4 &&
              roundHalfToEven(-2.5) == -2);
static_assert(newEdge(500, 4500) == 3000 && newEdge(300, 150) == 4350);
// Past the reach of 16 bits: a window edge about 2200 pixels from the screen origin.
static_assert(newEdge(2500, 4500) == 33000);

} // namespace drag
