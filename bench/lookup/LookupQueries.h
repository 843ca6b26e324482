#pragma once

#include "color/ColorNameTable.h"

#include <vector>

// The colours the lookups are asked about: every named colour and, as many, colours just beside
// them that have no name, shuffled with a fixed seed so that every run asks the same questions
// in the same order and no branch predictor learns the sequence.
std::vector<color::ColorValue> lookupQueries();
