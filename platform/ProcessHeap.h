#pragma once

namespace platform {

// Has every thread allocate from the one heap, so that what a short-lived thread frees serves the
// rest of the process rather than staying with a thread that has ended. Called before the first
// thread starts. Where the C library keeps no heaps by thread, it does nothing.
void useOneHeapForEveryThread();

} // namespace platform
