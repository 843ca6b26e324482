#pragma once

#include "ColorText.h"
#include "ColorValue.h"

#include <array>
#include <string>
#include <string_view>

// The forms in which programmers and web pages write a colour, each with the short name that a
// command line gives it. The user's labels for them stand with the menu that shows them.
namespace color {

enum class ColorForm {
    Decimal,   // the decimal readout: 14184595
    HexCode,   // #9370D8
    HexDigits, // 9370D8
    CssRgb,    // rgb(147, 112, 216)
    CssHsl,    // hsl(260, 57%, 64%), whole degrees and percents
    CssOklch,  // oklch(62.80% 0.15210 298.23): lightness in percent, chroma, hue in degrees
    VbHex,     // &H00D87093&: the Windows number in hex, blue first
    DelphiHex, // $00D87093
    ColorRef,  // 0x00D87093
    WinApiRgb, // RGB(147, 112, 216)
    Floats,    // 0.576, 0.439, 0.847: each level over 255, as shaders and app code write it
    Vec3,      // vec3(0.576, 0.439, 0.847), GLSL's
    Name,      // mediumpurple, where the colour has a name
};

struct ColorFormEntry {
    ColorForm form;
    std::string_view shortName; // lower-case ASCII letters and dashes
};

// In the order a menu lists them.
inline constexpr std::array<ColorFormEntry, 13> kColorForms{{
    {ColorForm::Decimal, "decimal"},
    {ColorForm::HexCode, "hex"},
    {ColorForm::HexDigits, "hex-bare"},
    {ColorForm::CssRgb, "rgb"},
    {ColorForm::CssHsl, "hsl"},
    {ColorForm::CssOklch, "oklch"},
    {ColorForm::VbHex, "vb"},
    {ColorForm::DelphiHex, "delphi"},
    {ColorForm::ColorRef, "c"},
    {ColorForm::WinApiRgb, "winapi"},
    {ColorForm::Floats, "floats"},
    {ColorForm::Vec3, "vec3"},
    {ColorForm::Name, "name"},
}};

// The decimals of the forms that write fractions: as few as let every colour be pasted back as
// itself. Each level over 255 takes three, as levels lie 1/255, more than 0.0039, apart. OkLCh
// takes two of a percent of lightness, five of chroma and two of a degree of hue: one fewer in
// any of them leaves some hundreds of thousands of colours (ten thousand, for chroma) coming back
// as a neighbour.
inline constexpr int kOklchLightnessDecimals = 2; // of the percentage
inline constexpr int kOklchChromaDecimals = 5;
inline constexpr int kOklchHueDecimals = 2; // of the degrees
inline constexpr int kFloatDecimals = 3;

static_assert(
    [] {
        for (std::size_t i = 0; i < kColorForms.size(); ++i) {
            if (kColorForms[i].form != ColorForm(i) || kColorForms[i].shortName.empty())
                return false;
            for (std::size_t j = 0; j < i; ++j)
                if (kColorForms[j].shortName == kColorForms[i].shortName)
                    return false;
        }
        return true;
    }(),
    "kColorForms lists every form once, in the order of ColorForm, each with a short name of its "
    "own");

// The colour written in the form, its hex digits in the letter case; the name is the table's own,
// and empty where the colour has none. (The "copy as" menu writes the name box's text instead,
// which after a list pick is that entry's own.)
std::string colorInForm(ColorForm form, ColorValue value, LetterCase letterCase);

} // namespace color
