#pragma once

#include "color/ColorValue.h"
#include "platform/Twips.h"

// Places of the main window's controls: left and top inside the container, width and height,
// all in twips. The converters in platform/Twips.h turn them into logical pixels at compile time.
namespace form1 {

using twips::Place;

// The client area; the window has no border, so this is also its outer size.
inline constexpr Place kWindow{0, 0, 6150, 3780};

// The view area, upper left. The three views lie on top of one another inside Frame1.
inline constexpr Place kFrame1{90, 90, 3870, 1980};
inline constexpr Place kOption4{90, 225, 1050, 285};
inline constexpr Place kOption5{1260, 225, 1140, 285};
inline constexpr Place kOption6{2520, 225, 960, 285};
inline constexpr Place kPicture3{105, 585, 3660, 1305};
inline constexpr Place kPicture2{120, 600, 3645, 1290};
inline constexpr Place kList1{120, 615, 3630, 1230};

// The readouts and the output controls, upper right.
inline constexpr Place kCommand3{4155, 270, 855, 285};
inline constexpr Place kCommand1{5100, 270, 855, 285};
inline constexpr Place kOption1{4110, 660, 240, 240};
inline constexpr Place kText5{4365, 630, 1590, 285};
inline constexpr Place kOption2{4110, 1020, 240, 240};
inline constexpr Place kText6{4365, 990, 1320, 285};
inline constexpr Place kFrame2{5700, 990, 330, 345};
inline constexpr Place kOption7{15, 15, 240, 150};  // in Frame2
inline constexpr Place kOption8{30, 150, 240, 150}; // in Frame2
inline constexpr Place kOption3{4110, 1380, 240, 240};
inline constexpr Place kText7{4365, 1350, 1590, 285};
inline constexpr Place kCommand2{4140, 1755, 1815, 300};

// The level controls and the colour strip along the bottom. The strip reaches 30 twips past the
// left, right and bottom edges, so the visible strip fills the whole width.
inline constexpr Place kSlider1{60, 2325, 5460, 255};
inline constexpr Place kText1{5550, 2295, 375, 285};
inline constexpr Place kSlider2{60, 2610, 5460, 255};
inline constexpr Place kText2{5550, 2565, 375, 285};
inline constexpr Place kSlider3{60, 2880, 5460, 255};
inline constexpr Place kText3{5550, 2835, 375, 285};
inline constexpr Place kPicture1{-30, 3195, 6210, 615};

// The track bars: levels 0..255, arrows move by 1, page keys and channel clicks by 5.
inline constexpr int kLevelMin = 0;
inline constexpr int kLevelMax = 255;
inline constexpr int kSmallChange = 1;
inline constexpr int kLargeChange = 5;

// The start positions of the track bars are the only source of the start-up colour.
inline constexpr int kStartRed = 147;
inline constexpr int kStartGreen = 112;
inline constexpr int kStartBlue = 216;

// The level boxes' backgrounds mark their channels: light red, light green, light cyan.
inline constexpr color::ColorValue kText1Background = 8421631;  // #FF8080
inline constexpr color::ColorValue kText2Background = 8454016;  // #80FF80
inline constexpr color::ColorValue kText3Background = 16777088; // #80FFFF
inline constexpr int kLevelTextMaxLength = 3;

// The strip's design colour, #FF8000; the Load event replaces it before the window is shown.
inline constexpr color::ColorValue kPicture1DesignBackground = 33023;

} // namespace form1
