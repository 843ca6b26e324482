#pragma once

#include "ColorValue.h"

#include <cstdint>
#include <string>
#include <string_view>

// The text forms of a colour: hex pairs, the "#RRGGBB" code and plain decimal numbers.
namespace color {

enum class LetterCase { Upper, Lower };

// Two upper-case hex digits: "00" to "FF".
constexpr std::string hexPair(ColorLevel level) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    const int byte = level & 0xFF;
    return {digits[byte >> 4], digits[byte & 0xF]};
}

// "#" and the red, green and blue pairs, the whole text turned to the chosen case.
constexpr std::string hexCode(std::string_view red, std::string_view green, std::string_view blue,
                              LetterCase letterCase) {
    std::string code = "#";
    code.append(red).append(green).append(blue);
    for (char& c : code) {
        if (letterCase == LetterCase::Upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (letterCase == LetterCase::Lower && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return code;
}

constexpr std::string hexCode(ColorValue value, LetterCase letterCase) {
    return hexCode(hexPair(redOf(value)), hexPair(greenOf(value)), hexPair(blueOf(value)),
                   letterCase);
}

// Decimal digits with no leading blank and no leading zeros; serves colours and levels alike.
constexpr std::string decimalText(std::int32_t number) {
    std::int64_t magnitude = number < 0 ? -std::int64_t{number} : number;
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        text.insert(text.begin(), '-');
    return text;
}

// Clang cannot run libstdc++'s std::string at compile time, so there the unit tests alone check
// these worked examples.
#if !(defined(__clang__) && defined(__GLIBCXX__))
static_assert(hexPair(15) == "0F" && hexPair(16) == "10" && hexPair(255) == "FF");
static_assert(hexCode(14184595, LetterCase::Upper) == "#9370D8");
static_assert(hexCode(14184595, LetterCase::Lower) == "#9370d8");
static_assert(decimalText(14184595) == "14184595" && decimalText(0) == "0");
#endif

} // namespace color
