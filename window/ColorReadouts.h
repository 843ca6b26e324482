#pragma once

#include "MainWindowControls.h"
#include "ShownColor.h"

#include <QString>

// The main window's readouts, brought into line with the colour on show: the level boxes, the
// track bars, the colour strip, and the decimal, hex and name boxes. Every road by which a colour
// arrives ends here, each in the order in which it has always refreshed the readouts. Track bars
// set from code raise no notification, so no refresh ever starts another.
class ColorReadouts {
public:
    explicit ColorReadouts(const MainWindowControls& ui);

    const ShownColor& shown() const { return m_shown; }

    // The colour the track bars stand at: the levels are read from them, then every readout but
    // the track bars is refreshed. A track bar moved by the user, and the start, come here.
    void applyTrackBars();

    // A pick that goes straight to the readouts, as a swatch's does: the levels, the level boxes
    // and the track bars first, then the strip, the codes and the table's name.
    void showPick(color::ColorValue value);

    // A pick that goes through the track bars, as the palette's does: they are set to its levels
    // and read back, as a move of the user's would be.
    void showPickThroughTrackBars(color::ColorValue value);

    // A pick from the list: the name box shows the entry's own text, not the table's name.
    void showListPick(color::ColorValue value, const QString& text);

    // Rewrites the hex box in the letter case chosen; nothing else changes.
    void setLetterCase(color::LetterCase letterCase);

    void setCopyChoice(output::Readout readout) { m_shown.copyChoice = readout; }

    // The text of the readout the copy takes, exactly as its box shows it.
    QString chosenText() const;

private:
    // The levels, the level boxes and the track bars, from a picked colour, which is then the
    // colour on show. The strip and the texts go on showing the previous colour until
    // refreshReadouts().
    void loadPickedColor(color::ColorValue value);
    // The strip, the hex code, the decimal value and, last, the table's name of the colour on
    // show, or no name where it has none.
    void refreshReadouts();

    // Moves the three track bars to the colour's levels; setting them from here tells of no move.
    void setTrackBars(color::ColorValue value);
    void showLevels();
    void paintStrip();
    void showHexCode();
    void showDecimal();

    const MainWindowControls& m_ui;
    ShownColor m_shown;
};
