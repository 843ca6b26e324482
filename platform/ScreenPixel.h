#pragma once

#include "color/ColorValue.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace platform {

// Reading the colour of one pixel of the screen, for picking a colour from anywhere on it.
//
// The point is in global logical coordinates, as Qt delivers them (a mouse event's
// globalPosition()). At a screen scale above 1 one logical pixel covers several device pixels,
// at a fractional scale (1.25) a varying number of them: the pixel read is the device pixel the
// point lies on, as Qt maps it, not the one at the rounded logical position. Nothing comes back
// where the point is on no screen or the screen gives no picture of itself (Wayland, and any
// platform whose grab is empty).
std::optional<color::ColorValue> screenPixelColor(QPointF globalPosition);

// Whether the screen can be read on this platform. Not under Wayland, whose compositor keeps
// the screen to itself, nor under XWayland in a Wayland session, where the X root window shows
// only the X clients, nor where a grab gives no picture; picking from the screen then goes
// through the desktop portal.
bool screenCanBeRead();

// The platform part of the answer: Qt's platform name, the session type
// (XDG_SESSION_TYPE) and the Wayland display (WAYLAND_DISPLAY).
bool screenReadableIn(const QString& platformName, const QString& sessionType,
                      const QString& waylandDisplay);

} // namespace platform
