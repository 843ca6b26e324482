#include "ColorDifference.h"

#include <array>
#include <cmath>
#include <numbers>

namespace color {

namespace {

// IEC 61966-2-1: linear sRGB to XYZ.
constexpr std::array<std::array<double, 3>, 3> kSrgbToXyz{{
    {0.4124, 0.3576, 0.1805},
    {0.2126, 0.7152, 0.0722},
    {0.0193, 0.1192, 0.9505},
}};

// White, red = green = blue = 1, through the matrix.
constexpr std::array<double, 3> kWhiteXyz = {
    kSrgbToXyz[0][0] + kSrgbToXyz[0][1] + kSrgbToXyz[0][2],
    kSrgbToXyz[1][0] + kSrgbToXyz[1][1] + kSrgbToXyz[1][2],
    kSrgbToXyz[2][0] + kSrgbToXyz[2][1] + kSrgbToXyz[2][2],
};

double linearLight(ColorLevel level) {
    const double encoded = level / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

std::array<double, 3> linearLevels(ColorValue value) {
    return {linearLight(redOf(value)), linearLight(greenOf(value)), linearLight(blueOf(value))};
}

// One of X, Y and Z (row 0, 1 or 2) of the colour in linear light.
double xyzOf(std::size_t row, const std::array<double, 3>& linear) {
    return kSrgbToXyz[row][0] * linear[0] + kSrgbToXyz[row][1] * linear[1] +
           kSrgbToXyz[row][2] * linear[2];
}

// CIELAB's f(t): the cube root, and a straight line near black.
double labCurve(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double chroma(double a, double b) {
    return std::sqrt(a * a + b * b);
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// C^7 / (C^7 + 25^7), which both G and R_C take the square root of.
double chromaWeight(double chroma) {
    const double square = chroma * chroma;
    const double seventh = square * square * square * chroma;
    return seventh / (seventh + 6103515625.0); // 25^7
}

// T, the hue's weight in S_H: 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6)
// - 0.20 cos(4h - 63), with the multiples of h worked from its cosine and sine alone.
double hueWeight(double meanHue) {
    const double c = std::cos(radians(meanHue));
    const double s = std::sin(radians(meanHue));
    const double cos2 = 2 * c * c - 1;
    const double sin2 = 2 * s * c;
    const double cos3 = c * (4 * c * c - 3);
    const double sin3 = s * (3 - 4 * s * s);
    const double cos4 = 2 * cos2 * cos2 - 1;
    const double sin4 = 2 * sin2 * cos2;
    constexpr double kCos30 = 0.86602540378443865; // sin 30 is 0.5
    constexpr double kCos6 = 0.99452189536827333;
    constexpr double kSin6 = 0.10452846326765347;
    constexpr double kCos63 = 0.45399049973954675;
    constexpr double kSin63 = 0.89100652418836786;
    return 1 - 0.17 * (c * kCos30 + s * 0.5) + 0.24 * cos2 + 0.32 * (cos3 * kCos6 - sin3 * kSin6) -
           0.20 * (cos4 * kCos63 + sin4 * kSin63);
}

// S_L, which scales the lightness difference by how far the mean lightness lies from 50.
double lightnessScale(double meanLightness) {
    const double offset = (meanLightness - 50) * (meanLightness - 50);
    return 1 + 0.015 * offset / std::sqrt(20 + offset);
}

// The hue angle h' in degrees, 0..360; 0 where a' and b are both 0.
double hueAngle(double a, double b) {
    if (a == 0 && b == 0)
        return 0;
    const double angle = degrees(std::atan2(b, a));
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

LabColor labOf(ColorValue value) {
    const std::array<double, 3> linear = linearLevels(value);
    std::array<double, 3> curved{};
    for (std::size_t row = 0; row < 3; ++row)
        curved[row] = labCurve(xyzOf(row, linear) / kWhiteXyz[row]);
    return {116 * curved[1] - 16, 500 * (curved[0] - curved[1]), 200 * (curved[1] - curved[2])};
}

double relativeLuminance(ColorValue value) {
    return xyzOf(1, linearLevels(value));
}

// The steps and their names are those of Sharma, Wu and Dalal, equations 2 to 22.
double ciede2000(const LabColor& first, const LabColor& second) {
    const double meanChroma = (chroma(first.a, first.b) + chroma(second.a, second.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(chromaWeight(meanChroma)));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1 = chroma(a1, first.b);
    const double c2 = chroma(a2, second.b);
    const double h1 = hueAngle(a1, first.b);
    const double h2 = hueAngle(a2, second.b);

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = c2 - c1;
    const bool achromatic = c1 * c2 == 0;
    double deltaHue = h2 - h1;
    if (achromatic)
        deltaHue = 0;
    else if (deltaHue > 180)
        deltaHue -= 360;
    else if (deltaHue < -180)
        deltaHue += 360;
    const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(radians(deltaHue) / 2);

    const double meanL = (first.lightness + second.lightness) / 2;
    const double meanC = (c1 + c2) / 2;
    double meanHue = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) <= 180)
            meanHue /= 2;
        else if (meanHue < 360)
            meanHue = (meanHue + 360) / 2;
        else
            meanHue = (meanHue - 360) / 2;
    }
    const double t = hueWeight(meanHue);
    const double sL = lightnessScale(meanL);
    const double sC = 1 + 0.045 * meanC;
    const double sH = 1 + 0.015 * meanC * t;
    const double hueTurn = (meanHue - 275) / 25;
    const double deltaTheta = 30 * std::exp(-hueTurn * hueTurn);
    const double rT = -2 * std::sqrt(chromaWeight(meanC)) * std::sin(radians(2 * deltaTheta));

    const double lightTerm = deltaL / sL;
    const double chromaTerm = deltaC / sC;
    const double hueTerm = deltaH / sH;
    return std::sqrt(lightTerm * lightTerm + chromaTerm * chromaTerm + hueTerm * hueTerm +
                     rT * chromaTerm * hueTerm);
}

double ciede2000LightnessFloor(const LabColor& first, const LabColor& second) {
    return std::abs(second.lightness - first.lightness) /
           lightnessScale((first.lightness + second.lightness) / 2);
}

} // namespace color
