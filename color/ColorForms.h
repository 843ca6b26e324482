#pragma once

#include "ColorText.h"
#include "ColorValue.h"

#include <array>
#include <string>
#include <string_view>

// The forms in which programmers and web pages write a colour, each with the label that names
// where it is written. A menu of them needs nothing else: the label, and the text for a colour.
namespace color {

enum class ColorForm {
    Decimal,   // the decimal readout: 14184595
    HexCode,   // #9370D8
    HexDigits, // 9370D8
    CssRgb,    // rgb(147, 112, 216)
    CssHsl,    // hsl(260, 57%, 64%), whole degrees and percents
    VbHex,     // &H00D87093&: the Windows number in hex, blue first
    DelphiHex, // $00D87093
    ColorRef,  // 0x00D87093
    WinApiRgb, // RGB(147, 112, 216)
    Name,      // mediumpurple, where the colour has a name
};

struct ColorFormEntry {
    ColorForm form;
    std::string_view label; // UTF-8
};

// In the order a menu lists them.
inline constexpr std::array<ColorFormEntry, 10> kColorForms{{
    {ColorForm::Decimal, "Десятичное значение"},
    {ColorForm::HexCode, "HTML/CSS"},
    {ColorForm::HexDigits, "Шестнадцатеричное без #"},
    {ColorForm::CssRgb, "CSS rgb()"},
    {ColorForm::CssHsl, "CSS hsl()"},
    {ColorForm::VbHex, "VB/VBA"},
    {ColorForm::DelphiHex, "Delphi/Lazarus"},
    {ColorForm::ColorRef, "C/C++ (COLORREF)"},
    {ColorForm::WinApiRgb, "WinAPI RGB()"},
    {ColorForm::Name, "Имя цвета"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kColorForms.size(); ++i)
            if (kColorForms[i].form != ColorForm(i) || kColorForms[i].label.empty())
                return false;
        return true;
    }(),
    "kColorForms lists every form once, in the order of ColorForm, each with a label");

// The colour written in the form, its hex digits in the letter case; the name is the table's own,
// and empty where the colour has none. (The "copy as" menu writes the name box's text instead,
// which after a list pick is that entry's own.)
std::string colorInForm(ColorForm form, ColorValue value, LetterCase letterCase);

} // namespace color
