#pragma once

#include "color/ColorForms.h"
#include "color/ColorTemplate.h"
#include "color/ColorText.h"
#include "color/ColorValue.h"

#include <optional>
#include <string>
#include <variant>

// A pick from the screen without the main window, as the command line asks for it: the form the
// colour is written in, or a template of the user's, and whether it goes on the clipboard too.
namespace app {

struct PickRequest {
    std::variant<color::ColorForm, color::ColorTemplate> format = color::ColorForm::HexCode;
    color::LetterCase letterCase = color::LetterCase::Upper;
    bool copy = false;
};

// The exit statuses of a pick: a colour was written; nothing was (the user gave up, or the form
// has nothing for the colour); no pick was possible.
inline constexpr int kPickedStatus = 0;
inline constexpr int kNothingPickedStatus = 1;
inline constexpr int kNoPickStatus = 2;

// The colour as the request writes it; nothing where the name form meets a colour without a
// name.
std::optional<std::string> writtenColor(const PickRequest& request, color::ColorValue value);

} // namespace app
