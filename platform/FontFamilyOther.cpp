#include "FontFamily.h"

namespace platform {

// Windows and macOS name fonts by the families they are drawn in.
QString drawnFamily(const QString& family) {
    return family;
}

} // namespace platform
