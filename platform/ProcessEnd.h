#pragma once

namespace platform {

// Ends the process at once with the status given, its output and error streams written out,
// where the application object's teardown of the windowing system can hang; returns elsewhere,
// and the application object goes as usual. Called once the event loop has ended and every window
// is gone, with the application object still there.
//
// Qt 6.4's Wayland platform can hang as it is torn down: its event thread waits for a read of
// the connection that the main thread began as its event loop ended and never finished, and the
// main thread waits for that thread to end. What the teardown does there, the end of the
// connection does too: the compositor drops the program's surfaces, and its clipboard offer goes
// as it would at any end.
void endAtOnceWhereTheTeardownCanHang(int status);

} // namespace platform
