#pragma once

#include "ColorFromText.h"
#include "ColorSpaces.h"

namespace color {

// The opaque colour that a colour of a space is shown as: its sRGB levels, brought into sRGB's
// gamut by CSS Color 4's gamut mapping where it lies outside. The outcome's outOfGamut tells where
// it lay so far outside that the levels shown differ from its own, clipped.
PastedColor screenColorOf(ColorSpace space, const Triple& coordinates);

} // namespace color
