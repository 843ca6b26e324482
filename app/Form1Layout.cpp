/*
 * Builds the control tree of the main window and returns the pointers in one record. Small factory
 * functions create each control under its parent and pass it through placedControl, so mouse
 * handling, name, place and tool tip are set the same way everywhere. buildForm1Controls calls
 * them with places converted from twips, groups the option buttons and sets the start values. The
 * tab order comes last, because it needs every control to exist. The Qt parents own the controls;
 * the record only points to them.
 */
#include "Form1Layout.h"

#include "Form1Controls.h"
#include "platform/ColorConvert.h"
#include "platform/PictureBox.h"
#include "platform/Placed.h"
#include "platform/TextBox.h"
#include "platform/TrackBar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace {

using platform::PictureBox;
using platform::TextBox;
using platform::TrackBar;

// Returns the control under its own type, so the result can go straight into a typed field of
// Form1Controls without a cast.
template <typename Control>
Control* placedControl(Control* control, const char* name, QRect rect,
                       const QString& toolTip = {}) {
    // Presses, moves and releases over a control belong to it; only the bare surface of the
    // window takes them for dragging.
    control->setAttribute(Qt::WA_NoMousePropagation);
    return platform::placed(control, name, rect, toolTip);
}

TextBox* readout(QWidget* parent, const char* name, QRect rect, const QString& text,
                 const QString& toolTip) {
    return placedControl(new TextBox(text, parent), name, rect, toolTip);
}

TextBox* levelBox(QWidget* parent, const char* name, QRect rect, int level,
                  color::ColorValue background, const QString& toolTip) {
    auto* box = readout(parent, name, rect, QString::number(level), toolTip);
    box->setMaxLength(form1::kLevelTextMaxLength);
    box->useWholeWidth();
    // The palette is copied, changed in one role and set again, so the box keeps its other
    // colours.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, platform::toQColor(background));
    box->setPalette(colours);
    return box;
}

TrackBar* trackBar(QWidget* parent, const char* name, QRect rect, int position,
                   const QString& toolTip) {
    auto* bar = placedControl(new TrackBar(parent), name, rect, toolTip);
    bar->setRange(form1::kLevelMin, form1::kLevelMax);
    bar->setSingleStep(form1::kSmallChange);
    bar->setPageStep(form1::kLargeChange);
    // The position is set after the range, so a start level such as 216 already lies within
    // 0..255. Form1 connects the bar only after the controls are built, so this starts no refresh;
    // Form1::Load does the first one.
    bar->setPosition(position);
    return bar;
}

QRadioButton* optionButton(QWidget* parent, const char* name, QRect rect, const QString& caption,
                           const QString& toolTip = {}) {
    return placedControl(new QRadioButton(caption, parent), name, rect, toolTip);
}

// A small button without text that shows pressed while selected.
QPushButton* pushOptionButton(QWidget* parent, const char* name, QRect rect,
                              const QString& toolTip) {
    auto* button = placedControl(new QPushButton(parent), name, rect, toolTip);
    // Without this the button would spring back after a click, and setChecked(true) would have no
    // effect on it.
    button->setCheckable(true);
    return button;
}

// Option buttons in one container form a group with exactly one selected. Qt's own grouping by
// parent would take in the buttons of every container inside as well, so each group is made
// explicitly.
void formGroup(QWidget* container, std::initializer_list<QAbstractButton*> buttons) {
    // The container owns the group and deletes it with itself, so no pointer to it is kept.
    auto* group = new QButtonGroup(container);
    // Checking one button clears the others, and a click on the checked one does not clear it.
    group->setExclusive(true);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
}

QPushButton* commandButton(QWidget* parent, const char* name, QRect rect, const QString& caption,
                           const QString& toolTip = {}) {
    return placedControl(new QPushButton(caption, parent), name, rect, toolTip);
}

} // namespace

Form1Controls buildForm1Controls(QWidget* form) {
    using namespace form1;
    using twips::toPixels;
    Form1Controls ui;

    // At 15 twips to the pixel, {90, 90, 3870, 1980} becomes left 6, top 6, width 258 and height
    // 132. The frame is made before its contents, which need it as parent and take their places
    // from its corner.
    ui.Frame1 = placedControl(new QGroupBox(QStringLiteral("Вид отображения"), form), "Frame1",
                              toPixels(kFrame1));
    ui.Option4 = optionButton(ui.Frame1, "Option4", toPixels(kOption4), QStringLiteral("цветовой"));
    ui.Option5 =
        optionButton(ui.Frame1, "Option5", toPixels(kOption5), QStringLiteral("текстовый"));
    ui.Option6 = optionButton(ui.Frame1, "Option6", toPixels(kOption6), QStringLiteral("палитра"));
    formGroup(ui.Frame1, {ui.Option4, ui.Option5, ui.Option6});
    // Goes with the view seen at start: Form1::Load hides Picture2 and List1, which leaves
    // Picture3 visible.
    ui.Option4->setChecked(true);
    // The three views overlap, and Qt stacks later siblings above earlier ones. Picture3 is made
    // first, so it can be seen only while the two after it are hidden.
    ui.Picture3 =
        placedControl(new PictureBox(PictureBox::Border::Sunken, ui.Frame1), "Picture3",
                      toPixels(kPicture3), QStringLiteral(" Стандартный набор цветов браузера "));
    ui.Picture2 = placedControl(new PictureBox(PictureBox::Border::Sunken, ui.Frame1), "Picture2",
                                toPixels(kPicture2), QStringLiteral(" Палитра цветов "));
    ui.List1 = placedControl(new QListWidget(ui.Frame1), "List1", toPixels(kList1));

    ui.Command3 = commandButton(form, "Command3", toPixels(kCommand3), QStringLiteral("Помощь"),
                                QStringLiteral(" Кнопка для особо одарённых "));
    ui.Command1 = commandButton(form, "Command1", toPixels(kCommand1), QStringLiteral("Выход"));

    const QString copyChoice = QStringLiteral(" Выбор для копирования в буфер обмена ");
    // The button is 240 twips wide, 16 pixels, so its caption does not fit beside the indicator.
    ui.Option1 =
        optionButton(form, "Option1", toPixels(kOption1), QStringLiteral("Option1"), copyChoice);
    // This text and the one of Text6 spell the start colour: 216 * 65536 + 112 * 256 + 147 =
    // 14184595, with red in the lowest byte, while #9370D8 puts red first. A change to the start
    // levels in Form1Layout.h does not reach these two literals.
    ui.Text5 = readout(form, "Text5", toPixels(kText5), QStringLiteral("14184595"),
                       QStringLiteral(" Десятичное значение цвета "));
    ui.Option2 =
        optionButton(form, "Option2", toPixels(kOption2), QStringLiteral("Option2"), copyChoice);
    ui.Text6 = readout(form, "Text6", toPixels(kText6), QStringLiteral("#9370D8"),
                       QStringLiteral(" Шестнадцатеричное значение цвета "));
    // A bare container for the two letter-case buttons. Their places count from its corner:
    // Option7 at {15, 15} lies at pixel (1, 1) in it, which is (381, 67) in the window.
    ui.Frame2 = placedControl(new QWidget(form), "Frame2", toPixels(kFrame2));
    ui.Option7 = pushOptionButton(ui.Frame2, "Option7", toPixels(kOption7),
                                  QStringLiteral(" Отображать в верхнем регистре "));
    ui.Option8 = pushOptionButton(ui.Frame2, "Option8", toPixels(kOption8),
                                  QStringLiteral(" Отображать в нижнем регистре "));
    formGroup(ui.Frame2, {ui.Option7, ui.Option8});
    ui.Option7->setChecked(true);
    ui.Option3 =
        optionButton(form, "Option3", toPixels(kOption3), QStringLiteral("Option3"), copyChoice);
    formGroup(form, {ui.Option1, ui.Option2, ui.Option3});
    ui.Option2->setChecked(true);
    ui.Text7 = readout(form, "Text7", toPixels(kText7), QString(),
                       QStringLiteral(" Текстовое значение цвета "));
    ui.Command2 =
        commandButton(form, "Command2", toPixels(kCommand2), QStringLiteral("Копировать"),
                      QStringLiteral(" Копировать выбранное значение цвета в Буфер обмена "));

    // The bar and its level box take their start value from the same constant, so they agree
    // before the first refresh.
    ui.Slider1 = trackBar(form, "Slider1", toPixels(kSlider1), kStartRed,
                          QStringLiteral(" Уровень красной составляющей цвета "));
    ui.Text1 = levelBox(form, "Text1", toPixels(kText1), kStartRed, kText1Background,
                        QStringLiteral(" Уровень яркости КРАСНОЙ составляющей цвета "));
    ui.Slider2 = trackBar(form, "Slider2", toPixels(kSlider2), kStartGreen,
                          QStringLiteral(" Уровень зелёной составляющей цвета "));
    ui.Text2 = levelBox(form, "Text2", toPixels(kText2), kStartGreen, kText2Background, {});
    ui.Slider3 = trackBar(form, "Slider3", toPixels(kSlider3), kStartBlue,
                          QStringLiteral(" Уровень синей составляющей цвета "));
    ui.Text3 = levelBox(form, "Text3", toPixels(kText3), kStartBlue, kText3Background, {});
    ui.Picture1 = placedControl(new PictureBox(PictureBox::Border::None, form), "Picture1",
                                toPixels(kPicture1));
    ui.Picture1->setBackgroundColor(kPicture1DesignBackground);

    // Command3 comes first, so it holds the keyboard focus when the window opens.
    const std::initializer_list<QWidget*> tabOrder = {
        ui.Command3, ui.Slider1,  ui.Slider2,  ui.Slider3,  ui.Option1,  ui.Option2, ui.Option3,
        ui.Command2, ui.Command1, ui.Picture2, ui.Picture1, ui.Text1,    ui.Text2,   ui.Text3,
        ui.Text5,    ui.Text6,    ui.Text7,    ui.Frame1,   ui.Picture3, ui.Option4, ui.Option5,
        ui.Option6,  ui.List1,    ui.Frame2,   ui.Option7,  ui.Option8};
    // Frames and picture boxes take no focus; Qt orders only the controls that do.
    QWidget* previous = nullptr;
    // Links the controls pair by pair. A control that takes no focus is passed over without
    // becoming previous, so its neighbours are joined directly: List1 is followed by Option7, with
    // Frame2 left out.
    for (QWidget* control : tabOrder) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // The first control has none before it to be linked to.
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // The window is not on show yet; Qt remembers the choice and gives the button the keyboard
    // once the window becomes active.
    ui.Command3->setFocus();
    return ui;
}
