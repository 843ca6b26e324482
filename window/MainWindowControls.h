#pragma once

class QAbstractButton;
class QString;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pickers {
class NamedColorList;
class PalettePicker;
class SwatchGrid;
} // namespace pickers

namespace output {
class ReadoutBox;
} // namespace output

namespace layout {
struct Control;
} // namespace layout

class ColorStrip;
class LevelSlider;

// Every control of the main window, under the name it carries as its object name as well.
struct MainWindowControls {
    // The view area.
    QGroupBox* viewFrame = nullptr;
    QRadioButton* swatchViewChoice = nullptr;
    QRadioButton* listViewChoice = nullptr;
    QRadioButton* paletteViewChoice = nullptr;
    pickers::SwatchGrid* swatchView = nullptr;
    pickers::PalettePicker* paletteView = nullptr;
    // Made when the list is first shown: until then no part of it is needed.
    pickers::NamedColorList* nameList = nullptr;

    // The readouts and the output controls.
    QPushButton* helpButton = nullptr;
    QPushButton* exitButton = nullptr;
    QRadioButton* copyDecimalChoice = nullptr;
    output::ReadoutBox* decimalBox = nullptr;
    QRadioButton* copyHexChoice = nullptr;
    output::ReadoutBox* hexBox = nullptr;
    QWidget* caseButtons = nullptr;
    QPushButton* upperCaseButton = nullptr;
    QPushButton* lowerCaseButton = nullptr;
    QRadioButton* copyNameChoice = nullptr;
    output::ReadoutBox* nameBox = nullptr;
    QPushButton* copyButton = nullptr;

    // The level controls and the colour strip.
    LevelSlider* redTrackBar = nullptr;
    output::ReadoutBox* redLevelBox = nullptr;
    LevelSlider* greenTrackBar = nullptr;
    output::ReadoutBox* greenLevelBox = nullptr;
    LevelSlider* blueTrackBar = nullptr;
    output::ReadoutBox* blueLevelBox = nullptr;
    ColorStrip* colorStrip = nullptr;
};

// The object name a control of the layout goes by.
QString objectNameOf(const layout::Control& control);

// Gives the window the desktop's font family at the size the layout was drawn for, creates the
// controls inside it, each at its place with its static settings and the name a screen reader
// says, but for the list, and sets the tab order. Behaviour is wired elsewhere.
MainWindowControls buildMainWindowControls(QWidget* window);

// Creates the list in its place inside the view frame.
pickers::NamedColorList* buildNameList(const MainWindowControls& ui);

// Orders the controls that take the focus from the keyboard; called again once the list exists.
void applyTabOrder(const MainWindowControls& ui);
