#pragma once

#include <string>
#include <vector>

// The texts the paste is timed on: every named colour written in every form that the copy menu
// writes, in both letter cases, in the modern CSS forms and the other Windows ones that browsers
// and code write, and in CSS Color 4's other spaces (SpaceForms.h), shuffled with a fixed seed so
// that every run reads the same texts in the same order and no branch predictor learns the
// sequence.
std::vector<std::string> pasteMix();

// The rgb(r, g, b) texts of the mix, which the reference reads with std::sscanf.
std::vector<std::string> rgbFunctionsOf(const std::vector<std::string>& mix);
