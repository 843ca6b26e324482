/*
 * Reads a lower-case CSS colour function, such as "rgb(147 112 216 / 100%)", into a PastedColor.
 * The opening picks the reader; takeArguments() then eats the text between the brackets from the
 * front, each helper shortening the same view, and the reader checks units and ranges before
 * composing the colour. Numbers are held as whole millionths, so limits and halves are compared
 * exactly, without floating point. A step that cannot understand its part returns nothing, which
 * ends as NoColor, while a valid alpha below full gives Translucent.
 */
#include "CssColorFunctions.h"

#include "Hsl.h"
#include "TextScanning.h"
#include "WholeNumbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace color {

namespace {

using namespace scanning;

constexpr std::int64_t kMillion = 1'000'000;
// Counts digits, leading zeros included: "007" is read, "0255" and a hue of "1000" are refused.
constexpr std::size_t kLongestWholePart = 3; // "255", "100"

enum class Unit { None, Percent, Degrees, Turns };

// A CSS number and its unit, the number in millionths.
struct Quantity {
    std::int64_t millionths = 0;
    bool moreDecimals = false; // a digit other than 0 after the sixth decimal: a little more
    Unit unit = Unit::None;
};

// The flag settles a tie: "255.0000001" has exactly 255000000 millionths, yet lies above 255.
bool exceeds(const Quantity& quantity, std::int64_t largestMillionths) {
    return quantity.millionths > largestMillionths ||
           (quantity.millionths == largestMillionths && quantity.moreDecimals);
}

// No unit begins another, so their order is free. An unknown unit stays in the text and is refused
// by whatever reads on: after "10px" the "px" is no separator.
constexpr std::array<std::pair<std::string_view, Unit>, 3> kUnits{{
    {"%", Unit::Percent},
    {"deg", Unit::Degrees},
    {"turn", Unit::Turns},
}};

// A number without a sign ("147", "0.5", ".5", but not "1."), then its unit if any.
std::optional<Quantity> takeQuantity(std::string_view& text) {
    Quantity quantity;
    std::size_t at = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (at == kLongestWholePart)
            return std::nullopt;
        quantity.millionths = quantity.millionths * 10 + (text[at] - '0');
    }
    const bool hasWholePart = at > 0;
    quantity.millionths *= kMillion;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const std::size_t firstDecimal = at;
        // Runs 100000, 10000, down to 1 and then stays 0, so "0.5" adds 5 * 100000 and a long tail
        // of decimals cannot overflow.
        std::int64_t place = kMillion / 10;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            const int digit = text[at] - '0';
            if (place > 0)
                quantity.millionths += digit * place;
            else if (digit != 0)
                quantity.moreDecimals = true;
            place /= 10;
        }
        if (at == firstDecimal)
            return std::nullopt;
    } else if (!hasWholePart) {
        return std::nullopt;
    }
    // The view moves on only once the number is whole; a refused one leaves it untouched.
    text.remove_prefix(at);
    for (const auto& [name, unit] : kUnits) {
        if (skipPrefix(text, name)) {
            quantity.unit = unit;
            break;
        }
    }
    return quantity;
}

struct Arguments {
    std::array<Quantity, 3> components;
    std::optional<Quantity> alpha;
    bool byCommas = false;
};

// What comes between two components: a comma with blanks around it or not, or blanks alone,
// one kind throughout.
bool takeSeparator(std::string_view& text, std::optional<bool>& byCommas) {
    const bool blankBefore = skipBlanks(text);
    const bool comma = skipPrefix(text, ",");
    if (comma)
        skipBlanks(text);
    else if (!blankBefore)
        return false;
    // The first separator fixes the kind and later ones must match, so "1, 2 3" is refused.
    if (byCommas && *byCommas != comma)
        return false;
    byCommas = comma;
    return true;
}

// What stands between the brackets.
std::optional<Arguments> takeArguments(std::string_view text) {
    Arguments arguments;
    std::optional<bool> byCommas;
    skipBlanks(text);
    for (std::size_t i = 0; i < arguments.components.size(); ++i) {
        if (i > 0 && !takeSeparator(text, byCommas))
            return std::nullopt;
        const std::optional<Quantity> component = takeQuantity(text);
        if (!component)
            return std::nullopt;
        arguments.components[i] = *component;
    }
    // Set by now, since two separators have been taken.
    arguments.byCommas = *byCommas;
    skipBlanks(text);
    // Alpha follows a comma in the comma syntax and a slash in the other. The wrong mark stays in
    // the text and fails the check for leftovers below.
    if (skipPrefix(text, arguments.byCommas ? "," : "/")) {
        skipBlanks(text);
        arguments.alpha = takeQuantity(text);
        if (!arguments.alpha)
            return std::nullopt;
        skipBlanks(text);
    }
    if (!text.empty())
        return std::nullopt;
    return arguments;
}

std::optional<ColorLevel> levelOf(const Quantity& quantity) {
    switch (quantity.unit) {
    case Unit::None:
        // Decimals past the sixth could only lift a value of exactly a half above it, and it
        // rounds up either way.
        if (exceeds(quantity, 255 * kMillion))
            return std::nullopt;
        return static_cast<ColorLevel>(roundedQuotient(quantity.millionths, kMillion));
    case Unit::Percent:
        if (exceeds(quantity, 100 * kMillion))
            return std::nullopt;
        // 50% gives 255 * 50000000 / 100000000 = 127.5, rounded to 128; the product needs 64 bits.
        return static_cast<ColorLevel>(roundedQuotient(255 * quantity.millionths, 100 * kMillion));
    case Unit::Degrees:
    case Unit::Turns:
        break;
    }
    return std::nullopt;
}

// The hue in thousandths of a degree, turned into 0..359999.
std::optional<std::int64_t> hueOf(const Quantity& quantity) {
    constexpr std::int64_t kTurn = 360 * kMillion;
    switch (quantity.unit) {
    case Unit::None:
    case Unit::Degrees:
        // Hues wrap instead of being refused: 400 degrees becomes 40000. Dividing cuts off rather
        // than rounds, so 359.9999 stays 359999 and never reaches a full turn.
        return quantity.millionths % kTurn / 1000;
    case Unit::Turns:
        // 1.5 turns are 540 degrees, which wrap to 180000.
        return quantity.millionths * 360 % kTurn / 1000;
    case Unit::Percent:
        break;
    }
    return std::nullopt;
}

// A saturation or lightness in thousandths of a percent.
std::optional<std::int64_t> percentageOf(const Quantity& quantity) {
    // The percent sign is required, so "hsl(260, 57, 64)" is no colour.
    if (quantity.unit != Unit::Percent || exceeds(quantity, 100 * kMillion))
        return std::nullopt;
    return quantity.millionths / 1000;
}

// The outcome for a colour whose components were understood, given its alpha if any.
PastedColor withAlpha(ColorValue value, const std::optional<Quantity>& alpha) {
    if (!alpha)
        return {PasteOutcome::Color, value};
    std::int64_t opaque = 0;
    switch (alpha->unit) {
    case Unit::None:
        opaque = kMillion;
        break;
    case Unit::Percent:
        opaque = 100 * kMillion;
        break;
    case Unit::Degrees:
    case Unit::Turns:
        return {};
    }
    // Above full is an error, not translucency, so this comes before the comparison below;
    // 0.9999999 has 999999 millionths and counts as translucent.
    if (exceeds(*alpha, opaque))
        return {};
    if (alpha->millionths == opaque)
        return {PasteOutcome::Color, value};
    return {PasteOutcome::Translucent};
}

PastedColor fromRgb(const Arguments& arguments) {
    std::array<ColorLevel, 3> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::optional<ColorLevel> level = levelOf(arguments.components[i]);
        if (!level)
            return {};
        levels[i] = *level;
    }
    // The older syntax, with commas, has numbers alone or percentages alone.
    const Unit first = arguments.components[0].unit;
    // With blanks the units may mix: "rgb(50% 112 216)" is read, "rgb(50%, 112, 216)" is not.
    // Alpha's unit is free in both.
    if (arguments.byCommas &&
        (arguments.components[1].unit != first || arguments.components[2].unit != first))
        return {};
    return withAlpha(compose(levels[0], levels[1], levels[2]), arguments.alpha);
}

PastedColor fromHsl(const Arguments& arguments) {
    const std::optional<std::int64_t> hue = hueOf(arguments.components[0]);
    const std::optional<std::int64_t> saturation = percentageOf(arguments.components[1]);
    const std::optional<std::int64_t> lightness = percentageOf(arguments.components[2]);
    if (!hue || !saturation || !lightness)
        return {};
    return withAlpha(colorFromHsl({*hue, *saturation, *lightness}), arguments.alpha);
}

struct ColorFunction {
    std::string_view opening;
    PastedColor (*read)(const Arguments&);
};

// Each opening includes its bracket, so "rgb(" cannot match "rgba(" and the order is free. Both
// spellings share a reader, as alpha is optional under either.
constexpr std::array<ColorFunction, 4> kColorFunctions{{
    {"rgb(", fromRgb},
    {"rgba(", fromRgb},
    {"hsl(", fromHsl},
    {"hsla(", fromHsl},
}};

} // namespace

PastedColor colorFromCssFunction(std::string_view text) {
    if (!text.ends_with(')'))
        return {};
    for (const ColorFunction& function : kColorFunctions) {
        std::string_view inside = text;
        if (!skipPrefix(inside, function.opening))
            continue;
        // Openings end in "(", so the closing bracket is still there to remove; "rgb()" leaves an
        // empty text, which takeArguments() refuses.
        inside.remove_suffix(1);
        const std::optional<Arguments> arguments = takeArguments(inside);
        return arguments ? function.read(*arguments) : PastedColor{};
    }
    return {};
}

} // namespace color
