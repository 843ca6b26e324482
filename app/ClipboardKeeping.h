#pragma once

#include <QString>

// A text put on the clipboard to stay there after the program that put it there has ended. On X11
// and Wayland a copied text stays with the program that copied it, so a process of the program's
// own keeps it in the background, as xclip and wl-copy do, until another program takes the
// clipboard; elsewhere the system keeps it.
namespace app {

// Puts the text on the clipboard to stay, and returns once it is there: true, or false where no
// process could be started to keep it, or that process could not take the clipboard.
bool copyToStay(const QString& text);

// The process that copyToStay() starts: it takes the clipboard with the text, tells its starter
// so, and serves the text until another program takes the clipboard. On Wayland it takes the
// clipboard without a window, through the compositor's data control, where the compositor has
// that (sway and the other wlroots compositors, KWin); elsewhere through Qt's clipboard, which
// a Wayland compositor lets set the clipboard only for a program with an input event of its own,
// and which a compositor that insists on that refuses. Its exit status: 0.
int keepOnClipboard(const QString& text);

} // namespace app
