/*
 * Limits glibc's malloc to one arena, whose lock all threads share.
 */
#include "ProcessHeap.h"

#include <malloc.h>

namespace platform {

void useOneHeapForEveryThread() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace platform
