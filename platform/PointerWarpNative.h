#pragma once

#include <QPoint>

#include <optional>

namespace platform {

// The pointer in device pixels, where the platform gives a program that. One file for each
// windowing system defines these.

// Puts the pointer on a device pixel, given in the windowing system's own coordinates, and
// returns true, where the platform lets a program do so; returns false elsewhere.
bool movePointerNatively(QPoint nativePosition);
// The device pixel the pointer is on, in the windowing system's own coordinates, where the
// platform tells it; nothing elsewhere.
std::optional<QPoint> pointerNatively();

} // namespace platform
