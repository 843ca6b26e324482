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

// The sizes the main window carries its icon in: what a task bar or a window switcher shows, at
// screen scales up to 2. The larger sizes reach the desktop through the installed icon theme;
// decoding them and handing them to the windowing system at every start would only slow it.
inline constexpr std::array<int, 4> kWindowIconSizes = {16, 32, 48, 64};

// The program icon with every size of kWindowIconSizes.
QIcon windowIcon();

// The about box's photograph, kPhotographSize.
QPixmap photograph();

} // namespace assets
