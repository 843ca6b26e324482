#pragma once

#include <optional>
#include <string_view>

// The small steps of reading a pasted text.
namespace color::scanning {

// ASCII white space: blanks, tabs and line breaks.
inline constexpr std::string_view kBlanks = " \t\n\r\f\v";

constexpr bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A hex digit in lower case.
constexpr std::optional<int> hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// Drops blanks at the front; tells whether there were any.
constexpr bool skipBlanks(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isBlank(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

// The text without the blanks around it.
constexpr std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Drops the prefix if the text starts with it; tells whether it did.
constexpr bool skipPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace color::scanning
