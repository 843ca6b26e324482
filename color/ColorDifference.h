#pragma once

#include "ColorValue.h"

// How far apart two colours look: CIELAB and the CIEDE2000 colour difference.
namespace color {

struct LabColor {
    double lightness = 0; // L*, 0..100
    double a = 0;         // a*, green (-) to red (+)
    double b = 0;         // b*, blue (-) to yellow (+)
};

// The colour in CIELAB under D65: its levels through the sRGB transfer function (IEC 61966-2-1)
// to linear light, then through the standard's matrix to XYZ, white being the matrix's own (so
// that a grey has a* = b* = 0 exactly).
LabColor labOf(ColorValue value);

// The colour's relative luminance, Y of the same XYZ, from 0 (black) to 1 (white): what the
// contrast of text on a ground is reckoned from.
double relativeLuminance(ColorValue value);

// CIEDE2000 (CIE 142-2001) with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) set it out.
double ciede2000(const LabColor& first, const LabColor& second);

// A floor under ciede2000(first, second) that is cheap to work out: its lightness term alone.
// The chroma and hue terms together are never below 0, since the rotation term R_T lies within
// -sqrt(3)..sqrt(3), short of the -2 or 2 that could make them so.
double ciede2000LightnessFloor(const LabColor& first, const LabColor& second);

} // namespace color
