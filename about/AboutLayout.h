#pragma once

#include "platform/Twips.h"

// Places of the about box's controls: left and top inside the container, width and height, all
// in twips.
namespace about::layout {

using twips::Place;

// The client area.
inline constexpr Place kWindow{0, 0, 6210, 3705};

// The photograph's box is 151.33 pixels high and comes out 151: the 147-pixel photograph
// inside the box's two-pixel border above and below.
inline constexpr Place kPhoto{135, 135, 1860, 2270};
inline constexpr Place kDescription{2115, 135, 3930, 2400};
inline constexpr Place kLinksFrame{135, 2475, 5895, 1080};
inline constexpr Place kLinkSentences{135, 300, 5565, 885}; // in the links frame

// The two links have no place of their own: each is written into the sentences, one blank after
// the word that ends its sentence, and wraps with them.

} // namespace about::layout
