#pragma once

#include "ReferenceRules.h"
#include "window/MainWindowLayout.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cstddef>

// Where the main window's controls stand, in the window's own logical pixels: the places of the
// program's own layout, turned into pixels by the model's own rule. What the actions aim at and
// what tells the bare surface from the controls.
namespace reference {

constexpr QRect fromTwips(twips::Place place) {
    return {place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, place.width / kTwipsPerPixel,
            place.height / kTwipsPerPixel};
}

inline constexpr QRect kWindow = fromTwips(layout::kWindow.place);

// The controls that stand directly on the window; every other point of it is bare surface.
inline constexpr auto kControlsOnTheWindow = [] {
    constexpr auto onTheWindow = [](const layout::Control& control) {
        return control.container == layout::kWindow.name;
    };
    constexpr std::size_t kCount =
        std::count_if(layout::kControls.begin(), layout::kControls.end(), onTheWindow);
    std::array<QRect, kCount> places{};
    std::size_t next = 0;
    for (const layout::Control& control : layout::kControls)
        if (onTheWindow(control))
            places[next++] = fromTwips(control.place);
    return places;
}();

// The two picture views, in viewFrame's coordinates, and the width of a picture view's border:
// the drawing area starts that far in from each edge.
inline constexpr QRect kSwatchView = fromTwips(layout::kSwatchView.place);
inline constexpr QRect kPaletteView = fromTwips(layout::kPaletteView.place);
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
