#pragma once

#include <QColor>
#include <QPalette>

// The colour of the about box's links. They are pure blue, the colour the box's layout gives
// them, wherever that reads against the ground they stand on; on a ground too dark for it (a dark
// theme) they take a colour that reads there.
namespace about {

// The contrast that text needs to read with ease, as the web's accessibility guidelines (WCAG 2)
// set it: 4.5 : 1.
inline constexpr double kLegibleContrast = 4.5;

inline constexpr QRgb kPureBlue = qRgb(0, 0, 255);

// The contrast of two colours as those guidelines reckon it, from 1 (the same luminance) to 21
// (black and white); the order of the two does not matter.
double contrastRatio(QRgb a, QRgb b);

// The links' colour on a palette's window ground: pure blue where that reaches kLegibleContrast;
// else the palette's own link colour (dark themes choose a light one) where that does; else the
// blue nearest pure blue that does, lightened towards white or, on a mid-grey ground where no
// lighter blue reads, darkened towards black.
QColor linkColorOn(const QPalette& palette);

} // namespace about
