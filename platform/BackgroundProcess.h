#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace platform {

// A process of the program's own that outlives the one that started it, for what must stay with
// a running program after the command that asked for it has returned: on X11 and Wayland a
// copied text stays with the program that copied it.

// Whether a copied text stays on the clipboard after the program that copied it has ended, as on
// Windows and macOS, where the system keeps it; not on X11 and Wayland.
bool clipboardOutlivesTheProgram();

// Starts the program in the background, in a session of its own without the terminal, so that it
// outlives this process and its terminal, and waits until it tells that it is ready
// (tellStarterReady()), ends, or the patience runs out. True where it told so; a program that
// has not is left to itself.
bool startInBackground(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds patience);

// In the program started so: tells its starter that it is ready, once; its standard output
// writes nowhere afterwards.
void tellStarterReady();

} // namespace platform
