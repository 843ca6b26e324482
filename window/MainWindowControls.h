#pragma once

class QAbstractButton;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pickers {
class NamedColorList;
class PalettePicker;
class SwatchGrid;
} // namespace pickers

namespace platform {
class PictureBox;
class TextBox;
class TrackBar;
} // namespace platform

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
    platform::TextBox* decimalBox = nullptr;
    QRadioButton* copyHexChoice = nullptr;
    platform::TextBox* hexBox = nullptr;
    QWidget* caseButtons = nullptr;
    QPushButton* upperCaseButton = nullptr;
    QPushButton* lowerCaseButton = nullptr;
    QRadioButton* copyNameChoice = nullptr;
    platform::TextBox* nameBox = nullptr;
    QPushButton* copyButton = nullptr;

    // The level controls and the colour strip.
    platform::TrackBar* redTrackBar = nullptr;
    platform::TextBox* redLevelBox = nullptr;
    platform::TrackBar* greenTrackBar = nullptr;
    platform::TextBox* greenLevelBox = nullptr;
    platform::TrackBar* blueTrackBar = nullptr;
    platform::TextBox* blueLevelBox = nullptr;
    platform::PictureBox* colorStrip = nullptr;
};

// Creates the controls inside the main window, each at its place with its static settings and
// the name a screen reader says, but for the list, and sets the tab order. Behaviour is wired
// elsewhere.
MainWindowControls buildMainWindowControls(QWidget* window);

// Gives the window the desktop's font family at the size the layout was drawn for, and each
// control whose texts do not all fit it a smaller size of its own.
void fitTexts(QWidget* window, const MainWindowControls& ui);

// Creates the list in its place inside the view frame.
pickers::NamedColorList* buildNameList(const MainWindowControls& ui);

// Orders the controls that take the focus from the keyboard; called again once the list exists.
void applyTabOrder(const MainWindowControls& ui);
