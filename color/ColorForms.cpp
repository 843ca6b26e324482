#include "ColorForms.h"

#include "ColorNameTable.h"
#include "ColorSpaces.h"
#include "FixedDecimals.h"
#include "Hsl.h"
#include "SrgbLevels.h"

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

// "oklch(62.8% 0.152 298.2)". A grey has no hue, and one whose chroma is written as 0 has it
// written as 0, not as the noise of its a and b; a hue that rounds to a whole turn is 0 too.
std::string oklchFunction(ColorValue value) {
    const Triple oklch = oklchFromOklab(oklabFromSrgb(srgbOfColor(value)));
    const std::string chroma = fixedDecimals(oklch[1], kOklchChromaDecimals);
    const std::string zeroHue = fixedDecimals(0, kOklchHueDecimals);
    std::string hue = fixedDecimals(oklch[2], kOklchHueDecimals);
    if (chroma == fixedDecimals(0, kOklchChromaDecimals) ||
        hue == fixedDecimals(360, kOklchHueDecimals))
        hue = zeroHue;
    return "oklch(" + fixedDecimals(oklch[0] * 100, kOklchLightnessDecimals) + "% " + chroma + " " +
           hue + ")";
}

// "0.576, 0.439, 0.847".
std::string fractionList(ColorValue value) {
    const Triple srgb = srgbOfColor(value);
    return fixedDecimals(srgb[0], kFloatDecimals) + ", " + fixedDecimals(srgb[1], kFloatDecimals) +
           ", " + fixedDecimals(srgb[2], kFloatDecimals);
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
    case ColorForm::CssOklch:
        return oklchFunction(value);
    case ColorForm::VbHex:
        return "&H" + windowsHexDigits(value, letterCase) + "&";
    case ColorForm::DelphiHex:
        return "$" + windowsHexDigits(value, letterCase);
    case ColorForm::ColorRef:
        return "0x" + windowsHexDigits(value, letterCase);
    case ColorForm::WinApiRgb:
        return "RGB(" + levelList(value) + ")";
    case ColorForm::Floats:
        return fractionList(value);
    case ColorForm::Vec3:
        return "vec3(" + fractionList(value) + ")";
    case ColorForm::Name:
        return nameOf(value);
    }
    return {};
}

} // namespace color
