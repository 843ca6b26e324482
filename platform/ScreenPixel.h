#pragma once

#include "color/ColorValue.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

class QScreen;

namespace platform {

// Reading the screen in its device pixels, for picking a colour from anywhere on it.
//
// Points are in global logical coordinates, as Qt delivers them (a mouse event's
// globalPosition()). At a screen scale above 1 one logical pixel covers several device pixels,
// at a fractional scale (1.25) a varying number of them: the pixel under a point is the device
// pixel the point lies on, as Qt maps it, not the one at the rounded logical position.

// A position that came from a whole device pixel, taken to logical pixels and back, can come
// back a hair below it: what is added before a device position is rounded down.
inline constexpr qreal kRoundTripSlack = 1e-6;

// A device pixel of one screen: the screen, and the pixel in the screen's own device pixels,
// its top-left corner at 0, 0.
struct DevicePixel {
    QScreen* screen = nullptr;
    QPoint pixel;
};

// The device pixel under a point; nothing where the point is on no screen.
std::optional<DevicePixel> devicePixelUnder(QPointF globalPosition);

// The point in the middle of the device pixel that lies `step` device pixels from the one under
// a point, on the same screen and kept on it; the point itself where it is on no screen.
QPointF devicePixelsAway(QPointF globalPosition, QPoint step);

// The device pixels around the one under a point: a square image of 2 × reach + 1 pixels a side,
// whose middle pixel is the one under the point, one image pixel for each device pixel. Pixels
// beyond the screen's edges are transparent. A null image where the point is on no screen or the
// screen gives no picture of itself (Wayland, and any platform whose grab is empty).
QImage screenPixelsAround(QPointF globalPosition, int reach);

// The colour of the middle pixel of such a picture; nothing where it is off the screen or the
// picture is null.
std::optional<color::ColorValue> middleColorOf(const QImage& pixels);

// The colour of the device pixel under a point: the middle of screenPixelsAround(point, 0).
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
