#include "FontFamily.h"

namespace platform {

// Windows and macOS name fonts by the families they are drawn in.
QString drawnFamily(const QString& family) {
    return family;
}

// Nor do they read a configuration of their own before their first font.
FontConfigurationReadAhead::FontConfigurationReadAhead() = default;

} // namespace platform
