#pragma once

#include <cstdint>

namespace color {

// The whole number nearest numerator / denominator, a half rounded up; for a numerator of 0 or
// more and a denominator above 0.
constexpr std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

static_assert(roundedQuotient(5, 2) == 3 && roundedQuotient(7, 3) == 2 &&
              roundedQuotient(0, 9) == 0);

} // namespace color
