/*
 * Converts coordinates between colour spaces, with gamma-encoded sRGB and Oklab as the two goals.
 * srgbOf and oklabOf send the spaces that have a shorter route along it and pass the rest to
 * xyzD65Of, which undoes the gamma encoding or the Lab or polar form and then applies the space's
 * matrices, so that XYZ relative to D65 is the common meeting point. The RGB matrices hold for
 * linear light, hence decoding comes before them and encoding after. Nothing is clamped and no
 * state is kept.
 */
#include "ColorSpaces.h"

#include <cmath>
#include <numbers>

namespace color {

namespace {

using namespace matrices;

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// A transfer function of a magnitude, applied to a component of either sign.
template <typename Function>
Triple reflected(const Triple& components, Function magnitudeFunction) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the function sees only
    // the magnitude and the sign is put back afterwards: -0.5 becomes minus the result for 0.5.
    Triple result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double magnitude = magnitudeFunction(std::abs(components[i]));
        result[i] = components[i] < 0 ? -magnitude : magnitude;
    }
    return result;
}

// sRGB's and Display P3's gamma-encoded components to linear light, and back.
Triple linearFromSrgbEncoding(const Triple& encoded) {
    return reflected(encoded, [](double c) {
        // The branches meet at the threshold: 0.04045 / 12.92 is about 0.00313, which is where
        // srgbEncodingFromLinear changes branch on the way back.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    });
}

Triple srgbEncodingFromLinear(const Triple& linear) {
    return reflected(linear, [](double c) {
        return c > 0.0031308 ? 1.055 * std::pow(c, 1 / 2.4) - 0.055 : 12.92 * c;
    });
}

Triple linearFromA98Rgb(const Triple& encoded) {
    return reflected(encoded, [](double c) { return std::pow(c, 563.0 / 256); });
}

Triple linearFromProphotoRgb(const Triple& encoded) {
    // Both branches agree at this point, 0.03125: divided by 16 it gives 1/512, and raised to 1.8
    // it gives 1/512 as well.
    constexpr double kLinearPartEnd = 16.0 / 512;
    return reflected(encoded,
                     [](double c) { return c <= kLinearPartEnd ? c / 16 : std::pow(c, 1.8); });
}

// The reference display of ITU-R BT.1886: a gamma of 2.4, with no black lift.
Triple linearFromRec2020(const Triple& encoded) {
    return reflected(encoded, [](double c) { return std::pow(c, 2.4); });
}

// CIE Lab to XYZ relative to D50, with the CIE's rational constants.
Triple xyzD50FromLab(const Triple& lab) {
    constexpr double kKappa = 24389.0 / 27;
    constexpr double kEpsilon = 216.0 / 24389;
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    // kKappa * kEpsilon is 8, the lightness at which Y passes from the straight line to the cube.
    // For L = 100 and a = b = 0 all three f values are 1, so the result is the D50 white itself.
    const Triple relative = {
        f0 * f0 * f0 > kEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kKappa,
        lab[0] > kKappa * kEpsilon ? f1 * f1 * f1 : lab[0] / kKappa,
        f2 * f2 * f2 > kEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kKappa,
    };
    return {relative[0] * kD50White[0], relative[1] * kD50White[1], relative[2] * kD50White[2]};
}

// A polar form (lightness, chroma, hue in degrees) to its rectangular one.
Triple rectangularFromPolar(const Triple& polar) {
    const double hue = polar[2] / kDegreesPerRadian;
    return {polar[0], polar[1] * std::cos(hue), polar[1] * std::sin(hue)};
}

Triple oklabFromLinearLms(const Triple& lms) {
    // std::cbrt accepts negative components, which std::pow with an exponent of 1/3 would turn
    // into NaN.
    return times(kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Triple linearLmsFromOklab(const Triple& oklab) {
    const Triple roots = times(kOklabToLms, oklab);
    // Cubing keeps the sign, so this undoes the cube roots of oklabFromLinearLms for negative
    // components too.
    return {roots[0] * roots[0] * roots[0], roots[1] * roots[1] * roots[1],
            roots[2] * roots[2] * roots[2]};
}

// Every space but Oklab and OkLCh, which take their own way, to XYZ relative to D65.
Triple xyzD65Of(ColorSpace space, const Triple& c) {
    switch (space) {
    case ColorSpace::Srgb:
        return times(kLinearSrgbToXyz, linearFromSrgbEncoding(c));
    case ColorSpace::SrgbLinear:
        return times(kLinearSrgbToXyz, c);
    case ColorSpace::DisplayP3:
        return times(kLinearDisplayP3ToXyz, linearFromSrgbEncoding(c));
    case ColorSpace::DisplayP3Linear:
        return times(kLinearDisplayP3ToXyz, c);
    case ColorSpace::A98Rgb:
        return times(kLinearA98RgbToXyz, linearFromA98Rgb(c));
    case ColorSpace::ProphotoRgb:
        // The ProPhoto matrix yields XYZ relative to D50, so the adaptation to D65 has to be the
        // last step.
        return times(kD50ToD65, times(kLinearProphotoRgbToXyzD50, linearFromProphotoRgb(c)));
    case ColorSpace::Rec2020:
        return times(kLinearRec2020ToXyz, linearFromRec2020(c));
    case ColorSpace::XyzD50:
        return times(kD50ToD65, c);
    case ColorSpace::XyzD65:
        return c;
    case ColorSpace::Lab:
        return times(kD50ToD65, xyzD50FromLab(c));
    case ColorSpace::Lch:
        return times(kD50ToD65, xyzD50FromLab(rectangularFromPolar(c)));
    case ColorSpace::Oklab:
        return times(kLmsToXyz, linearLmsFromOklab(c));
    case ColorSpace::Oklch:
        return times(kLmsToXyz, linearLmsFromOklab(rectangularFromPolar(c)));
    }
    // Reached only by a value that is no enumerator, since each case above returns.
    return c;
}

} // namespace

Triple srgbOf(ColorSpace space, const Triple& coordinates) {
    switch (space) {
    case ColorSpace::Srgb:
        // Returned untouched, which spares sRGB the rounding errors of decoding and encoding
        // again.
        return coordinates;
    case ColorSpace::SrgbLinear:
        return srgbEncodingFromLinear(coordinates);
    case ColorSpace::Oklab:
        return srgbFromOklab(coordinates);
    case ColorSpace::Oklch:
        return srgbFromOklab(oklabFromOklch(coordinates));
    default:
        return srgbEncodingFromLinear(times(kXyzToLinearSrgb, xyzD65Of(space, coordinates)));
    }
}

Triple oklabOf(ColorSpace space, const Triple& coordinates) {
    switch (space) {
    case ColorSpace::Srgb:
        return oklabFromSrgb(coordinates);
    case ColorSpace::Oklab:
        return coordinates;
    case ColorSpace::Oklch:
        return oklabFromOklch(coordinates);
    default:
        return oklabFromLinearLms(times(kXyzToLms, xyzD65Of(space, coordinates)));
    }
}

Triple oklabFromSrgb(const Triple& srgb) {
    return oklabFromLinearLms(times(kLinearSrgbToLms, linearFromSrgbEncoding(srgb)));
}

Triple srgbFromOklab(const Triple& oklab) {
    return srgbEncodingFromLinear(times(kLmsToLinearSrgb, linearLmsFromOklab(oklab)));
}

Triple oklchFromOklab(const Triple& oklab) {
    // std::atan2 covers -180 to 180 degrees, so negative angles are moved up by a full turn: a = 0
    // and b = -0.1 give -90, which becomes 270.
    double hue = std::atan2(oklab[2], oklab[1]) * kDegreesPerRadian;
    if (hue < 0)
        hue += 360;
    return {oklab[0], std::sqrt(oklab[1] * oklab[1] + oklab[2] * oklab[2]), hue};
}

Triple oklabFromOklch(const Triple& oklch) {
    return rectangularFromPolar(oklch);
}

} // namespace color
