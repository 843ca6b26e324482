#pragma once

#include <QImage>
#include <QSize>

namespace assets::art {

// The about box's photograph: a drawn head and shoulders of nobody in particular, in flat
// colours on a soft background, filling an image of the given size (drawn for 120 x 147).
QImage drawPortrait(QSize size);

} // namespace assets::art
