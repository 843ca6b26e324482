#pragma once

#include <QPointF>

namespace platform {

// Moves the pointer to the device pixel under a point (global logical coordinates), as a mouse
// moved there would: the window under it, or the one that holds the mouse, is told of the move.
// Exactly to that device pixel where the windowing system lets a program place the pointer
// (X11); elsewhere to the logical pixel the point lies in, which at scale 1 is that device pixel.
// Wayland keeps the pointer to the compositor, and there it does not move.
void movePointerTo(QPointF globalPosition);

// Where the pointer is, in global logical coordinates: to the device pixel where the windowing
// system tells it so (X11), elsewhere at the logical pixel Qt gives (QCursor::pos()).
QPointF pointerPosition();

} // namespace platform
