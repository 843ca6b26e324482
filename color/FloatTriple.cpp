#include "FloatTriple.h"

#include "SrgbLevels.h"
#include "TextScanning.h"

#include <charconv>

namespace color {

namespace {

using namespace scanning;

constexpr std::string_view kVectorOpening = "vec3(";
constexpr std::string_view kVectorClosing = ")";

// A number from 0 to 1 with a decimal point, at the front of the text, which it drops.
std::optional<double> takeFraction(std::string_view& text) {
    std::size_t at = 0;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    const std::size_t whole = at;
    if (at == text.size() || text[at] != '.')
        return std::nullopt;
    ++at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (whole == 0 && at == 1)
        return std::nullopt; // a point alone
    double value = 0;
    // Digits alone, so the number reads; one past 1 is refused, not clipped.
    std::from_chars(text.data(), text.data() + at, value);
    text.remove_prefix(at);
    if (value > 1)
        return std::nullopt;
    return value;
}

std::optional<ColorValue> fromTriple(std::string_view text) {
    std::array<double, 3> components{};
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            skipBlanks(text);
            if (!skipPrefix(text, ","))
                return std::nullopt;
            skipBlanks(text);
        }
        const std::optional<double> component = takeFraction(text);
        if (!component)
            return std::nullopt;
        components[i] = *component;
    }
    if (!text.empty())
        return std::nullopt;
    return colorOfSrgb(components);
}

} // namespace

std::optional<ColorValue> colorFromFloatTriple(std::string_view text) {
    if (skipPrefix(text, kVectorOpening)) {
        if (!text.ends_with(kVectorClosing))
            return std::nullopt;
        text.remove_suffix(kVectorClosing.size());
        text = trimmed(text);
    }
    return fromTriple(text);
}

} // namespace color
