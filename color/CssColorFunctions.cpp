/*
 * Reads one CSS colour function, such as rgb() or oklch(), into a screen colour.
 * colorFromCssFunction checks the name, has css::tokensOf split the text between the brackets and
 * lets spacedColorOf pick the reader. Before a reader runs, argumentsOf sorts the tokens into
 * three components and an alpha, so that separators matter later only through the legacy flag. The
 * reader yields coordinates in a ColorSpace, which screenColorOf turns into the result. Failures
 * travel up as an empty optional until colorFromCssFunction replaces them with a default
 * PastedColor; its own empty result means that the text is no colour function.
 */
#include "CssColorFunctions.h"

#include "ColorSpaces.h"
#include "CssTokens.h"
#include "Hsl.h"
#include "ScreenColor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace color {

namespace {

using css::Token;
using css::TokenKind;
using css::Tokens;

// The three components of a function and its alpha, in either syntax.
struct Arguments {
    // Kept as raw tokens, because their meaning depends on the function: the hue comes first in
    // hsl() and last in lch(), and the reference for a percentage differs.
    std::array<Token, 3> components;
    std::optional<Token> alpha;
    bool legacy = false; // separated by commas
};

// A colour in a space, its alpha read apart.
struct SpacedColor {
    ColorSpace space = ColorSpace::Srgb;
    Triple coordinates{};
};

using Reader = std::optional<SpacedColor> (*)(const Arguments&);

constexpr bool isNone(const Token& token) {
    return token.kind == TokenKind::Ident && token.name == "none";
}

// Lets through identifiers and dimensions too; whether one fits its place is decided later by
// numberOrPercentage or hueOf.
constexpr bool isValue(const Token& token) {
    return token.kind != TokenKind::Comma && token.kind != TokenKind::Slash;
}

// "c c c" or "c c c / alpha", from the token `first` on; or, where commas are allowed,
// "c, c, c" or "c, c, c, alpha", with no "none" among them.
std::optional<Arguments> argumentsOf(const Tokens& tokens, std::size_t first, bool commasAllowed) {
    // Requires first <= tokens.count, since the subtraction below is unsigned. fromColorFunction
    // makes sure of one token before it passes 1.
    const Token* token = tokens.items.data() + first;
    const std::size_t count = tokens.count - first;
    Arguments arguments;
    // The second token decides the syntax. Where commas are not allowed, a comma falls through to
    // the checks below, which refuse it as a component.
    if (commasAllowed && count > 1 && token[1].kind == TokenKind::Comma) {
        // Three values and two commas make 5 tokens; an alpha and its comma make 7.
        if (count != 5 && count != 7)
            return std::nullopt;
        // Values stand at even places and commas at odd ones, so "1, 2, 3 / 0.5" fails at place 5,
        // where the slash is. The alpha at place 6 is checked in the same way and cannot be "none"
        // either.
        for (std::size_t i = 0; i < count; ++i) {
            const bool separator = i % 2 == 1;
            if (separator ? token[i].kind != TokenKind::Comma
                          : !isValue(token[i]) || isNone(token[i]))
                return std::nullopt;
        }
        arguments.components = {token[0], token[2], token[4]};
        if (count == 7)
            arguments.alpha = token[6];
        arguments.legacy = true;
        return arguments;
    }
    // Three components alone, or with a slash and an alpha. This also refuses an empty list.
    if (count != 3 && count != 5)
        return std::nullopt;
    if (!isValue(token[0]) || !isValue(token[1]) || !isValue(token[2]))
        return std::nullopt;
    arguments.components = {token[0], token[1], token[2]};
    if (count == 5) {
        if (token[3].kind != TokenKind::Slash || !isValue(token[4]))
            return std::nullopt;
        arguments.alpha = token[4];
    }
    return arguments;
}

// A number, a percentage of the reference (100% is the reference), or "none" for 0.
std::optional<double> numberOrPercentage(const Token& token, double reference) {
    switch (token.kind) {
    case TokenKind::Number:
        return token.value;
    case TokenKind::Percentage:
        // With a reference of 255, 50% gives 127.5; nothing is rounded or clamped here, so callers
        // set their own limits.
        return token.value * reference / 100;
    case TokenKind::Ident:
        if (isNone(token))
            return 0.0;
        break;
    case TokenKind::Dimension:
    case TokenKind::Comma:
    case TokenKind::Slash:
        break;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, double>, 4> kDegreesPerAngleUnit{{
    {"deg", 1},
    {"grad", 0.9},
    {"rad", 180 / std::numbers::pi},
    {"turn", 360},
}};

// A hue in degrees, from 0 up to 360: a number of degrees, an angle, or "none" for 0.
std::optional<double> hueOf(const Token& token) {
    // Stays 0 when the token is "none", the one identifier accepted.
    double degrees = 0;
    if (token.kind == TokenKind::Number) {
        degrees = token.value;
    } else if (token.kind == TokenKind::Dimension) {
        const auto unit =
            std::find_if(kDegreesPerAngleUnit.begin(), kDegreesPerAngleUnit.end(),
                         [&](const auto& entry) { return entry.first == token.name; });
        if (unit == kDegreesPerAngleUnit.end())
            return std::nullopt;
        degrees = token.value * unit->second;
    } else if (!isNone(token)) {
        return std::nullopt;
    }
    // std::fmod keeps the sign of its first operand, so a negative rest needs a full turn added:
    // -390 leaves -30, which becomes 330.
    degrees = std::fmod(degrees, 360);
    return degrees < 0 ? degrees + 360 : degrees;
}

// The alpha, 1 where none is given, clamped to 0..1.
std::optional<double> alphaOf(const std::optional<Token>& alpha) {
    // No alpha means opaque, whereas an alpha of "none" is read as 0 below and an unreadable one
    // fails.
    if (!alpha)
        return 1.0;
    const std::optional<double> value = numberOrPercentage(*alpha, 1);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, 0.0, 1.0);
}

Triple clampedToGamut(Triple srgb) {
    for (double& component : srgb)
        component = std::clamp(component, 0.0, 1.0);
    return srgb;
}

std::optional<SpacedColor> fromRgb(const Arguments& arguments) {
    // The legacy syntax has numbers alone or percentages alone.
    const TokenKind kind = arguments.components[0].kind;
    // Comparing with the first kind is enough: three dimensions would pass here, but
    // numberOrPercentage refuses them below.
    if (arguments.legacy &&
        (arguments.components[1].kind != kind || arguments.components[2].kind != kind))
        return std::nullopt;
    SpacedColor color;
    for (std::size_t i = 0; i < color.coordinates.size(); ++i) {
        const std::optional<double> level = numberOrPercentage(arguments.components[i], 255);
        if (!level)
            return std::nullopt;
        // Percentages and numbers share the scale of 255 up to here, so 50% becomes 127.5 / 255 =
        // 0.5. Clamping follows the division, and 300 ends as 1.
        color.coordinates[i] = std::clamp(*level / 255, 0.0, 1.0);
    }
    return color;
}

// The hue, and the two percentages of hsl() and hwb() (numbers in the modern syntax).
struct HueAndPercentages {
    double hue;
    double first;
    double second;
};

std::optional<HueAndPercentages> hueAndPercentagesOf(const Arguments& arguments) {
    // The hue may be a plain number or an angle in both syntaxes; the legacy rule below concerns
    // the other two components only.
    const std::optional<double> hue = hueOf(arguments.components[0]);
    const std::optional<double> first = numberOrPercentage(arguments.components[1], 100);
    const std::optional<double> second = numberOrPercentage(arguments.components[2], 100);
    if (!hue || !first || !second)
        return std::nullopt;
    // The legacy syntax writes both as percentages.
    if (arguments.legacy && (arguments.components[1].kind != TokenKind::Percentage ||
                             arguments.components[2].kind != TokenKind::Percentage))
        return std::nullopt;
    return HueAndPercentages{*hue, *first, *second};
}

std::optional<SpacedColor> fromHsl(const Arguments& arguments) {
    // The saturation has no upper limit here, so a result beyond the gamut is cut per component by
    // clampedToGamut.
    const std::optional<HueAndPercentages> hsl = hueAndPercentagesOf(arguments);
    if (!hsl)
        return std::nullopt;
    // A negative saturation is clamped to 0 before the colour is worked out.
    return SpacedColor{ColorSpace::Srgb, clampedToGamut(srgbFromHsl(
                                             hsl->hue, std::max(hsl->first, 0.0), hsl->second))};
}

std::optional<SpacedColor> fromHwb(const Arguments& arguments) {
    const std::optional<HueAndPercentages> hwb = hueAndPercentagesOf(arguments);
    if (!hwb)
        return std::nullopt;
    return SpacedColor{ColorSpace::Srgb,
                       clampedToGamut(srgbFromHwb(hwb->hue, hwb->first, hwb->second))};
}

// The percentage references of a Lab-like function: lightness, and the other two components.
struct LabReferences {
    double lightness;
    double other;
};

// lab() and oklab(): lightness, then a and b.
std::optional<SpacedColor> fromRectangular(const Arguments& arguments, ColorSpace space,
                                           LabReferences references) {
    const std::optional<double> lightness =
        numberOrPercentage(arguments.components[0], references.lightness);
    const std::optional<double> a = numberOrPercentage(arguments.components[1], references.other);
    const std::optional<double> b = numberOrPercentage(arguments.components[2], references.other);
    if (!lightness || !a || !b)
        return std::nullopt;
    // Only the lightness is clamped. a and b keep whatever value was written, so a colour outside
    // the sRGB gamut reaches screenColorOf as it stands.
    return SpacedColor{space, {std::clamp(*lightness, 0.0, references.lightness), *a, *b}};
}

// lch() and oklch(): lightness, chroma, hue.
std::optional<SpacedColor> fromPolar(const Arguments& arguments, ColorSpace space,
                                     LabReferences references) {
    const std::optional<double> lightness =
        numberOrPercentage(arguments.components[0], references.lightness);
    const std::optional<double> chroma =
        numberOrPercentage(arguments.components[1], references.other);
    const std::optional<double> hue = hueOf(arguments.components[2]);
    if (!lightness || !chroma || !hue)
        return std::nullopt;
    // A negative chroma would point to the opposite hue in the polar form, so it is raised to 0;
    // there is no upper limit. The hue has already been brought into one turn by hueOf.
    return SpacedColor{
        space, {std::clamp(*lightness, 0.0, references.lightness), std::max(*chroma, 0.0), *hue}};
}

// With these references 100% is a lightness of 100 and an a or b of 125, so 40% for a gives 50 and
// -100% gives -125.
constexpr LabReferences kLab = {100, 125};
constexpr LabReferences kLch = {100, 150};
// The Oklab lightness runs to 1, so 50% and 0.5 mean the same, while a plain 50 is clamped to 1.
constexpr LabReferences kOklab = {1, 0.4};
constexpr LabReferences kOklch = {1, 0.4};

std::optional<SpacedColor> fromLab(const Arguments& arguments) {
    return fromRectangular(arguments, ColorSpace::Lab, kLab);
}

std::optional<SpacedColor> fromLch(const Arguments& arguments) {
    return fromPolar(arguments, ColorSpace::Lch, kLch);
}

std::optional<SpacedColor> fromOklab(const Arguments& arguments) {
    return fromRectangular(arguments, ColorSpace::Oklab, kOklab);
}

std::optional<SpacedColor> fromOklch(const Arguments& arguments) {
    return fromPolar(arguments, ColorSpace::Oklch, kOklch);
}

// One row ties a name to its reader and its syntax. A new function with three components needs
// only a row here, since both the name check and the dispatch go through the table.
struct ColorFunction {
    std::string_view name;
    Reader read;
    bool commasAllowed; // the legacy syntax
};

constexpr std::array<ColorFunction, 9> kColorFunctions{{
    {"rgb", fromRgb, true},
    {"rgba", fromRgb, true},
    {"hsl", fromHsl, true},
    {"hsla", fromHsl, true},
    {"hwb", fromHwb, false},
    {"lab", fromLab, false},
    {"lch", fromLch, false},
    {"oklab", fromOklab, false},
    {"oklch", fromOklch, false},
}};

// Kept out of the table because its arguments begin with the name of a space, which argumentsOf
// would take for a component.
constexpr std::string_view kColorFunctionName = "color";

// "xyz" and "xyz-d65" are two names for one space. The lookup is exact, so the names must be
// spelled as the tokens carry them.
constexpr std::array<std::pair<std::string_view, ColorSpace>, 10> kPredefinedSpaces{{
    {"srgb", ColorSpace::Srgb},
    {"srgb-linear", ColorSpace::SrgbLinear},
    {"display-p3", ColorSpace::DisplayP3},
    {"display-p3-linear", ColorSpace::DisplayP3Linear},
    {"a98-rgb", ColorSpace::A98Rgb},
    {"prophoto-rgb", ColorSpace::ProphotoRgb},
    {"rec2020", ColorSpace::Rec2020},
    {"xyz", ColorSpace::XyzD65},
    {"xyz-d50", ColorSpace::XyzD50},
    {"xyz-d65", ColorSpace::XyzD65},
}};

// color(): a predefined space, then its three components, 100% each being 1.
std::optional<SpacedColor> fromColorFunction(const Tokens& tokens, std::optional<Token>& alpha) {
    // The count is tested first, so that the name is read only where a token exists.
    if (tokens.count == 0 || tokens.items[0].kind != TokenKind::Ident)
        return std::nullopt;
    const auto space =
        std::find_if(kPredefinedSpaces.begin(), kPredefinedSpaces.end(),
                     [&](const auto& entry) { return entry.first == tokens.items[0].name; });
    if (space == kPredefinedSpaces.end())
        return std::nullopt;
    // Starts after the space's name and never allows commas.
    const std::optional<Arguments> arguments = argumentsOf(tokens, 1, false);
    if (!arguments)
        return std::nullopt;
    // Unlike in fromRgb, components are not clamped, not even for "srgb": 120% stays 1.2, and
    // judging it is left to screenColorOf.
    SpacedColor color{space->second, {}};
    for (std::size_t i = 0; i < color.coordinates.size(); ++i) {
        const std::optional<double> value = numberOrPercentage(arguments->components[i], 1);
        if (!value)
            return std::nullopt;
        color.coordinates[i] = *value;
    }
    // Handed out only once all components have been read; on failure the caller's alpha stays
    // empty.
    alpha = arguments->alpha;
    return color;
}

// The colour of a function's arguments, and its alpha.
std::optional<SpacedColor> spacedColorOf(std::string_view name, const Tokens& tokens,
                                         std::optional<Token>& alpha) {
    if (name == kColorFunctionName)
        return fromColorFunction(tokens, alpha);
    for (const ColorFunction& function : kColorFunctions) {
        if (function.name != name)
            continue;
        // The names in the table are distinct, so the first match settles the result and a failure
        // here ends the search.
        const std::optional<Arguments> arguments = argumentsOf(tokens, 0, function.commasAllowed);
        if (!arguments)
            return std::nullopt;
        alpha = arguments->alpha;
        return function.read(*arguments);
    }
    return std::nullopt;
}

bool namesColorFunction(std::string_view name) {
    return name == kColorFunctionName ||
           std::any_of(kColorFunctions.begin(), kColorFunctions.end(),
                       [&](const ColorFunction& function) { return function.name == name; });
}

} // namespace

std::optional<PastedColor> colorFromCssFunction(std::string_view text) {
    // The name must touch the bracket and match exactly: "rgb (" is not recognised, because the
    // blank would be part of the name.
    const std::size_t bracket = text.find('(');
    if (bracket == std::string_view::npos || !namesColorFunction(text.substr(0, bracket)))
        return std::nullopt;
    // From here on the text is known to be meant as a colour function, so a failure gives a
    // default PastedColor instead of an empty optional.
    if (!text.ends_with(')'))
        return PastedColor{};
    // The closing bracket lies after the opening one, so the length cannot wrap below 0. "rgb(1 2
    // 3)" has 10 characters with the bracket at 3, which leaves 10 - 3 - 2 = 5 for "1 2 3".
    const std::optional<Tokens> tokens =
        css::tokensOf(text.substr(bracket + 1, text.size() - bracket - 2));
    if (!tokens)
        return PastedColor{};
    std::optional<Token> alphaToken;
    const std::optional<SpacedColor> color =
        spacedColorOf(text.substr(0, bracket), *tokens, alphaToken);
    // Has to follow spacedColorOf, which fills alphaToken. If that call failed, the alpha reads as
    // 1, but the missing colour is caught below.
    const std::optional<double> alpha = alphaOf(alphaToken);
    if (!color || !alpha)
        return PastedColor{};
    // alphaOf has clamped the value, so an alpha above 1 counts as opaque. A translucent colour is
    // reported without its coordinates, and only after both parts proved readable.
    if (*alpha < 1)
        return PastedColor{PasteOutcome::Translucent};
    return screenColorOf(color->space, color->coordinates);
}

} // namespace color
