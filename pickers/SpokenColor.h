#pragma once

#include "color/ColorValue.h"

#include <QString>

namespace pickers {

// A colour as a screen reader says it: its name, as the name box shows it after a pick of the
// colour, and its hex code in upper case ("mediumpurple, #9370D8", "magenta или fuchsia,
// #FF00FF"); the hex code alone for a colour without a name ("#F8E909").
QString spokenColor(color::ColorValue value);

} // namespace pickers
