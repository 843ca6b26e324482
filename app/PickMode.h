#pragma once

#include "app/PickRequest.h"

#include <functional>

// A pick from the screen without the main window, for a desktop shortcut and for scripts.
namespace app {

// Picks a colour as the eyedropper of the colour strip does, on a surface of the pick's own, or
// through the desktop's portal where the screen cannot be read; writes it on the output stream
// in the form asked for, with a line break, and puts it on the clipboard as asked. Returns the
// exit status: kPickedStatus, kNothingPickedStatus where the user gave up or the form has
// nothing for the colour, and kNoPickStatus, having said why on the error stream, where no pick
// was possible. prepareForText is what the program's first text needs; it is run once the
// crosshair holds the keyboard and the pointer, before the loupe writes its first hex code, so
// that the crosshair waits for none of it.
int pickFromTheScreen(const PickRequest& request, const std::function<void()>& prepareForText);

} // namespace app
