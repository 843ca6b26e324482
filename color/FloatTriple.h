#pragma once

#include "ColorValue.h"

#include <optional>
#include <string_view>

namespace color {

// A colour as shader, game and app code writes it: red, green and blue as three numbers from 0
// to 1, each with a decimal point, separated by commas ("0.576, 0.439, 0.847"); or the same
// between the brackets of GLSL's vec3() ("vec3(0.576, 0.439, 0.847)"). A number has digits on
// at least one side of its point and no sign or exponent (".5", "1.", "0.576"). Each level is
// the number times 255, rounded, a half up. The text is in lower case with the blanks around it
// gone; nothing for any other text, a number past 1 among them.
std::optional<ColorValue> colorFromFloatTriple(std::string_view text);

} // namespace color
