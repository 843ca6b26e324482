/*
 * Writes an sRGB colour as text in other CSS colour spaces, and lists fixed texts for timing gamut
 * mapping. spaceFormsOf undoes the sRGB transfer curve and goes to XYZ at D65, then branches:
 * through D50 to Lab and LCh, and through linear Display P3 to encoded components. The oklab() and
 * hwb() texts start from the colour's sRGB levels instead. The inverted matrices are worked out on
 * first use and kept for later calls.
 */
#include "SpaceForms.h"

#include "color/ColorSpaceMatrices.h"
#include "color/ColorSpaces.h"
#include "color/FixedDecimals.h"
#include "color/Hsl.h"
#include "color/SrgbLevels.h"

#include <algorithm>
#include <cmath>

namespace {

using color::matrices::Matrix;
using color::matrices::times;
using color::matrices::Triple;

// Divides the transposed cofactors by the determinant, which must not be zero.
Matrix inverse(const Matrix& m) {
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix result{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Cyclic indices give each cofactor its sign without a plus-minus pattern. Row 0,
            // column 1 takes r1 = 2, r2 = 0, c1 = 1, c2 = 2, which is m[2][1] * m[0][2] - m[2][2]
            // * m[0][1].
            const int r1 = (column + 1) % 3, r2 = (column + 2) % 3;
            const int c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            result[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / determinant;
        }
    return result;
}

// Undoes the sRGB transfer curve for a component from 0 to 1: 0.5 gives about 0.214.
double linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The reverse of linear(). A component that matrix rounding leaves just below zero takes the
// straight branch; std::pow would turn it into NaN.
double encoded(double linearValue) {
    return linearValue > 0.0031308 ? 1.055 * std::pow(linearValue, 1 / 2.4) - 0.055
                                   : 12.92 * linearValue;
}

std::string decimals(double value) {
    return color::fixedDecimals(value, 4);
}

std::string triple(const Triple& t) {
    return decimals(t[0]) + " " + decimals(t[1]) + " " + decimals(t[2]);
}

// CSS lab() is relative to a D50 white, so the D65 colour is adapted before the Lab formula. Y is
// not divided, as the white's Y is 1; white itself gives f = 1 three times, hence L = 100 and a =
// b = 0.
Triple labOfXyzD65(const Triple& xyz) {
    static const Matrix toD50 = inverse(color::matrices::kD50ToD65);
    const Triple d50 = times(toD50, xyz);
    constexpr double kEpsilon = 216.0 / 24389;
    constexpr double kKappa = 24389.0 / 27;
    // The cube root and the straight line meet at kEpsilon: the root of 216 / 24389 is 6 / 29, and
    // kKappa * kEpsilon = 8 gives (8 + 16) / 116, the same.
    auto f = [](double v) {
        return v > kEpsilon ? std::cbrt(v) : (kKappa * v + 16) / 116;
    };
    const double fx = f(d50[0] / color::matrices::kD50White[0]);
    const double fy = f(d50[1]);
    const double fz = f(d50[2] / color::matrices::kD50White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Dividing a level by 2.55 makes it a percentage: levels 51, 102 and 204 give 20% white and 100 -
// 80 = 20% black.
std::string hwbOf(color::ColorValue value) {
    const int red = color::redOf(value);
    const int green = color::greenOf(value);
    const int blue = color::blueOf(value);
    const double white = std::min({red, green, blue}) / 2.55;
    const double black = 100 - std::max({red, green, blue}) / 2.55;
    return "hwb(" + std::to_string(color::wholeHslOf(value).hue) + " " + decimals(white) + "% " +
           decimals(black) + "%)";
}

} // namespace

std::vector<std::string> spaceFormsOf(color::ColorValue value) {
    static const Matrix toP3 = inverse(color::matrices::kLinearDisplayP3ToXyz);
    const Triple srgb = color::srgbOfColor(value);
    const Triple linearSrgb = {linear(srgb[0]), linear(srgb[1]), linear(srgb[2])};
    const Triple xyz = times(color::matrices::kLinearSrgbToXyz, linearSrgb);
    const Triple linearP3 = times(toP3, xyz);
    const Triple lab = labOfXyzD65(xyz);
    const double chroma = std::hypot(lab[1], lab[2]);
    // atan2 answers between -180 and 180 degrees, so a negative angle is moved up a turn: -90
    // becomes 270. For a grey, a and b are little more than rounding noise, and so is the hue.
    double hue = std::atan2(lab[2], lab[1]) * 180 / 3.14159265358979323846;
    if (hue < 0)
        hue += 360;
    // Display P3 shares sRGB's transfer curve, so its components go through encoded(); srgb-linear
    // and xyz-d65 are written as they are.
    return {
        "lab(" + triple(lab) + ")",
        "lch(" + triple({lab[0], chroma, hue}) + ")",
        "oklab(" + triple(color::oklabFromSrgb(srgb)) + ")",
        hwbOf(value),
        "color(display-p3 " +
            triple({encoded(linearP3[0]), encoded(linearP3[1]), encoded(linearP3[2])}) + ")",
        "color(srgb-linear " + triple(linearSrgb) + ")",
        "color(xyz-d65 " + triple(xyz) + ")",
    };
}

// Two spaces with six corners each and twelve hues make 24 texts, as many as inGamutOklchTexts
// gives.
std::vector<std::string> outOfGamutTexts() {
    std::vector<std::string> texts;
    for (const char* space : {"display-p3", "rec2020"})
        for (const char* components : {"1 0 0", "0 1 0", "0 0 1", "1 1 0", "0 1 1", "1 0 1"})
            texts.push_back(std::string("color(") + space + " " + components + ")");
    for (int hue = 0; hue < 360; hue += 30)
        texts.push_back("oklch(0.7 0.35 " + std::to_string(hue) + ")");
    return texts;
}

// Chroma 0.05 in place of 0.35 is what keeps these colours inside sRGB at the same lightness.
std::vector<std::string> inGamutOklchTexts() {
    std::vector<std::string> texts;
    for (int hue = 0; hue < 360; hue += 15)
        texts.push_back("oklch(0.7 0.05 " + std::to_string(hue) + ")");
    return texts;
}
