#include "CssTokens.h"

#include "TextScanning.h"

#include <algorithm>
#include <charconv>

namespace color::css {

namespace {

using scanning::isDigit;

// CSS's white space: no vertical tab among it.
constexpr bool isCssBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

constexpr bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

constexpr bool isNameCharacter(char c) {
    return isNameStart(c) || isDigit(c) || c == '-';
}

// Whether an ident starts here: a name start, or a hyphen before a name start or a hyphen.
bool startsIdent(std::string_view text) {
    if (text.empty())
        return false;
    if (text[0] != '-')
        return isNameStart(text[0]);
    return text.size() > 1 && (isNameStart(text[1]) || text[1] == '-');
}

// Whether a number starts here: a digit, or a point before a digit, after a sign if any.
bool startsNumber(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    return isDigit(text[0]) || (text[0] == '.' && text.size() > 1 && isDigit(text[1]));
}

std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

std::string_view takeIdent(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && isNameCharacter(text[length]))
        ++length;
    const std::string_view ident = text.substr(0, length);
    text.remove_prefix(length);
    return ident;
}

// The power of ten of a number's first significant digit, from its whole digits, the digits of
// its fraction and its exponent; nothing for a number of zeros.
std::optional<long> leadingPowerOfTen(std::string_view whole, std::string_view fraction,
                                      long exponent) {
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos)
        return static_cast<long>(whole.size() - first) - 1 + exponent;
    if (const std::size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos)
        return -static_cast<long>(first) - 1 + exponent;
    return std::nullopt;
}

} // namespace

std::optional<double> takeNumber(std::string_view& text) {
    if (!startsNumber(text))
        return std::nullopt;
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-')
        ++at;
    const std::size_t mantissaStart = at;
    const std::size_t wholeDigits = digitsAt(text, at);
    at += wholeDigits;
    std::string_view fraction;
    if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
        fraction = text.substr(at + 1, digitsAt(text, at + 1));
        at += 1 + fraction.size();
    }

    // An exponent needs a digit after the "e" and its sign; else the "e" starts a unit.
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digitsStart = at + 1;
        bool negativeExponent = false;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) {
            negativeExponent = text[digitsStart] == '-';
            ++digitsStart;
        }
        const std::size_t exponentDigits = digitsAt(text, digitsStart);
        if (exponentDigits > 0) {
            constexpr long kFarEnough = 100000; // past every power that a double holds
            for (std::size_t i = digitsStart; i < digitsStart + exponentDigits; ++i)
                exponent = std::min(exponent * 10 + (text[i] - '0'), kFarEnough);
            if (negativeExponent)
                exponent = -exponent;
            at = digitsStart + exponentDigits;
        }
    }

    // Past the largest magnitude, or so small that no colour tells it from 0, the number needs
    // no reading; every other one reads into a double without overflow or underflow.
    const std::optional<long> power =
        leadingPowerOfTen(text.substr(mantissaStart, wholeDigits), fraction, exponent);
    constexpr long kLargestPower = 9;    // kLargestMagnitude
    constexpr long kSmallestPower = -99; // far below a thousandth of a level
    double magnitude = 0;
    if (power && *power > kLargestPower) {
        magnitude = kLargestMagnitude;
    } else if (power && *power >= kSmallestPower) {
        const std::string_view number = text.substr(mantissaStart, at - mantissaStart);
        std::from_chars(number.data(), number.data() + number.size(), magnitude);
        magnitude = std::min(magnitude, kLargestMagnitude);
    }
    text.remove_prefix(at);
    return negative ? -magnitude : magnitude;
}

std::optional<Tokens> tokensOf(std::string_view arguments) {
    Tokens tokens;
    while (true) {
        while (!arguments.empty() && isCssBlank(arguments.front()))
            arguments.remove_prefix(1);
        if (arguments.empty())
            return tokens;
        if (tokens.count == kMostTokens)
            return std::nullopt;
        Token& token = tokens.items[tokens.count++];
        if (const std::optional<double> number = takeNumber(arguments)) {
            token.value = *number;
            if (scanning::skipPrefix(arguments, "%")) {
                token.kind = TokenKind::Percentage;
            } else if (startsIdent(arguments)) {
                token.kind = TokenKind::Dimension;
                token.name = takeIdent(arguments);
            }
        } else if (startsIdent(arguments)) {
            token.kind = TokenKind::Ident;
            token.name = takeIdent(arguments);
        } else if (scanning::skipPrefix(arguments, ",")) {
            token.kind = TokenKind::Comma;
        } else if (scanning::skipPrefix(arguments, "/")) {
            token.kind = TokenKind::Slash;
        } else {
            return std::nullopt;
        }
    }
}

} // namespace color::css
