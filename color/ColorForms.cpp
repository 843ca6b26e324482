#include "ColorForms.h"

#include "ColorNameTable.h"
#include "Hsl.h"

namespace color {

namespace {

// "147, 112, 216": the levels between the brackets of rgb() and RGB().
std::string levelList(ColorValue value) {
    return decimalText(redOf(value)) + ", " + decimalText(greenOf(value)) + ", " +
           decimalText(blueOf(value));
}

// The Windows number as eight hex digits: the top byte 00, then blue, green and red, in the case
// chosen as a hex code's are.
std::string windowsHexDigits(ColorValue value, LetterCase letterCase) {
    return "00" + hexCode(hexPair(blueOf(value)), hexPair(greenOf(value)), hexPair(redOf(value)),
                          letterCase)
                      .substr(1);
}

std::string hslFunction(ColorValue value) {
    const WholeHsl hsl = wholeHslOf(value);
    return "hsl(" + decimalText(hsl.hue) + ", " + decimalText(hsl.saturation) + "%, " +
           decimalText(hsl.lightness) + "%)";
}

std::string nameOf(ColorValue value) {
    const NamedColor* named = findNamedColor(value);
    return named == nullptr ? std::string() : std::string(named->name);
}

} // namespace

std::string colorInForm(ColorForm form, ColorValue value, LetterCase letterCase) {
    switch (form) {
    case ColorForm::Decimal:
        return decimalText(value);
    case ColorForm::HexCode:
        return hexCode(value, letterCase);
    case ColorForm::HexDigits:
        return hexCode(value, letterCase).substr(1);
    case ColorForm::CssRgb:
        return "rgb(" + levelList(value) + ")";
    case ColorForm::CssHsl:
        return hslFunction(value);
    case ColorForm::VbHex:
        return "&H" + windowsHexDigits(value, letterCase) + "&";
    case ColorForm::DelphiHex:
        return "$" + windowsHexDigits(value, letterCase);
    case ColorForm::ColorRef:
        return "0x" + windowsHexDigits(value, letterCase);
    case ColorForm::WinApiRgb:
        return "RGB(" + levelList(value) + ")";
    case ColorForm::Name:
        return nameOf(value);
    }
    return {};
}

} // namespace color
