#include "MainWindowLayout.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "MainWindowControls.h"
#include "color/ColorNameTable.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorEntries.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "platform/ColorConvert.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <initializer_list>

namespace {

using output::ReadoutBox;
using twips::toPixels;

// Puts a new control at its place in its container, under its name, with its tooltip.
template <typename Widget>
Widget* placedControl(Widget* widget, const layout::Control& control, const QString& toolTip = {},
                      const QString& spokenName = {}) {
    widget->setObjectName(objectNameOf(control));
    widget->setGeometry(toPixels(control.place));
    widget->setToolTip(toolTip);
    // Presses, moves and releases over a control belong to it; only the bare surface of the
    // window takes them for dragging.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // What a screen reader says for a control that shows no text of its own to say.
    if (!spokenName.isEmpty())
        widget->setAccessibleName(spokenName);
    return widget;
}

ReadoutBox* readout(QWidget* parent, const layout::Control& control, const QString& toolTip,
                    const QString& spokenName) {
    return placedControl(new ReadoutBox(parent), control, toolTip, spokenName);
}

ReadoutBox* levelBox(QWidget* parent, const layout::Control& control, color::ColorValue background,
                     const QString& toolTip, const QString& spokenName) {
    auto* box = readout(parent, control, toolTip, spokenName);
    box->setMaxLength(layout::kLevelTextMaxLength);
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
                      const QString& toolTip) {
    // The tooltip says what the track bar sets; a screen reader says the same.
    auto* bar = placedControl(new LevelSlider(parent), control, toolTip);
    bar->setAccessibleName(toolTip.trimmed());
    bar->setRange(layout::kLevelMin, layout::kLevelMax);
    bar->setSingleStep(layout::kArrowStep);
    bar->setPageStep(layout::kPageStep);
    bar->setValue(position);
    return bar;
}

QRadioButton* optionButton(QWidget* parent, const layout::Control& control, const QString& caption,
                           const QString& toolTip = {}, const QString& spokenName = {}) {
    return placedControl(new QRadioButton(caption, parent), control, toolTip, spokenName);
}

// A small button without text that shows pressed while selected.
QPushButton* pushOptionButton(QWidget* parent, const layout::Control& control,
                              const QString& toolTip, const QString& spokenName) {
    auto* button = placedControl(new QPushButton(parent), control, toolTip, spokenName);
    button->setCheckable(true);
    return button;
}

QPushButton* commandButton(QWidget* parent, const layout::Control& control, const QString& caption,
                           const QString& toolTip = {}) {
    return placedControl(new QPushButton(caption, parent), control, toolTip);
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

namespace {

// The widest text of a length made of the characters given, in a font: what a box showing any
// of them must have room for.
QString widestOf(const QFont& font, QStringView characters, int length) {
    const QFontMetricsF metrics(font);
    QChar widest = characters.front();
    for (const QChar c : characters)
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest))
            widest = c;
    return QString(length, widest);
}

constexpr QStringView kDigits = u"0123456789";
constexpr QStringView kHexDigits = u"0123456789ABCDEFabcdef";

// Every text the name box can show: the table's names, and the list entries' own texts.
QStringList namesShown() {
    QStringList names;
    for (const color::NamedColor& named : color::ColorNameTable)
        names << QString::fromUtf8(named.name);
    for (const std::string_view text : named_list::kEntryTexts)
        names << QString::fromUtf8(text);
    return names;
}

// Gives a box the largest font, from its own down, in which the widest text it may show, which
// depends on the font, shows whole.
void fitBox(ReadoutBox* box, const std::function<QString(const QFont&)>& widest) {
    platform::shrinkToFit(box,
                          [&](const QFont& font) { return box->showsWhole(widest(font), font); });
}

} // namespace

void fitTexts(const MainWindowControls& ui) {
    // Controls side by side that do the same job keep one size: the view buttons, the command
    // buttons, the level boxes.
    const auto captionFits = [](const QWidget* button, const QFont& font) {
        return platform::captionFits(qobject_cast<const QAbstractButton*>(button), font);
    };
    platform::shrinkTogether({ui.swatchViewChoice, ui.listViewChoice, ui.paletteViewChoice},
                             captionFits);
    platform::shrinkTogether({ui.helpButton, ui.exitButton, ui.copyButton}, captionFits);

    platform::shrinkTogether({ui.redLevelBox, ui.greenLevelBox, ui.blueLevelBox},
                             [](const QWidget* box, const QFont& font) {
                                 return qobject_cast<const ReadoutBox*>(box)->showsWhole(
                                     widestOf(font, kDigits, 3), font);
                             });
    fitBox(ui.decimalBox, [](const QFont& font) { return widestOf(font, kDigits, 8); });
    fitBox(ui.hexBox,
           [](const QFont& font) { return QLatin1Char('#') + widestOf(font, kHexDigits, 6); });
    const auto nameShowsWhole = [box = ui.nameBox](const QString& name, const QFont& font) {
        return box->showsWhole(name, font);
    };
    platform::shrinkToFitByFace(ui.nameBox, platform::everyTextFits(namesShown(), nameShowsWhole));
}

pickers::NamedColorList* buildNameList(const MainWindowControls& ui) {
    // Made whole and then put in its frame, the list joins the focus chain as one piece, its
    // viewport right behind it, so that the tab order can take it in.
    auto* list = new pickers::NamedColorList;
    list->setParent(ui.viewFrame);
    return placedControl(list, layout::kNameList, {}, QStringLiteral("Список имён цветов"));
}

MainWindowControls buildMainWindowControls(QWidget* window) {
    using namespace layout;
    MainWindowControls ui;
    // Set before the controls exist, so that each is made in it rather than told of a new font.
    window->setFont(platform::designFont(QApplication::font()));

    ui.viewFrame =
        placedControl(new QGroupBox(QStringLiteral("Вид отображения"), window), kViewFrame);
    ui.swatchViewChoice = optionButton(ui.viewFrame, kSwatchViewChoice, QStringLiteral("цветовой"));
    ui.listViewChoice = optionButton(ui.viewFrame, kListViewChoice, QStringLiteral("текстовый"));
    ui.paletteViewChoice =
        optionButton(ui.viewFrame, kPaletteViewChoice, QStringLiteral("палитра"));
    ui.swatchView = placedControl(new pickers::SwatchGrid(ui.viewFrame), kSwatchView,
                                  QStringLiteral(" Стандартный набор цветов браузера "));
    ui.paletteView = placedControl(new pickers::PalettePicker(ui.viewFrame), kPaletteView,
                                   QStringLiteral(" Палитра цветов "));

    ui.helpButton = commandButton(window, kHelpButton, QStringLiteral("Помощь"),
                                  QStringLiteral(" Кнопка для особо одарённых "));
    ui.exitButton = commandButton(window, kExitButton, QStringLiteral("Выход"));

    // The circles are too narrow for their captions to show; their places and the shared
    // tooltip tell what they choose, and a screen reader says it.
    const QString copyChoice = QStringLiteral(" Выбор для копирования в буфер обмена ");
    ui.copyDecimalChoice =
        optionButton(window, kCopyDecimalChoice, QStringLiteral("Option1"), copyChoice,
                     QStringLiteral("Копировать десятичное значение"));
    ui.decimalBox = readout(window, kDecimalBox, QStringLiteral(" Десятичное значение цвета "),
                            QStringLiteral("Десятичное значение цвета"));
    ui.copyHexChoice = optionButton(window, kCopyHexChoice, QStringLiteral("Option2"), copyChoice,
                                    QStringLiteral("Копировать шестнадцатеричное значение"));
    ui.hexBox = readout(window, kHexBox, QStringLiteral(" Шестнадцатеричное значение цвета "),
                        QStringLiteral("Шестнадцатеричное значение цвета"));
    ui.caseButtons = placedControl(new QWidget(window), kCaseButtons);
    ui.upperCaseButton = pushOptionButton(ui.caseButtons, kUpperCaseButton,
                                          QStringLiteral(" Отображать в верхнем регистре "),
                                          QStringLiteral("Верхний регистр"));
    ui.lowerCaseButton = pushOptionButton(ui.caseButtons, kLowerCaseButton,
                                          QStringLiteral(" Отображать в нижнем регистре "),
                                          QStringLiteral("Нижний регистр"));
    ui.copyNameChoice = optionButton(window, kCopyNameChoice, QStringLiteral("Option3"), copyChoice,
                                     QStringLiteral("Копировать текстовое значение"));
    ui.nameBox = readout(window, kNameBox, QStringLiteral(" Текстовое значение цвета "),
                         QStringLiteral("Текстовое значение цвета"));
    ui.copyButton =
        commandButton(window, kCopyButton, QStringLiteral("Копировать"),
                      QStringLiteral(" Копировать выбранное значение цвета в Буфер обмена "));

    ui.redTrackBar = trackBar(window, kRedTrackBar, kStartRed,
                              QStringLiteral(" Уровень красной составляющей цвета "));
    ui.redLevelBox = levelBox(window, kRedLevelBox, kRedLevelBackground,
                              QStringLiteral(" Уровень яркости КРАСНОЙ составляющей цвета "),
                              QStringLiteral("Уровень красной составляющей"));
    ui.greenTrackBar = trackBar(window, kGreenTrackBar, kStartGreen,
                                QStringLiteral(" Уровень зелёной составляющей цвета "));
    ui.greenLevelBox = levelBox(window, kGreenLevelBox, kGreenLevelBackground, {},
                                QStringLiteral("Уровень зелёной составляющей"));
    ui.blueTrackBar = trackBar(window, kBlueTrackBar, kStartBlue,
                               QStringLiteral(" Уровень синей составляющей цвета "));
    ui.blueLevelBox = levelBox(window, kBlueLevelBox, kBlueLevelBackground, {},
                               QStringLiteral("Уровень синей составляющей"));
    // The strip is the eyedropper too: it picks a colour from anywhere on the screen.
    ui.colorStrip = placedControl(
        new ColorStrip(window), kColorStrip,
        QStringLiteral(" Пипетка: протяните к любому цвету на экране или щёлкните и укажите его "
                       "(%1) ")
            .arg(QKeySequence(layout::kEyedropperKey).toString(QKeySequence::NativeText)));

    applyTabOrder(ui);
    ui.helpButton->setFocus();
    return ui;
}
