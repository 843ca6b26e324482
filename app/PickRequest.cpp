/*
 * Turns a colour into text through whichever of the two formats the request holds.
 */
#include "PickRequest.h"

namespace app {

std::optional<std::string> writtenColor(const PickRequest& request, color::ColorValue value) {
    if (const auto* colorTemplate = std::get_if<color::ColorTemplate>(&request.format))
        return colorTemplate->fill(value, request.letterCase);
    const color::ColorForm form = std::get<color::ColorForm>(request.format);
    std::string written = color::colorInForm(form, value, request.letterCase);
    // An empty text becomes nullopt, so that the caller writes no blank line.
    if (written.empty())
        return std::nullopt;
    return written;
}

} // namespace app
