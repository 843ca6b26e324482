#pragma once

#include "ColorSpaceMatrices.h"

// The colour spaces of CSS Color 4 and the way from each of them to sRGB and to Oklab, with the
// matrices and transfer functions of its sample code. Every transfer function is extended to
// negative values by reflection, as the sample code extends it, so that a colour outside a
// space's gamut keeps its place.
namespace color {

using matrices::Triple;

enum class ColorSpace {
    Srgb,            // red, green and blue, gamma-encoded, in gamut from 0 to 1
    SrgbLinear,      // the same in linear light
    DisplayP3,       // Display P3's primaries with sRGB's transfer function
    DisplayP3Linear, // the same in linear light
    A98Rgb,          // Adobe RGB (1998)
    ProphotoRgb,     // ProPhoto RGB, relative to D50
    Rec2020,         // ITU-R BT.2020-2
    XyzD50,          // CIE XYZ relative to D50
    XyzD65,          // CIE XYZ relative to D65
    Lab,             // CIE Lab, relative to D50: L from 0 to 100
    Lch,             // CIE LCH: L, chroma, hue in degrees
    Oklab,           // Oklab: L from 0 to 1
    Oklch,           // OkLCh: L, chroma, hue in degrees
};

// The colour given by three coordinates of a space in sRGB, gamma-encoded; a colour outside
// sRGB's gamut has components below 0 or above 1.
Triple srgbOf(ColorSpace space, const Triple& coordinates);

// The colour given by three coordinates of a space in Oklab.
Triple oklabOf(ColorSpace space, const Triple& coordinates);

// Between gamma-encoded sRGB and Oklab, as the paste maps colours and the copy menu writes them.
Triple oklabFromSrgb(const Triple& srgb);
Triple srgbFromOklab(const Triple& oklab);

// Between Oklab and OkLCh, the hue in degrees from 0 up to 360.
Triple oklchFromOklab(const Triple& oklab);
Triple oklabFromOklch(const Triple& oklch);

} // namespace color
