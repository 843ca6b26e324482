/*
 * Matches Qt's platform name by its start, so wayland-egl counts too.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>

namespace platform {

bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
