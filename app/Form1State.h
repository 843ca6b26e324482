#pragma once

#include "color/ColorValue.h"

#include <QString>

#include <cstdint>

// The main window's state record. The pickers, the output controls and the dragging read and
// write its fields directly; it lives as long as the window and nothing of it is saved.
struct Form1State {
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    Point CursorPos;                // screen position of the pointer, logical pixels
    color::ColorLevel RedLevel = 0; // levels of the colour on show
    color::ColorLevel GreenLevel = 0;
    color::ColorLevel BlueLevel = 0;
    // Window dragging, in twips. 32 bits wide: in 16 bits a window edge past about 2184 pixels
    // from the screen origin would wrap round to the far side of a large desktop.
    std::int32_t GrabX = 0;
    std::int32_t GrabY = 0;
    std::int32_t NewLeft = 0;
    std::int32_t NewTop = 0;
    std::int16_t Dragging = 0;
    color::ColorValue CurrentColor = 0; // the colour on show
    color::ColorValue LastColor = 0;    // seen by the previous name refresh, or the last list pick
    color::ColorValue PickedColor = 0;  // taken from a swatch, a list entry or the palette
    QString HexCode;                    // as shown, in the chosen letter case
    QString HexRed;
    QString HexGreen;
    QString HexBlue;
    QString ColorName; // the name the name box shows after a name refresh
    QString ClipText;  // the text last chosen for the clipboard
};
