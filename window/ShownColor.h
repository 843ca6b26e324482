#pragma once

#include "color/ColorText.h"
#include "color/ColorValue.h"
#include "output/Readout.h"

// The colour on show, with the two choices that shape its readouts: the letter case of the hex
// code and the readout the copy takes. Everything else the window shows follows from these.
struct ShownColor {
    color::ColorValue value = 0;
    color::LetterCase letterCase = color::LetterCase::Upper;
    output::Readout copyChoice = output::Readout::Hex;
};
