#include "FixedDecimals.h"

#include <array>
#include <charconv>

namespace color {

std::string fixedDecimals(double value, int decimals) {
    // Room for a magnitude of up to 10^15 and the decimals asked for by the forms.
    std::array<char, 48> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string written(text.data(), end);
    if (written.front() == '-' && written.find_first_not_of("-0.") == std::string::npos)
        written.erase(0, 1);
    return written;
}

} // namespace color
