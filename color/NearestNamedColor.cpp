#include "NearestNamedColor.h"

#include <array>

namespace color {

namespace {

// Every named colour in CIELAB, worked out once, at the first question.
const std::array<LabColor, ColorNameTable.size()>& namedColorsInLab() {
    static const std::array<LabColor, ColorNameTable.size()> inLab = [] {
        std::array<LabColor, ColorNameTable.size()> colors{};
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = labOf(ColorNameTable[i].value);
        return colors;
    }();
    return inLab;
}

} // namespace

NearestColor nearestOf(const LabColor& color, std::span<const LabColor> candidates) {
    NearestColor nearest{0, ciede2000(color, candidates[0])};
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        // A candidate whose lightness alone puts it further than the nearest so far loses.
        if (ciede2000LightnessFloor(color, candidates[i]) > nearest.difference)
            continue;
        const double difference = ciede2000(color, candidates[i]);
        if (difference < nearest.difference)
            nearest = {i, difference};
    }
    return nearest;
}

NearestName nearestNamedColor(ColorValue value) {
    const NearestColor nearest = nearestOf(labOf(value), namedColorsInLab());
    return {&ColorNameTable[nearest.index], nearest.difference};
}

} // namespace color
