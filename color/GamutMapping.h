#pragma once

#include "ColorSpaces.h"

// CSS Color 4's gamut mapping into sRGB: the binary search on OkLCh chroma with local MINDE, by
// deltaEOK and a just noticeable difference of 0.02, which keeps a colour's lightness and hue and
// gives up only as much chroma as sRGB needs.
namespace color {

// Whether gamma-encoded sRGB components lie within sRGB's gamut, from 0 to 1 each.
bool inSrgbGamut(const Triple& srgb);

// The colour that a colour outside sRGB (its gamma-encoded sRGB components, and the same colour
// in Oklab) is shown as: gamma-encoded sRGB components from 0 to 1 each. A colour inside sRGB is
// given back as it is.
Triple srgbGamutMapped(const Triple& srgb, const Triple& oklab);

} // namespace color
