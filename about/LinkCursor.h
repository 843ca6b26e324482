#pragma once

#include <QCursor>
#include <QImage>

namespace about {

// The mouse cursor over the about box's two links: a hand pointing up with its index finger,
// black outline and white fill, its hot spot on the fingertip.
QCursor makeLinkCursor();

// The cursor's picture, 32 x 32 pixels in ARGB: black, white or fully transparent.
QImage linkCursorImage();

} // namespace about
