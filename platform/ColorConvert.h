#pragma once

#include "color/ColorValue.h"

#include <QColor>

// Qt keeps colours as 0xAARRGGBB; the program keeps them with red in the lowest byte.
namespace platform {

inline QColor toQColor(color::ColorValue value) {
    return QColor(color::redOf(value), color::greenOf(value), color::blueOf(value));
}

inline color::ColorValue fromQRgb(QRgb rgb) {
    return color::compose(static_cast<color::ColorLevel>(qRed(rgb)),
                          static_cast<color::ColorLevel>(qGreen(rgb)),
                          static_cast<color::ColorLevel>(qBlue(rgb)));
}

} // namespace platform
