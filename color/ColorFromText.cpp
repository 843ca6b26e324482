#include "ColorFromText.h"

#include "ColorNameTable.h"
#include "CssColorFunctions.h"
#include "CssOnlyColorNames.h"
#include "FloatTriple.h"
#include "TextScanning.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace color {

namespace {

using namespace scanning;

constexpr ColorValue kLargestValue = kWhite;
constexpr std::size_t kLongestDecimal = 8;   // "16777215"
constexpr std::size_t kWindowsHexDigits = 6; // "D87093", past leading zeros
constexpr std::array<std::string_view, 3> kWindowsHexOpenings = {"&h", "$", "0x"};
constexpr std::string_view kTransparent = "transparent"; // CSS's colour of no opacity

// The Cyrillic capitals, two bytes each in UTF-8, and where their small letters lie: the first
// capital's second byte and the first small letter's two bytes.
struct CapitalRange {
    unsigned char firstCapital;
    unsigned char lastCapital;
    unsigned char smallLead;
    unsigned char firstSmall;
};
constexpr unsigned char kCyrillicCapitalLead = 0xD0;
constexpr std::array<CapitalRange, 3> kCyrillicCapitals{{
    {0x80, 0x8F, 0xD1, 0x90}, // Ѐ..Џ -> ѐ..џ
    {0x90, 0x9F, 0xD0, 0xB0}, // А..П -> а..п
    {0xA0, 0xAF, 0xD1, 0x80}, // Р..Я -> р..я
}};

// The text in lower case: ASCII letters and the Cyrillic capitals U+0400..U+042F, the letters
// the colour names are written in. Other bytes stay as they are; a text that is not UTF-8, or
// holds NUL bytes, stays unlike every name and every other form.
std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte - 'A' + 'a');
            continue;
        }
        if (byte != kCyrillicCapitalLead || i + 1 == lower.size())
            continue;
        const auto second = static_cast<unsigned char>(lower[i + 1]);
        for (const CapitalRange& range : kCyrillicCapitals) {
            if (second >= range.firstCapital && second <= range.lastCapital) {
                lower[i] = static_cast<char>(range.smallLead);
                lower[i + 1] = static_cast<char>(range.firstSmall + (second - range.firstCapital));
            }
        }
        ++i;
    }
    return lower;
}

PastedColor opaque(std::optional<ColorValue> value) {
    return value ? PastedColor{PasteOutcome::Color, *value} : PastedColor{};
}

// Hex digits as a number, at most `longest` of them; nothing when another character comes in.
std::optional<int> hexNumber(std::string_view digits, std::size_t longest) {
    if (digits.empty() || digits.size() > longest)
        return std::nullopt;
    int number = 0;
    for (char c : digits) {
        const std::optional<int> digit = hexDigit(c);
        if (!digit)
            return std::nullopt;
        number = number * 16 + *digit;
    }
    return number;
}

// "9370d8" or "97d" (lower case), each of three digits standing for a doubled pair.
std::optional<ColorValue> fromHexDigits(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    const std::size_t perLevel = digits.size() / 3;
    std::array<ColorLevel, 3> levels{};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::optional<int> value = hexNumber(digits.substr(level * perLevel, perLevel), 2);
        if (!value)
            return std::nullopt;
        levels[level] = static_cast<ColorLevel>(perLevel == 1 ? *value * 17 : *value);
    }
    return compose(levels[0], levels[1], levels[2]);
}

// What follows "#": 3 or 6 hex digits, or 4 or 8 with an alpha digit or pair at the end.
PastedColor fromHexCode(std::string_view digits) {
    if (digits.size() != 4 && digits.size() != 8)
        return opaque(fromHexDigits(digits));
    const std::size_t alphaDigits = digits.size() / 4;
    const std::optional<ColorValue> value = fromHexDigits(digits.substr(0, 3 * alphaDigits));
    const std::optional<int> alpha = hexNumber(digits.substr(3 * alphaDigits), alphaDigits);
    if (!value || !alpha)
        return {};
    const int opaqueAlpha = alphaDigits == 1 ? 0xF : 0xFF;
    return *alpha == opaqueAlpha ? opaque(value) : PastedColor{PasteOutcome::Translucent};
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

std::optional<ColorValue> fromDecimal(std::string_view digits) {
    if (digits.empty() || digits.size() > kLongestDecimal ||
        (digits.size() > 1 && digits.front() == '0') || !allDigits(digits))
        return std::nullopt;
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    if (number > kLargestValue)
        return std::nullopt;
    return number;
}

std::optional<ColorValue> fromName(std::string_view name) {
    // Every name starts with a letter and has no bracket; the rest need no search.
    if (name.front() < 'a' || name.front() > 'z' || name.find('(') != std::string_view::npos)
        return std::nullopt;
    for (const NamedColor& named : ColorNameTable)
        if (carriesName(named.name, name))
            return named.value;
    for (const NamedColor& named : CssOnlyColorNames)
        if (named.name == name)
            return named.value;
    return std::nullopt;
}

// "&h00d87093&", "&h00d87093", "$00d87093" or "0x00d87093": the Windows number, blue first.
std::optional<ColorValue> fromWindowsHex(std::string_view text) {
    for (const std::string_view opening : kWindowsHexOpenings) {
        std::string_view digits = text;
        if (!skipPrefix(digits, opening))
            continue;
        if (opening == "&h" && digits.ends_with('&'))
            digits.remove_suffix(1);
        if (digits.empty())
            return std::nullopt;
        const std::size_t significant = digits.find_first_not_of('0');
        if (significant == std::string_view::npos)
            return kBlack;
        return hexNumber(digits.substr(significant), kWindowsHexDigits);
    }
    return std::nullopt;
}

bool opensWindowsHex(std::string_view text) {
    for (const std::string_view opening : kWindowsHexOpenings)
        if (text.starts_with(opening))
            return true;
    return false;
}

} // namespace

PastedColor colorFromText(std::string_view text) {
    if (text.size() > kLongestPastedText)
        return {};
    const std::string word = lowerCased(trimmed(text));
    const std::string_view view = word;
    if (view.empty())
        return {};
    if (view.front() == '#')
        return fromHexCode(view.substr(1));
    if (allDigits(view))
        return opaque(fromDecimal(view));
    if (const std::optional<ColorValue> named = fromName(view))
        return opaque(named);
    if (view == kTransparent)
        return {PasteOutcome::Translucent};
    if (const std::optional<ColorValue> floats = colorFromFloatTriple(view))
        return opaque(floats);
    if (const std::optional<PastedColor> function = colorFromCssFunction(view))
        return *function;
    if (opensWindowsHex(view))
        return opaque(fromWindowsHex(view));
    // Not digits alone, so a hex code here has a letter among its digits.
    return opaque(fromHexDigits(view));
}

} // namespace color
