#pragma once

#include <string>

namespace color {

// The number with exactly `decimals` decimals after its point, rounded to the nearest, in the C
// locale whatever the program's: "0.576", "25.3". A number that rounds to zero has no sign.
std::string fixedDecimals(double value, int decimals);

} // namespace color
