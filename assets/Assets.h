#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <array>

namespace assets {

// The sizes, in pixels, that the program icon is drawn at; each has a square PNG of its own.
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

// The about box's photograph, in pixels.
inline constexpr QSize kPhotographSize{120, 147};

// The program icon with every size of kIconSizes.
QIcon programIcon();

// The about box's photograph, kPhotographSize.
QPixmap photograph();

} // namespace assets
