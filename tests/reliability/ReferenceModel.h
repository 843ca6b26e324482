#pragma once

#include "Actions.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <array>

namespace reliability {

// The text another program leaves on the clipboard when it takes it over with text.
inline constexpr char kForeignClipboardText[] = "текст другой программы";

// What a gesture showed that the rules leave to the screen: the colour under the pointer for a
// palette press, and where a new about box was placed. A gesture that could not be made (no free
// channel on the side asked for) is not performed.
struct Observation {
    bool performed = true;
    int shownColour = -1;
    QPoint aboutPlace;

    static Observation notPerformed() {
        Observation observed;
        observed.performed = false;
        return observed;
    }
    static Observation shown(int colour) {
        Observation observed;
        observed.shownColour = colour;
        return observed;
    }
    static Observation placed(QPoint aboutPlace) {
        Observation observed;
        observed.aboutPlace = aboutPlace;
        return observed;
    }
};

// Everything the window ought to show and hold after each action.
struct ExpectedState {
    // The colour on show and the two choices that shape its readouts.
    int current = 0;
    bool upperCase = true;
    int copyChoice = 2; // 1 decimal, 2 hex, 3 name

    // The controls.
    std::array<int, 3> bars{147, 112, 216};
    QString redLevel;
    QString greenLevel;
    QString blueLevel;
    QString decimal;
    QString hex;
    QString name;
    int strip = 0;
    View view = View::Swatches;
    int listCurrent = -1; // the entry the keyboard moves from; -1 before there is one
    int listSelected = -1;

    QPoint windowPlace;

    // The clipboard: its text, and whether the copy button put it there.
    QString clipboardText;
    bool clipboardOurs = false;

    // The about box.
    bool aboutOpen = false;
    QPoint aboutPlace;
    QStringList notices; // the address each open failure message names, oldest first
    bool browserReachable = true;
    QStringList openedNow; // the addresses the browser opened during the last action
};

// The program as its rules describe it: the start-up, the refresh of the readouts by each road a
// colour takes, the case buttons, the copy, the dragging and the about box, applied action by
// action.
class ReferenceModel {
public:
    // The window starts where it was placed; the clipboard holds another program's text; the
    // about box is centred in the available area when it is made.
    ReferenceModel(QPoint windowPlace, QRect availableArea, QString mailAddress,
                   QString homePageAddress);

    const ExpectedState& expected() const { return m_state; }

    // Whether the action can be made in the present state (a list click needs the list shown).
    bool applies(const Action& action) const;

    // Moves to the state the action leads to; a non-empty result tells what the window did that
    // no rule allows.
    QString apply(const Action& action, const Observation& observed);

private:
    friend struct ModelStep;

    void applyTrackBars();
    void refreshReadouts();
    void loadPickedColor(int colour);
    void showLevels();
    void showHexCode();
    void userMovesBar(int bar, int level);
    void swatchPick(int colour);
    void listPick(int row);
    void palettePick(int colour);

    ExpectedState m_state;
    QRect m_availableArea;
    QString m_mailAddress;
    QString m_homePageAddress;
};

} // namespace reliability
