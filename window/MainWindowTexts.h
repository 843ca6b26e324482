#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's texts as the user reads or hears them, marked for translation: the captions
// its controls show, their tooltips (one blank before and after each), what a screen reader says
// for a control that shows no text of its own, and the notes the window shows. Code names a text
// here; it does not spell it.
namespace window_texts {

inline constexpr char kContext[] = "MainWindow";

// "ver." and the version's first two parts follow it.
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("MainWindow", "Тонарик ver. %1");

// A control's texts; nullptr where it has none of that kind.
struct ControlTexts {
    const char* caption = nullptr;
    const char* toolTip = nullptr;
    const char* spokenName = nullptr;
};

// The view area.
inline constexpr ControlTexts kViewFrame{QT_TRANSLATE_NOOP("MainWindow", "Вид отображения")};
inline constexpr ControlTexts kSwatchViewChoice{QT_TRANSLATE_NOOP("MainWindow", "цветовой")};
inline constexpr ControlTexts kListViewChoice{QT_TRANSLATE_NOOP("MainWindow", "текстовый")};
inline constexpr ControlTexts kPaletteViewChoice{QT_TRANSLATE_NOOP("MainWindow", "палитра")};
inline constexpr ControlTexts kSwatchView{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Стандартный набор цветов браузера ")};
inline constexpr ControlTexts kPaletteView{nullptr,
                                           QT_TRANSLATE_NOOP("MainWindow", " Палитра цветов ")};
inline constexpr ControlTexts kNameList{nullptr, nullptr,
                                        QT_TRANSLATE_NOOP("MainWindow", "Список имён цветов")};

// The readouts and the output controls. The circles that choose what the copy takes are too
// narrow for their captions to show; their places and the shared tooltip tell what they choose,
// and a screen reader says it.
inline constexpr ControlTexts kHelpButton{
    QT_TRANSLATE_NOOP("MainWindow", "Помощь"),
    QT_TRANSLATE_NOOP("MainWindow", " Кнопка для особо одарённых ")};
inline constexpr ControlTexts kExitButton{QT_TRANSLATE_NOOP("MainWindow", "Выход")};
inline constexpr const char* kCopyChoiceToolTip =
    QT_TRANSLATE_NOOP("MainWindow", " Выбор для копирования в буфер обмена ");
inline constexpr ControlTexts kCopyDecimalChoice{
    "Option1", kCopyChoiceToolTip,
    QT_TRANSLATE_NOOP("MainWindow", "Копировать десятичное значение")};
inline constexpr ControlTexts kDecimalBox{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Десятичное значение цвета "),
    QT_TRANSLATE_NOOP("MainWindow", "Десятичное значение цвета")};
inline constexpr ControlTexts kCopyHexChoice{
    "Option2", kCopyChoiceToolTip,
    QT_TRANSLATE_NOOP("MainWindow", "Копировать шестнадцатеричное значение")};
inline constexpr ControlTexts kHexBox{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Шестнадцатеричное значение цвета "),
    QT_TRANSLATE_NOOP("MainWindow", "Шестнадцатеричное значение цвета")};
inline constexpr ControlTexts kUpperCaseButton{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Отображать в верхнем регистре "),
    QT_TRANSLATE_NOOP("MainWindow", "Верхний регистр")};
inline constexpr ControlTexts kLowerCaseButton{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Отображать в нижнем регистре "),
    QT_TRANSLATE_NOOP("MainWindow", "Нижний регистр")};
inline constexpr ControlTexts kCopyNameChoice{
    "Option3", kCopyChoiceToolTip,
    QT_TRANSLATE_NOOP("MainWindow", "Копировать текстовое значение")};
inline constexpr ControlTexts kNameBox{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Текстовое значение цвета "),
    QT_TRANSLATE_NOOP("MainWindow", "Текстовое значение цвета")};
inline constexpr ControlTexts kCopyButton{
    QT_TRANSLATE_NOOP("MainWindow", "Копировать"),
    QT_TRANSLATE_NOOP("MainWindow", " Копировать выбранное значение цвета в Буфер обмена ")};

// The level controls. A track bar's tooltip says what it sets, and a screen reader says the same.
inline constexpr ControlTexts kRedTrackBar{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Уровень красной составляющей цвета ")};
inline constexpr ControlTexts kRedLevelBox{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Уровень яркости КРАСНОЙ составляющей цвета "),
    QT_TRANSLATE_NOOP("MainWindow", "Уровень красной составляющей")};
inline constexpr ControlTexts kGreenTrackBar{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Уровень зелёной составляющей цвета ")};
inline constexpr ControlTexts kGreenLevelBox{
    nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Уровень зелёной составляющей")};
inline constexpr ControlTexts kBlueTrackBar{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Уровень синей составляющей цвета ")};
inline constexpr ControlTexts kBlueLevelBox{
    nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Уровень синей составляющей")};

// The strip is the eyedropper too; %1 is the key that starts a pick.
inline constexpr ControlTexts kColorStrip{
    nullptr, QT_TRANSLATE_NOOP("MainWindow", " Пипетка: протяните к любому цвету на экране или "
                                             "щёлкните и укажите его (%1) ")};

// The notes under the strip, when a gesture could not do what was asked, or not quite.
inline constexpr const char* kScreenPickNotHere =
    QT_TRANSLATE_NOOP("MainWindow", " Выбор цвета с экрана здесь недоступен ");
inline constexpr const char* kScreenPickNotNow =
    QT_TRANSLATE_NOOP("MainWindow", " Выбор цвета с экрана сейчас недоступен ");
inline constexpr const char* kPastedTranslucent =
    QT_TRANSLATE_NOOP("MainWindow", " Прозрачный цвет не выбран: Тонарик показывает только "
                                    "непрозрачные цвета ");
inline constexpr const char* kPastedOutsideScreenColors = QT_TRANSLATE_NOOP(
    "MainWindow", " Цвет лежит за пределами цветов экрана: показан ближайший из них ");
inline constexpr const char* kPastedNoColor =
    QT_TRANSLATE_NOOP("MainWindow", " В буфере обмена нет цвета ");

// A text of the window in the user's language: the Russian one, where no translation is
// installed; empty for none.
inline QString translated(const char* text) {
    return text == nullptr ? QString() : QCoreApplication::translate(kContext, text);
}

} // namespace window_texts
