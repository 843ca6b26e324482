#include "GamutMapping.h"

#include <algorithm>
#include <cmath>

namespace color {

namespace {

constexpr double kJustNoticeable = 0.02; // one JND in deltaEOK
constexpr double kEpsilon = 0.0001;      // where the search stops

constexpr Triple kWhite = {1, 1, 1};
constexpr Triple kBlack = {0, 0, 0};

Triple clipped(const Triple& srgb) {
    return {std::clamp(srgb[0], 0.0, 1.0), std::clamp(srgb[1], 0.0, 1.0),
            std::clamp(srgb[2], 0.0, 1.0)};
}

// The straight distance between two colours in Oklab.
double deltaEOK(const Triple& oklab, const Triple& otherOklab) {
    const double dl = oklab[0] - otherOklab[0];
    const double da = oklab[1] - otherOklab[1];
    const double db = oklab[2] - otherOklab[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace

bool inSrgbGamut(const Triple& srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

// The steps of CSS Color 4's pseudocode, in its order. A colour inside the gamut is given back
// before its lightness is looked at: inside sRGB only white reaches a lightness of 1 and only
// black one of 0, so the answer is the same.
Triple srgbGamutMapped(const Triple& srgb, const Triple& oklab) {
    if (inSrgbGamut(srgb))
        return srgb;
    if (oklab[0] >= 1)
        return kWhite;
    if (oklab[0] <= 0)
        return kBlack;

    Triple current = oklchFromOklab(oklab);
    Triple clip = clipped(srgb);
    double difference = deltaEOK(oklabFromSrgb(clip), oklab);
    if (difference < kJustNoticeable)
        return clip;

    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        const Triple currentOklab = oklabFromOklch(current);
        const Triple currentSrgb = srgbFromOklab(currentOklab);
        if (minInGamut && inSrgbGamut(currentSrgb)) {
            min = chroma;
            continue;
        }
        clip = clipped(currentSrgb);
        difference = deltaEOK(oklabFromSrgb(clip), currentOklab);
        if (difference < kJustNoticeable) {
            if (kJustNoticeable - difference < kEpsilon)
                return clip;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clip;
}

} // namespace color
