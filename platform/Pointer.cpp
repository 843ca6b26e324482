/*
 * Answers pointer and platform questions from Qt's application state.
 */
#include "Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

QPoint cursorPosition() {
    return QCursor::pos();
}

bool compositorPlacesWindows() {
    // The prefix also matches longer plugin names such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
