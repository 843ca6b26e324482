#pragma once

#include <QStringList>

// The start colour, mediumpurple, 147, 112, 216, in every form of the colour core's list, in its
// order: what the forms' writer and the "copy as" menu must both give for it. The largest level
// 216 and the smallest 112 make the lightness (216 + 112) / 510 = 64.3%, the saturation
// 104 / (510 - 328) = 57.1%, and the hue, blue being largest, 60 * ((147 - 112) / 104 + 4) = 260.2
// degrees. The OkLCh values are color.js's, the library of CSS Color 4's editors; the numbers
// from 0 to 1 are each level over 255.
inline const QStringList kMediumPurpleForms = {"14184595",
                                               "#9370D8",
                                               "9370D8",
                                               "rgb(147, 112, 216)",
                                               "hsl(260, 57%, 64%)",
                                               "oklch(62.52% 0.15415 297.27)",
                                               "&H00D87093&",
                                               "$00D87093",
                                               "0x00D87093",
                                               "RGB(147, 112, 216)",
                                               "0.576, 0.439, 0.847",
                                               "vec3(0.576, 0.439, 0.847)",
                                               "mediumpurple"};
