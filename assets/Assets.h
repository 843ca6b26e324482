#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <array>
#include <span>

namespace assets {

// The sizes, in pixels, that the program icon is drawn at, smallest first; each has a square PNG
// of its own. The list is written once, in CMakeLists.txt, which also installs the PNGs.
inline constexpr std::array kIconSizes{TONARIK_ICON_SIZES};
static_assert(std::is_sorted(kIconSizes.begin(), kIconSizes.end()));

// The about box's photograph, in pixels.
inline constexpr QSize kPhotographSize{120, 147};

// The sizes the main window carries its icon in: those of kIconSizes up to 64 pixels, what a task
// bar or a window switcher shows at screen scales up to 2. The larger sizes reach the desktop
// through the installed icon theme; decoding them and handing them to the windowing system at
// every start would only slow it.
inline constexpr int kLargestWindowIconSize = 64;
inline constexpr std::span<const int>
    kWindowIconSizes(kIconSizes.begin(), std::upper_bound(kIconSizes.begin(), kIconSizes.end(),
                                                          kLargestWindowIconSize));

// The program icon with every size of kWindowIconSizes.
QIcon windowIcon();

// The about box's photograph, kPhotographSize.
QPixmap photograph();

} // namespace assets
