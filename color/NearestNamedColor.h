#pragma once

#include "ColorDifference.h"
#include "ColorNameTable.h"

#include <cstddef>
#include <span>

namespace color {

struct NearestColor {
    std::size_t index = 0; // of the nearest candidate
    double difference = 0; // CIEDE2000 to it
};

// The candidate that looks nearest the colour by CIEDE2000; of several equally near, the first.
// There must be at least one candidate.
NearestColor nearestOf(const LabColor& color, std::span<const LabColor> candidates);

struct NearestName {
    const NamedColor* named = nullptr; // the entry of the colour name table
    double difference = 0;             // CIEDE2000 to it; 0 for a colour with a name
};

// The entry of the colour name table that looks nearest the colour, its name being the text the
// name box shows for it ("cyan или aqua"); of several equally near, the earlier in the table.
NearestName nearestNamedColor(ColorValue value);

} // namespace color
