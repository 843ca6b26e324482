#pragma once

#include "ColorFromText.h"

#include <optional>
#include <string_view>

namespace color {

// A colour written as a CSS Color 4 colour function, read as CSS reads it. The text is in lower
// case with the blanks around it gone. Nothing where it does not open with the name of a colour
// function and its bracket; NoColor where it does but is no such colour.
//
// - rgb() and rgba(), hsl() and hsla() (each pair the same but for its name), hwb(), lab(),
//   lch(), oklab(), oklch(), and color() with a predefined space: srgb, srgb-linear, display-p3,
//   display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz (which is xyz-d65), xyz-d50, xyz-d65.
// - The modern syntax: three components, each a number, a percentage or "none", as the function
//   takes them, and an alpha after a "/" ("rgb(147 112 216 / 50%)", "oklch(63.7% 0.237 25.3)").
//   rgb(), rgba(), hsl() and hsla() also take the legacy syntax, with commas, an alpha after a
//   fourth, and no "none": rgb() with numbers alone or percentages alone, hsl() with a hue and
//   two percentages ("rgb(147, 112, 216)", "hsla(260, 57%, 64%, 0.5)").
// - Numbers as CSS Values 4 writes them (css::takeNumber), a hue a number of degrees or an angle
//   in deg, grad, rad or turn, taken round the circle from any value. "none" is a missing
//   component, which counts as 0. White space between the arguments is optional.
// - Values past their range are clamped as CSS clamps them: rgb() levels to 0..255, hsl()'s
//   saturation to 0 and above, and the sRGB colour that hsl() and hwb() give to sRGB's gamut;
//   L to 0..100 in lab() and lch() and to 0..1 in oklab() and oklch(); chroma to 0 and above.
//   The alpha is clamped to 0..1.
// - A colour of the other functions that lies outside sRGB is brought into it by CSS Color 4's
//   gamut mapping (GamutMapping.h); the outcome tells when a screen would show the difference.
// - A colour whose alpha is below 1 is Translucent; "none" as the alpha is 0.
std::optional<PastedColor> colorFromCssFunction(std::string_view text);

} // namespace color
