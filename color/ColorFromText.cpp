#include "ColorFromText.h"

#include "ColorNameTable.h"
#include "CssOnlyColorNames.h"

#include <array>
#include <cstddef>
#include <string>

namespace color {

namespace {

constexpr std::size_t kLongestText = 4096;
constexpr std::string_view kBlanks = " \t\n\r\f\v";
constexpr std::string_view kRgbOpening = "rgb(";
constexpr ColorValue kLargestValue = kWhite;
constexpr std::size_t kLongestDecimal = 8; // "16777215"
constexpr std::size_t kLongestLevel = 3;   // "255"

bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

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

std::optional<int> hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// "9370d8" or "97d" (lower case), each of three digits standing for a doubled pair.
std::optional<ColorValue> fromHexDigits(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    const std::size_t perLevel = digits.size() / 3;
    std::array<ColorLevel, 3> levels{};
    for (std::size_t level = 0; level < 3; ++level) {
        int byte = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t at = perLevel == 2 ? level * 2 + k : level;
            const std::optional<int> digit = hexDigit(digits[at]);
            if (!digit)
                return std::nullopt;
            byte = byte * 16 + *digit;
        }
        levels[level] = static_cast<ColorLevel>(byte);
    }
    return compose(levels[0], levels[1], levels[2]);
}

// Digits only, at most `longest` of them; nothing when another character comes in.
std::optional<int> wholeNumber(std::string_view digits, std::size_t longest) {
    if (digits.empty() || digits.size() > longest)
        return std::nullopt;
    int number = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::optional<ColorValue> fromDecimal(std::string_view digits) {
    if (digits.size() > 1 && digits.front() == '0')
        return std::nullopt;
    const std::optional<int> number = wholeNumber(digits, kLongestDecimal);
    if (!number || *number > kLargestValue)
        return std::nullopt;
    return *number;
}

bool carriesName(std::string_view tableName, std::string_view name) {
    if (tableName == name)
        return true;
    const CarriedNames names = splitJoinedName(tableName);
    return names.first == name || (!names.second.empty() && names.second == name);
}

std::optional<ColorValue> fromName(std::string_view name) {
    for (const NamedColor& named : ColorNameTable)
        if (carriesName(named.name, name))
            return named.value;
    for (const NamedColor& named : CssOnlyColorNames)
        if (named.name == name)
            return named.value;
    return std::nullopt;
}

// Drops blanks at the front; tells whether there were any.
bool skipBlanks(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isBlank(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

std::optional<ColorLevel> takeLevel(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    const std::optional<int> level = wholeNumber(text.substr(0, count), kLongestLevel);
    if (!level || *level > 255)
        return std::nullopt;
    text.remove_prefix(count);
    return static_cast<ColorLevel>(*level);
}

// "rgb(147, 112, 216)" or "rgb(147 112 216)", lower case, blanks around it already gone.
std::optional<ColorValue> fromRgbFunction(std::string_view text) {
    if (!text.starts_with(kRgbOpening) || !text.ends_with(')'))
        return std::nullopt;
    text.remove_prefix(kRgbOpening.size());
    text.remove_suffix(1);

    std::array<ColorLevel, 3> levels{};
    std::optional<bool> byCommas;
    skipBlanks(text);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) {
            const bool blankBefore = skipBlanks(text);
            const bool comma = text.starts_with(',');
            if (comma) {
                text.remove_prefix(1);
                skipBlanks(text);
            } else if (!blankBefore) {
                return std::nullopt;
            }
            if (byCommas && *byCommas != comma)
                return std::nullopt;
            byCommas = comma;
        }
        const std::optional<ColorLevel> level = takeLevel(text);
        if (!level)
            return std::nullopt;
        levels[i] = *level;
    }
    skipBlanks(text);
    if (!text.empty())
        return std::nullopt;
    return compose(levels[0], levels[1], levels[2]);
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

} // namespace

std::optional<ColorValue> colorFromText(std::string_view text) {
    if (text.size() > kLongestText)
        return std::nullopt;
    const std::string word = lowerCased(trimmed(text));
    const std::string_view view = word;
    if (view.empty())
        return std::nullopt;
    if (view.front() == '#')
        return fromHexDigits(view.substr(1));
    if (allDigits(view))
        return fromDecimal(view);
    if (const std::optional<ColorValue> named = fromName(view))
        return named;
    if (view.starts_with(kRgbOpening))
        return fromRgbFunction(view);
    // Not digits alone, so a hex code here has a letter among its digits.
    return fromHexDigits(view);
}

} // namespace color
