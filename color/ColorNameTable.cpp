/*
 * Finds the table entry for an exact colour value by binary search, relying on the strict
 * ascending order checked at compile time.
 */
#include "ColorNameTable.h"

namespace color {

const NamedColor* findNamedColor(ColorValue value) {
    const auto entry = std::lower_bound(
        ColorNameTable.begin(), ColorNameTable.end(), value,
        [](const NamedColor& named, ColorValue wanted) { return named.value < wanted; });
    if (entry == ColorNameTable.end() || entry->value != value)
        return nullptr;
    return &*entry;
}

} // namespace color
