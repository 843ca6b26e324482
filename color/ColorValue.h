#pragma once

#include <cstdint>

namespace color {

// A colour as one number: red + 256 * green + 65536 * blue, red in the lowest byte.
// Every colour of the program lies in 0..16777215.
using ColorValue = std::int32_t;

// One of the three levels of a colour, 0..255.
using ColorLevel = std::int16_t;

inline constexpr ColorValue kBlack = 0;
inline constexpr ColorValue kWhite = 16777215;

constexpr ColorValue compose(ColorLevel red, ColorLevel green, ColorLevel blue) {
    return red + 256 * green + 65536 * blue;
}

// The three levels are the lowest, second and third byte of the value; outside the colour
// range the higher bits are simply dropped.
constexpr ColorLevel redOf(ColorValue value) {
    return static_cast<ColorLevel>(value & 0xFF);
}

constexpr ColorLevel greenOf(ColorValue value) {
    return static_cast<ColorLevel>((value >> 8) & 0xFF);
}

constexpr ColorLevel blueOf(ColorValue value) {
    return static_cast<ColorLevel>((value >> 16) & 0xFF);
}

static_assert(compose(147, 112, 216) == 14184595);
static_assert(redOf(14184595) == 147 && greenOf(14184595) == 112 && blueOf(14184595) == 216);
static_assert(redOf(-1) == 255 && greenOf(-1) == 255 && blueOf(-1) == 255);

} // namespace color
