/*
 * On Wayland, flushes all C output streams itself before exiting, because _Exit skips that.
 */
#include "ProcessEnd.h"

#include "WindowPlacement.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void endAtOnceWhereTheTeardownCanHang(int status) {
    if (!compositorPlacesWindows())
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform
