#pragma once

#include "color/ColorValue.h"

#include <string>
#include <vector>

// A colour in the CSS Color 4 spaces that the copy menu does not write: lab(), lch(), oklab(),
// hwb(), and color() in display-p3, srgb-linear and xyz-d65, each to four decimals, as a browser's
// developer tools write them. Worked here from the sample code's matrices, inverted where the
// program needs only the one way.
std::vector<std::string> spaceFormsOf(color::ColorValue value);

// Colours far outside sRGB, which the paste brings into it by gamut mapping: the primaries and
// secondaries of Display P3 and Rec. 2020, and OkLCh colours of high chroma round the circle.
std::vector<std::string> outOfGamutTexts();

// OkLCh colours inside sRGB, of the same lightness as those above: the same conversion with no
// gamut mapping.
std::vector<std::string> inGamutOklchTexts();
