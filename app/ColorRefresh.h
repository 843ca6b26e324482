#pragma once

#include "color/ColorText.h"

struct Form1State;
struct Form1Controls;

// The main window's refresh routines: they bring the readouts into line with the state record.
// The steps that the list pick and the case buttons repeat in orders of their own are shared
// here as well, so that each readout is built in one place.
class ColorRefresh {
public:
    ColorRefresh(Form1State& state, const Form1Controls& ui);

    // Loads PickedColor into the levels, the level boxes, the track bars and CurrentColor.
    // The strip, the hex code, the decimal value and the name go on showing the previous colour.
    void LabelTextCvetPredvar();
    // Refreshes the strip, the hex pairs and code, the decimal value and, last, the colour name,
    // from the levels and CurrentColor.
    void LabelTextCvet();
    // Reads the track bars into the levels, shows them, composes CurrentColor from them and
    // runs LabelTextCvet. The track bars are not moved.
    void Cvet();

    void takeLevelsOf(color::ColorValue value); // levels <- the value's three bytes
    void showLevels();                          // Text1, Text2, Text3 <- the levels
    void moveTrackBarsToLevels();               // Slider1, Slider2, Slider3 <- the levels
    void paintStrip();                          // Picture1 <- CurrentColor
    void storeHexPairs();                       // HexRed, HexGreen, HexBlue <- the levels
    void buildHexCode(); // HexCode <- the stored pairs, in the case Option7 selects
    void showHexCode();  // Text6 <- HexCode
    void showDecimal();  // Text5 <- CurrentColor

private:
    color::LetterCase chosenCase() const;
    // Shows the table's name of CurrentColor in Text7, or nothing.
    void refreshColorName();

    Form1State& m_state;
    const Form1Controls& m_ui;
};
