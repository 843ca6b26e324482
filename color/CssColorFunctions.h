#pragma once

#include "ColorFromText.h"

#include <string_view>

namespace color {

// A colour written as a CSS Color 4 function: rgb(), rgba(), hsl() or hsla(), which are the same
// but for their names. The text is in lower case with the blanks around it gone.
//
// - The three components and an optional alpha are separated by commas, the alpha after a fourth
//   ("rgb(147, 112, 216)", "hsla(260, 57%, 64%, 0.5)"), or by blanks, the alpha after a "/"
//   ("rgb(147 112 216 / 50%)"); blanks around the commas and the "/" are optional.
// - A number has no sign and at most three digits before the point: "255", "0.5", ".5".
// - rgb(): each level a number 0..255 or a percentage 0%..100%; with commas, all three alike.
// - hsl(): the hue a number of degrees, with "deg", "turn" or nothing after it, taken round the
//   circle; the saturation and lightness percentages 0%..100%.
// - The alpha a number 0..1 or a percentage 0%..100%.
//
// A level is the exact value rounded, a half up, as CSS Color 4 gives the nearest sRGB value.
// Numbers are read to six decimals, and past them only whether any digit but 0 follows, which is
// all that a range or an alpha of exactly 1 asks; hsl() is worked in thousandths of a degree and
// of a percent. NoColor for any other text.
PastedColor colorFromCssFunction(std::string_view text);

} // namespace color
