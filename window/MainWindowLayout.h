#pragma once

#include "platform/Twips.h"

#include <array>
#include <string_view>

// The main window's controls: the object name each goes by, the container it stands in, and its
// place there (left and top inside the container, width and height), all in twips.
// platform/Twips.h turns them into logical pixels. This is the one table of the window's
// geometry: the window builds itself from it, and the tests take their places from it.
namespace layout {

using twips::Place;

struct Control {
    std::string_view name;
    std::string_view container; // the object name of the container, empty for the window
    Place place;
};

// The client area; the window has no border, so this is also its outer size.
inline constexpr Control kWindow{"mainWindow", "", {0, 0, 6150, 3780}};

// The view area, upper left. The three views lie on top of one another inside the view frame.
inline constexpr Control kViewFrame{"viewFrame", kWindow.name, {90, 90, 3870, 1980}};
inline constexpr Control kSwatchViewChoice{
    "swatchViewChoice", kViewFrame.name, {90, 225, 1050, 285}};
inline constexpr Control kListViewChoice{"listViewChoice", kViewFrame.name, {1260, 225, 1140, 285}};
inline constexpr Control kPaletteViewChoice{
    "paletteViewChoice", kViewFrame.name, {2520, 225, 960, 285}};
inline constexpr Control kSwatchView{"swatchView", kViewFrame.name, {105, 585, 3660, 1305}};
inline constexpr Control kPaletteView{"paletteView", kViewFrame.name, {120, 600, 3645, 1290}};
inline constexpr Control kNameList{"nameList", kViewFrame.name, {120, 615, 3630, 1230}};

// The readouts and the output controls, upper right.
inline constexpr Control kHelpButton{"helpButton", kWindow.name, {4155, 270, 855, 285}};
inline constexpr Control kExitButton{"exitButton", kWindow.name, {5100, 270, 855, 285}};
inline constexpr Control kCopyDecimalChoice{
    "copyDecimalChoice", kWindow.name, {4110, 660, 240, 240}};
inline constexpr Control kDecimalBox{"decimalBox", kWindow.name, {4365, 630, 1590, 285}};
inline constexpr Control kCopyHexChoice{"copyHexChoice", kWindow.name, {4110, 1020, 240, 240}};
inline constexpr Control kHexBox{"hexBox", kWindow.name, {4365, 990, 1320, 285}};
inline constexpr Control kCaseButtons{"caseButtons", kWindow.name, {5700, 990, 330, 345}};
inline constexpr Control kUpperCaseButton{"upperCaseButton", kCaseButtons.name, {15, 15, 240, 150}};
inline constexpr Control kLowerCaseButton{
    "lowerCaseButton", kCaseButtons.name, {30, 150, 240, 150}};
inline constexpr Control kCopyNameChoice{"copyNameChoice", kWindow.name, {4110, 1380, 240, 240}};
inline constexpr Control kNameBox{"nameBox", kWindow.name, {4365, 1350, 1590, 285}};
inline constexpr Control kCopyButton{"copyButton", kWindow.name, {4140, 1755, 1815, 300}};

// The level controls and the colour strip along the bottom. The strip reaches 30 twips past the
// left, right and bottom edges, so the visible strip fills the whole width.
inline constexpr Control kRedTrackBar{"redTrackBar", kWindow.name, {60, 2325, 5460, 255}};
inline constexpr Control kRedLevelBox{"redLevelBox", kWindow.name, {5550, 2295, 375, 285}};
inline constexpr Control kGreenTrackBar{"greenTrackBar", kWindow.name, {60, 2610, 5460, 255}};
inline constexpr Control kGreenLevelBox{"greenLevelBox", kWindow.name, {5550, 2565, 375, 285}};
inline constexpr Control kBlueTrackBar{"blueTrackBar", kWindow.name, {60, 2880, 5460, 255}};
inline constexpr Control kBlueLevelBox{"blueLevelBox", kWindow.name, {5550, 2835, 375, 285}};
inline constexpr Control kColorStrip{"colorStrip", kWindow.name, {-30, 3195, 6210, 615}};

// Every control, each container before the controls inside it.
inline constexpr std::array kControls{
    kViewFrame,       kSwatchViewChoice, kListViewChoice, kPaletteViewChoice, kSwatchView,
    kPaletteView,     kNameList,         kHelpButton,     kExitButton,        kCopyDecimalChoice,
    kDecimalBox,      kCopyHexChoice,    kHexBox,         kCaseButtons,       kUpperCaseButton,
    kLowerCaseButton, kCopyNameChoice,   kNameBox,        kCopyButton,        kRedTrackBar,
    kRedLevelBox,     kGreenTrackBar,    kGreenLevelBox,  kBlueTrackBar,      kBlueLevelBox,
    kColorStrip,
};

// Each name stands once, and each container is the window or a control before it.
static_assert([] {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        bool containerFound = kControls[i].container == kWindow.name;
        for (std::size_t j = 0; j < i; ++j) {
            if (kControls[j].name == kControls[i].name || kControls[i].name == kWindow.name)
                return false;
            containerFound = containerFound || kControls[j].name == kControls[i].container;
        }
        if (!containerFound)
            return false;
    }
    return true;
}());

} // namespace layout
