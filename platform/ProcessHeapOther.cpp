#include "ProcessHeap.h"

namespace platform {

// This C library keeps no heap of a thread's own for what the thread frees.
void useOneHeapForEveryThread() {}

} // namespace platform
