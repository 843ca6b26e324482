#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The tokens of CSS Syntax that the arguments of a colour function are made of, their numbers as
// CSS Values 4 writes them.
namespace color::css {

enum class TokenKind {
    Number,     // 147, -2, +1.5, .5, 1e2
    Percentage, // 50%
    Dimension,  // a number with a unit: 120deg, 0.5turn, 1px
    Ident,      // none, srgb, display-p3
    Comma,
    Slash,
};

struct Token {
    TokenKind kind = TokenKind::Number;
    double value = 0;      // of a number, percentage or dimension: 50 for 50%
    std::string_view name; // the ident, or the unit of a dimension
};

// The most tokens that any colour function takes: rgba(r, g, b, a), with its three commas.
inline constexpr std::size_t kMostTokens = 7;

struct Tokens {
    std::array<Token, kMostTokens> items;
    std::size_t count = 0;
};

// CSS leaves the limit for numbers towards infinity to the implementation: the paste holds them
// within this, which lies far past every colour and keeps every conversion of one finite.
inline constexpr double kLargestMagnitude = 1e9;

// A number at the front of the text, which it drops: a sign if any, digits with a fraction or
// without (".5" and "1.5", but not "1."), and an exponent if any ("1e2", "2e-3"). Its magnitude
// is held within kLargestMagnitude. Nothing, and the text as it was, where no number starts.
std::optional<double> takeNumber(std::string_view& text);

// The tokens of the text between a colour function's brackets, in lower case. White space between
// them is dropped, as CSS ignores it between a function's arguments. Nothing for a character that
// starts no such token (a bracket, a quote, a comment), or for more tokens than kMostTokens.
std::optional<Tokens> tokensOf(std::string_view arguments);

} // namespace color::css
