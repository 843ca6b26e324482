#pragma once

#include "color/ColorForms.h"
#include "color/Contrast.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// The output controls' texts as the user reads them, marked for translation: a translator's
// context, then the Russian text it translates. Code names a text here; it does not spell it.
namespace output::texts {

inline constexpr char kCopyAsContext[] = "CopyAsMenu";

// What a screen reader calls the "copy as" menu.
inline constexpr const char* kCopyAsMenuName = QT_TRANSLATE_NOOP("CopyAsMenu", "Копировать как");
// The first entry for a colour without a name: the nearest named colour, %1, and its CIEDE2000
// difference, %2.
inline constexpr const char* kNearestName =
    QT_TRANSLATE_NOOP("CopyAsMenu", "Ближайший цвет: %1 (ΔE %2)");

// Where each form of the colour is written, as its entry in the menu says.
struct FormLabel {
    color::ColorForm form;
    const char* label; // UTF-8
};

inline constexpr std::array<FormLabel, color::kColorForms.size()> kFormLabels{{
    {color::ColorForm::Decimal, QT_TRANSLATE_NOOP("CopyAsMenu", "Десятичное значение")},
    {color::ColorForm::HexCode, QT_TRANSLATE_NOOP("CopyAsMenu", "HTML/CSS")},
    {color::ColorForm::HexDigits, QT_TRANSLATE_NOOP("CopyAsMenu", "Шестнадцатеричное без #")},
    {color::ColorForm::CssRgb, QT_TRANSLATE_NOOP("CopyAsMenu", "CSS rgb()")},
    {color::ColorForm::CssHsl, QT_TRANSLATE_NOOP("CopyAsMenu", "CSS hsl()")},
    {color::ColorForm::CssOklch, QT_TRANSLATE_NOOP("CopyAsMenu", "CSS oklch()")},
    {color::ColorForm::VbHex, QT_TRANSLATE_NOOP("CopyAsMenu", "VB/VBA")},
    {color::ColorForm::DelphiHex, QT_TRANSLATE_NOOP("CopyAsMenu", "Delphi/Lazarus")},
    {color::ColorForm::ColorRef, QT_TRANSLATE_NOOP("CopyAsMenu", "C/C++ (COLORREF)")},
    {color::ColorForm::WinApiRgb, QT_TRANSLATE_NOOP("CopyAsMenu", "WinAPI RGB()")},
    {color::ColorForm::Floats, QT_TRANSLATE_NOOP("CopyAsMenu", "Числа от 0 до 1")},
    {color::ColorForm::Vec3, QT_TRANSLATE_NOOP("CopyAsMenu", "GLSL vec3()")},
    {color::ColorForm::Name, QT_TRANSLATE_NOOP("CopyAsMenu", "Имя цвета")},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kFormLabels.size(); ++i)
            if (kFormLabels[i].form != color::kColorForms[i].form || kFormLabels[i].label[0] == 0)
                return false;
        return true;
    }(),
    "kFormLabels labels every form of color::kColorForms, in its order");

// A text of the output controls in the user's language: the Russian one, where no translation is
// installed.
inline QString translated(const char* text) {
    return QCoreApplication::translate(kCopyAsContext, text);
}

inline QString formLabel(color::ColorForm form) {
    return translated(kFormLabels[std::size_t(form)].label);
}

// The contrast of the colour on show, WCAG's ratio: the menu's first line gives it against white,
// %1, and against black, %2, each as kRatioAtLevel or a ratio alone.
inline constexpr const char* kContrastLine =
    QT_TRANSLATE_NOOP("CopyAsMenu", "Контраст: с белым %1 · с чёрным %2");
// A ratio, %1 ("4.53 : 1"), with the level it reaches, %2.
inline constexpr const char* kRatioAtLevel = QT_TRANSLATE_NOOP("CopyAsMenu", "%1 (%2)");
// The title of the colours shown since start, after the forms.
inline constexpr const char* kRecentColors = QT_TRANSLATE_NOOP("CopyAsMenu", "Недавние цвета");
// Beside a recent colour's hex code: its ratio with the colour on show, %1.
inline constexpr const char* kRecentContrast = QT_TRANSLATE_NOOP("CopyAsMenu", "контраст %1");

// Each level of WCAG that a ratio may reach, as the menu marks it; a ratio below them all goes
// unmarked.
struct LevelLabel {
    color::ContrastLevel level;
    const char* label; // UTF-8
};

inline constexpr std::array<LevelLabel, color::kContrastThresholds.size()> kLevelLabels{{
    {color::ContrastLevel::Aaa, QT_TRANSLATE_NOOP("CopyAsMenu", "AAA")},
    {color::ContrastLevel::Aa, QT_TRANSLATE_NOOP("CopyAsMenu", "AA")},
    {color::ContrastLevel::AaLarge, QT_TRANSLATE_NOOP("CopyAsMenu", "AA крупный")},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kLevelLabels.size(); ++i)
            if (kLevelLabels[i].level != color::kContrastThresholds[i].level)
                return false;
        return true;
    }(),
    "kLevelLabels labels every level of color::kContrastThresholds, in its order");

} // namespace output::texts
