#include "MainWindowControls.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "MainWindowLayout.h"
#include "MainWindowShortcuts.h"
#include "MainWindowTexts.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "platform/ColorConvert.h"
#include "platform/PlacedControl.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace {

using output::ReadoutBox;
using window_texts::ControlTexts;
using window_texts::translated;

// The start positions of the track bars are the only source of the start-up colour.
constexpr int kStartRed = 147;
constexpr int kStartGreen = 112;
constexpr int kStartBlue = 216;

// The level boxes' backgrounds mark their channels: light red, light green, light cyan.
constexpr color::ColorValue kRedLevelBackground = 8421631;   // #FF8080
constexpr color::ColorValue kGreenLevelBackground = 8454016; // #80FF80
constexpr color::ColorValue kBlueLevelBackground = 16777088; // #80FFFF
constexpr int kLevelTextMaxLength = 3;

// Puts a new control at its place in its container, under its name, with its tooltip and the
// name a screen reader says for it.
template <typename Widget>
Widget* placedControl(Widget* widget, const layout::Control& control, const ControlTexts& texts) {
    platform::placed(widget, objectNameOf(control), control.place, translated(texts.toolTip));
    // Presses, moves and releases over a control belong to it; only the bare surface of the
    // window takes them for dragging.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // What a screen reader says for a control that shows no text of its own to say.
    if (texts.spokenName != nullptr)
        widget->setAccessibleName(translated(texts.spokenName));
    return widget;
}

ReadoutBox* readout(QWidget* parent, const layout::Control& control, const ControlTexts& texts) {
    return placedControl(new ReadoutBox(parent), control, texts);
}

ReadoutBox* levelBox(QWidget* parent, const layout::Control& control, color::ColorValue background,
                     const ControlTexts& texts) {
    auto* box = readout(parent, control, texts);
    box->setMaxLength(kLevelTextMaxLength);
    box->useWholeWidth();
    // The channel's background stays whatever the desktop's theme, so its digits keep the
    // black they were drawn in rather than the theme's text colour, which on a dark theme is
    // light and all but vanishes on these pastels.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, platform::toQColor(background));
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    return box;
}

LevelSlider* trackBar(QWidget* parent, const layout::Control& control, int position,
                      const ControlTexts& texts) {
    auto* bar = placedControl(new LevelSlider(parent), control, texts);
    bar->setAccessibleName(translated(texts.toolTip).trimmed());
    bar->setValue(position);
    return bar;
}

QRadioButton* optionButton(QWidget* parent, const layout::Control& control,
                           const ControlTexts& texts) {
    return placedControl(new QRadioButton(translated(texts.caption), parent), control, texts);
}

// A small button without text that shows pressed while selected.
QPushButton* pushOptionButton(QWidget* parent, const layout::Control& control,
                              const ControlTexts& texts) {
    auto* button = placedControl(new QPushButton(parent), control, texts);
    button->setCheckable(true);
    return button;
}

QPushButton* commandButton(QWidget* parent, const layout::Control& control,
                           const ControlTexts& texts) {
    return placedControl(new QPushButton(translated(texts.caption), parent), control, texts);
}

} // namespace

QString objectNameOf(const layout::Control& control) {
    return QString::fromLatin1(control.name);
}

void applyTabOrder(const MainWindowControls& ui) {
    // The help button comes first, so it holds the keyboard focus when the window opens. The list
    // stands in the order once it has been made.
    const std::initializer_list<QWidget*> tabOrder = {
        ui.helpButton,        ui.redTrackBar,       ui.greenTrackBar,  ui.blueTrackBar,
        ui.copyDecimalChoice, ui.copyHexChoice,     ui.copyNameChoice, ui.copyButton,
        ui.exitButton,        ui.paletteView,       ui.colorStrip,     ui.redLevelBox,
        ui.greenLevelBox,     ui.blueLevelBox,      ui.decimalBox,     ui.hexBox,
        ui.nameBox,           ui.viewFrame,         ui.swatchView,     ui.swatchViewChoice,
        ui.listViewChoice,    ui.paletteViewChoice, ui.nameList,       ui.caseButtons,
        ui.upperCaseButton,   ui.lowerCaseButton};
    // Frames and picture views take no focus; Qt orders only the controls that do.
    QWidget* previous = nullptr;
    for (QWidget* control : tabOrder) {
        if (control == nullptr || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

pickers::NamedColorList* buildNameList(const MainWindowControls& ui) {
    // Made whole and then put in its frame, the list joins the focus chain as one piece, its
    // viewport right behind it, so that the tab order can take it in.
    auto* list = new pickers::NamedColorList;
    list->setParent(ui.viewFrame);
    return placedControl(list, layout::kNameList, window_texts::kNameList);
}

MainWindowControls buildMainWindowControls(QWidget* window) {
    using namespace layout;
    namespace texts = window_texts;
    MainWindowControls ui;
    // Set before the controls exist, so that each is made in it rather than told of a new font.
    window->setFont(platform::designFont(QApplication::font()));

    ui.viewFrame = placedControl(new QGroupBox(translated(texts::kViewFrame.caption), window),
                                 kViewFrame, texts::kViewFrame);
    ui.swatchViewChoice = optionButton(ui.viewFrame, kSwatchViewChoice, texts::kSwatchViewChoice);
    ui.listViewChoice = optionButton(ui.viewFrame, kListViewChoice, texts::kListViewChoice);
    ui.paletteViewChoice =
        optionButton(ui.viewFrame, kPaletteViewChoice, texts::kPaletteViewChoice);
    ui.swatchView =
        placedControl(new pickers::SwatchGrid(ui.viewFrame), kSwatchView, texts::kSwatchView);
    ui.paletteView =
        placedControl(new pickers::PalettePicker(ui.viewFrame), kPaletteView, texts::kPaletteView);

    ui.helpButton = commandButton(window, kHelpButton, texts::kHelpButton);
    ui.exitButton = commandButton(window, kExitButton, texts::kExitButton);

    ui.copyDecimalChoice = optionButton(window, kCopyDecimalChoice, texts::kCopyDecimalChoice);
    ui.decimalBox = readout(window, kDecimalBox, texts::kDecimalBox);
    ui.copyHexChoice = optionButton(window, kCopyHexChoice, texts::kCopyHexChoice);
    ui.hexBox = readout(window, kHexBox, texts::kHexBox);
    ui.caseButtons = placedControl(new QWidget(window), kCaseButtons, {});
    ui.upperCaseButton =
        pushOptionButton(ui.caseButtons, kUpperCaseButton, texts::kUpperCaseButton);
    ui.lowerCaseButton =
        pushOptionButton(ui.caseButtons, kLowerCaseButton, texts::kLowerCaseButton);
    ui.copyNameChoice = optionButton(window, kCopyNameChoice, texts::kCopyNameChoice);
    ui.nameBox = readout(window, kNameBox, texts::kNameBox);
    ui.copyButton = commandButton(window, kCopyButton, texts::kCopyButton);

    ui.redTrackBar = trackBar(window, kRedTrackBar, kStartRed, texts::kRedTrackBar);
    ui.redLevelBox = levelBox(window, kRedLevelBox, kRedLevelBackground, texts::kRedLevelBox);
    ui.greenTrackBar = trackBar(window, kGreenTrackBar, kStartGreen, texts::kGreenTrackBar);
    ui.greenLevelBox =
        levelBox(window, kGreenLevelBox, kGreenLevelBackground, texts::kGreenLevelBox);
    ui.blueTrackBar = trackBar(window, kBlueTrackBar, kStartBlue, texts::kBlueTrackBar);
    ui.blueLevelBox = levelBox(window, kBlueLevelBox, kBlueLevelBackground, texts::kBlueLevelBox);
    // The strip is the eyedropper too: it picks a colour from anywhere on the screen.
    ui.colorStrip = placedControl(new ColorStrip(window), kColorStrip, texts::kColorStrip);
    ui.colorStrip->setToolTip(ui.colorStrip->toolTip().arg(
        QKeySequence(shortcuts::kEyedropperKey).toString(QKeySequence::NativeText)));

    applyTabOrder(ui);
    ui.helpButton->setFocus();
    return ui;
}
