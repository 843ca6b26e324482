#pragma once

#include <QBitmap>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QStringView>

namespace pickers {

inline constexpr int kPaletteCursorSize = 32;
inline constexpr QPoint kPaletteCursorHotSpot{15, 15};

// The cursor shown over the spectrum palette: four white arrowheads with a black outline, one
// in each diagonal quadrant, each pointing at the hot spot; the hot-spot pixel itself inverts
// the screen under it, and everything else is transparent. It is made for the platform the
// application runs on.
QCursor makePaletteCursor();

// The same cursor for the named Qt platform ("xcb", "wayland", "windows", ...). Where the
// platform inverts the screen under a cursor pixel it is made from the two planes below;
// elsewhere from paletteCursorImage(), as a bitmap cursor gives Wayland an empty picture.
QCursor makePaletteCursor(QStringView platformName);

// Whether the named platform's cursors can invert the screen under a pixel: X11's and
// Windows' can; the others (Wayland, macOS, ...) show pictures with an alpha channel.
bool platformInvertsCursorPixels(QStringView platformName);

// Its two 32 × 32 planes, in Qt's cursor convention: bitmap 1 and mask 1 is black, bitmap 0 and
// mask 1 white, bitmap 0 and mask 0 transparent, bitmap 1 and mask 0 inverts the screen (on
// X11 and Windows; other systems may show such a pixel otherwise). A set bit is Qt::color1.
QBitmap paletteCursorBitmap();
QBitmap paletteCursorMask();

// The hot-spot pixel where the screen cannot be inverted: mid grey, the one colour nearest to
// the inverse of every colour taken together (the least-squares nearest, 255 - x averaged over
// all levels x). Like the inverted pixel, it stands out from all but the middle greys.
inline constexpr QRgb kPaletteCursorCentreWithoutInversion = qRgb(128, 128, 128);

// The cursor as a 32 × 32 ARGB picture: black, white, fully transparent, and the hot-spot pixel
// opaque in kPaletteCursorCentreWithoutInversion.
QImage paletteCursorImage();

} // namespace pickers
