#pragma once

namespace platform {

// Whether the windowing system places windows itself and keeps the global cursor position to
// itself (Wayland); a window is then moved by handing the drag to the compositor, where
// elsewhere the program places it under the pointer.
bool compositorPlacesWindows();

} // namespace platform
