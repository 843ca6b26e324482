#pragma once

#include "MainWindowControls.h"
#include "ShownColor.h"

// The main window's readouts of the colour on show: the level boxes, the track bars, the colour
// strip, and the decimal, hex and name boxes. They follow the shown colour's every change, each
// road in an order of its own. Track bars set from here tell of no move, so no refresh ever
// starts another.
class ColorReadouts {
public:
    ColorReadouts(const MainWindowControls& ui, const ShownColor& shown);

    // The colour the track bars stand at, read as they stand.
    color::ColorValue trackBarsColor() const;

    // Brings the readouts into line with the colour on show, as it came by the road given:
    // - from the track bars: the level boxes, then the strip, the hex code, the decimal value and
    //   the name; the track bars stand where they are;
    // - a pick: the level boxes and the track bars first, then the rest in that order;
    // - from the list: as a pick, but the decimal value before the hex code;
    // - a new letter case: the hex code alone.
    void refresh(ShownColor::Road road);

private:
    // Moves the three track bars to the colour's levels; setting them from here tells of no move.
    void setTrackBars();
    void showLevels();
    void showHexCode();
    void showDecimal();

    const MainWindowControls& m_ui;
    const ShownColor& m_shown;
};
