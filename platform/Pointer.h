#pragma once

#include <QPoint>

namespace platform {

// The mouse cursor's position on the screen, in logical pixels: the units the window's own
// position is set in, at any screen scale.
QPoint cursorPosition();

// Whether the windowing system places windows itself and keeps the global cursor position to
// itself (Wayland); a window is then moved by handing the drag to the compositor.
bool compositorPlacesWindows();

} // namespace platform
