#pragma once

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class PictureBox;
class TextBox;
class TrackBar;
} // namespace platform

// Every control of the main window, under the name it carries as its object name as well.
struct Form1Controls {
    // The view area.
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    platform::PictureBox* Picture3 = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    QListWidget* List1 = nullptr;

    // The readouts and the output controls.
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QRadioButton* Option1 = nullptr;
    platform::TextBox* Text5 = nullptr;
    QRadioButton* Option2 = nullptr;
    platform::TextBox* Text6 = nullptr;
    QWidget* Frame2 = nullptr;
    QPushButton* Option7 = nullptr;
    QPushButton* Option8 = nullptr;
    QRadioButton* Option3 = nullptr;
    platform::TextBox* Text7 = nullptr;
    QPushButton* Command2 = nullptr;

    // The level controls and the colour strip.
    platform::TrackBar* Slider1 = nullptr;
    platform::TextBox* Text1 = nullptr;
    platform::TrackBar* Slider2 = nullptr;
    platform::TextBox* Text2 = nullptr;
    platform::TrackBar* Slider3 = nullptr;
    platform::TextBox* Text3 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
};

// Creates the controls inside the main window, each at its place with its static settings,
// and sets the tab order. Behaviour is wired elsewhere.
Form1Controls buildForm1Controls(QWidget* form);
