#pragma once

#include <QImage>

namespace assets::art {

// The program icon at size x size pixels, ARGB premultiplied: a dark rounded tile bearing a ring
// of twelve colour swatches around a white "#". Each size is drawn to its own measurements, so
// only the sizes of assets::kIconSizes are drawn; any other gives a null image.
QImage drawProgramIcon(int size);

} // namespace assets::art
