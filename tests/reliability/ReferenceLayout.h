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
    fromTwips(90, 90, 3870, 1980),    // Frame1, the view area
    fromTwips(4155, 270, 855, 285),   // Command3 "Помощь"
    fromTwips(5100, 270, 855, 285),   // Command1 "Выход"
    fromTwips(4110, 660, 240, 240),   // Option1
    fromTwips(4365, 630, 1590, 285),  // Text5
    fromTwips(4110, 1020, 240, 240),  // Option2
    fromTwips(4365, 990, 1320, 285),  // Text6
    fromTwips(5700, 990, 330, 345),   // Frame2, the case buttons
    fromTwips(4110, 1380, 240, 240),  // Option3
    fromTwips(4365, 1350, 1590, 285), // Text7
    fromTwips(4140, 1755, 1815, 300), // Command2 "Копировать"
    fromTwips(60, 2325, 5460, 255),   // Slider1
    fromTwips(5550, 2295, 375, 285),  // Text1
    fromTwips(60, 2610, 5460, 255),   // Slider2
    fromTwips(5550, 2565, 375, 285),  // Text2
    fromTwips(60, 2880, 5460, 255),   // Slider3
    fromTwips(5550, 2835, 375, 285),  // Text3
    fromTwips(-30, 3195, 6210, 615),  // Picture1, the colour strip
};

// The two picture views, in Frame1's coordinates, and the width of a picture box's default
// border: the drawing area starts that far in from each edge.
inline constexpr QRect kSwatchView = fromTwips(105, 585, 3660, 1305);  // Picture3
inline constexpr QRect kPaletteView = fromTwips(120, 600, 3645, 1290); // Picture2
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
