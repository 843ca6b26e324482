#pragma once

#include "color/ColorDifference.h"
#include "color/ColorNameTable.h"

#include <array>

// The plainest nearest-colour search, to set CIEDE2000's against: the straight distance in
// CIELAB (CIE76, delta E*ab) to each named colour, worked out once in CIELAB.
class NearestByCie76 {
public:
    NearestByCie76();
    const color::NamedColor& nearest(color::ColorValue value) const;

private:
    std::array<color::LabColor, color::ColorNameTable.size()> m_named;
};
