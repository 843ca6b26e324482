#pragma once

// The about box's two links, in the order of their sentences: for the steps that drive the box
// and for the random actions that click them.
namespace aboutdriving {

enum class Link { Mail, HomePage };

} // namespace aboutdriving
