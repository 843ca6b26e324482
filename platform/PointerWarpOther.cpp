#include "PointerWarpNative.h"

namespace platform {

// No windowing system here lets the program place the pointer finer than Qt does.
bool movePointerNatively(QPoint) {
    return false;
}

std::optional<QPoint> pointerNatively() {
    return std::nullopt;
}

} // namespace platform
