#pragma once

#include "color/ColorValue.h"
#include "platform/Twips.h"

#include <QKeyCombination>

// Places of the main window's controls: left and top inside the container, width and height,
// all in twips. platform/Twips.h turns them into logical pixels.
namespace layout {

using twips::Place;

// The client area; the window has no border, so this is also its outer size.
inline constexpr Place kWindow{0, 0, 6150, 3780};

// The view area, upper left. The three views lie on top of one another inside the view frame.
inline constexpr Place kViewFrame{90, 90, 3870, 1980};
inline constexpr Place kSwatchViewChoice{90, 225, 1050, 285};
inline constexpr Place kListViewChoice{1260, 225, 1140, 285};
inline constexpr Place kPaletteViewChoice{2520, 225, 960, 285};
inline constexpr Place kSwatchView{105, 585, 3660, 1305};
inline constexpr Place kPaletteView{120, 600, 3645, 1290};
inline constexpr Place kNameList{120, 615, 3630, 1230};

// The readouts and the output controls, upper right.
inline constexpr Place kHelpButton{4155, 270, 855, 285};
inline constexpr Place kExitButton{5100, 270, 855, 285};
inline constexpr Place kCopyDecimalChoice{4110, 660, 240, 240};
inline constexpr Place kDecimalBox{4365, 630, 1590, 285};
inline constexpr Place kCopyHexChoice{4110, 1020, 240, 240};
inline constexpr Place kHexBox{4365, 990, 1320, 285};
inline constexpr Place kCaseButtons{5700, 990, 330, 345};
inline constexpr Place kUpperCaseButton{15, 15, 240, 150};  // in the case buttons' frame
inline constexpr Place kLowerCaseButton{30, 150, 240, 150}; // in the case buttons' frame
inline constexpr Place kCopyNameChoice{4110, 1380, 240, 240};
inline constexpr Place kNameBox{4365, 1350, 1590, 285};
inline constexpr Place kCopyButton{4140, 1755, 1815, 300};

// The level controls and the colour strip along the bottom. The strip reaches 30 twips past the
// left, right and bottom edges, so the visible strip fills the whole width.
inline constexpr Place kRedTrackBar{60, 2325, 5460, 255};
inline constexpr Place kRedLevelBox{5550, 2295, 375, 285};
inline constexpr Place kGreenTrackBar{60, 2610, 5460, 255};
inline constexpr Place kGreenLevelBox{5550, 2565, 375, 285};
inline constexpr Place kBlueTrackBar{60, 2880, 5460, 255};
inline constexpr Place kBlueLevelBox{5550, 2835, 375, 285};
inline constexpr Place kColorStrip{-30, 3195, 6210, 615};
// The key that starts a pick with the strip's eyedropper, as a click on the strip does; the
// strip's tooltip names it. No control of the window takes it, nor do the desktops.
inline constexpr QKeyCombination kEyedropperKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

// The track bars: levels 0..255; the arrow keys move by 1, the page keys and clicks on the
// channel by 5.
inline constexpr int kLevelMin = 0;
inline constexpr int kLevelMax = 255;
inline constexpr int kArrowStep = 1;
inline constexpr int kPageStep = 5;

// The start positions of the track bars are the only source of the start-up colour.
inline constexpr int kStartRed = 147;
inline constexpr int kStartGreen = 112;
inline constexpr int kStartBlue = 216;

// The level boxes' backgrounds mark their channels: light red, light green, light cyan.
inline constexpr color::ColorValue kRedLevelBackground = 8421631;   // #FF8080
inline constexpr color::ColorValue kGreenLevelBackground = 8454016; // #80FF80
inline constexpr color::ColorValue kBlueLevelBackground = 16777088; // #80FFFF
inline constexpr int kLevelTextMaxLength = 3;

} // namespace layout
