#pragma once

#include "ReferenceRules.h"

#include <QRect>

#include <array>

// Where the main window's controls stand, in the window's own logical pixels, from the layout's
// twips: what the actions aim at and what tells the bare surface from the controls.
namespace reference {

constexpr QRect fromTwips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

inline constexpr QRect kWindow = fromTwips(0, 0, 6150, 3780);

// The controls that stand directly on the window; every other point of it is bare surface.
inline constexpr std::array<QRect, 18> kControlsOnTheWindow{
    fromTwips(90, 90, 3870, 1980),    // viewFrame, the view area
    fromTwips(4155, 270, 855, 285),   // helpButton "Помощь"
    fromTwips(5100, 270, 855, 285),   // exitButton "Выход"
    fromTwips(4110, 660, 240, 240),   // copyDecimalChoice
    fromTwips(4365, 630, 1590, 285),  // decimalBox
    fromTwips(4110, 1020, 240, 240),  // copyHexChoice
    fromTwips(4365, 990, 1320, 285),  // hexBox
    fromTwips(5700, 990, 330, 345),   // caseButtons, the case buttons
    fromTwips(4110, 1380, 240, 240),  // copyNameChoice
    fromTwips(4365, 1350, 1590, 285), // nameBox
    fromTwips(4140, 1755, 1815, 300), // copyButton "Копировать"
    fromTwips(60, 2325, 5460, 255),   // redTrackBar
    fromTwips(5550, 2295, 375, 285),  // redLevelBox
    fromTwips(60, 2610, 5460, 255),   // greenTrackBar
    fromTwips(5550, 2565, 375, 285),  // greenLevelBox
    fromTwips(60, 2880, 5460, 255),   // blueTrackBar
    fromTwips(5550, 2835, 375, 285),  // blueLevelBox
    fromTwips(-30, 3195, 6210, 615),  // colorStrip, the colour strip
};

// The two picture views, in viewFrame's coordinates, and the width of a picture box's default
// border: the drawing area starts that far in from each edge.
inline constexpr QRect kSwatchView = fromTwips(105, 585, 3660, 1305);  // swatchView
inline constexpr QRect kPaletteView = fromTwips(120, 600, 3645, 1290); // paletteView
inline constexpr int kPictureBorder = 2;

inline bool isBareSurface(QPoint point) {
    if (!kWindow.contains(point))
        return false;
    for (const QRect& control : kControlsOnTheWindow)
        if (control.contains(point))
            return false;
    return true;
}

// Whether a point of a picture view lies in its drawing area rather than on its border.
inline bool inDrawingArea(QRect view, QPoint point) {
    return point.x() >= kPictureBorder && point.y() >= kPictureBorder &&
           point.x() < view.width() - kPictureBorder && point.y() < view.height() - kPictureBorder;
}

} // namespace reference
