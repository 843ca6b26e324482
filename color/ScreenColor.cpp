/*
 * Converts a colour to sRGB levels, gamut mapping only where a component leaves 0 to 1.
 */
#include "ScreenColor.h"

#include "GamutMapping.h"
#include "SrgbLevels.h"

namespace color {

PastedColor screenColorOf(ColorSpace space, const Triple& coordinates) {
    const Triple srgb = srgbOf(space, coordinates);
    if (inSrgbGamut(srgb))
        return {PasteOutcome::Color, colorOfSrgb(srgb)};
    const Triple mapped = srgbGamutMapped(srgb, oklabOf(space, coordinates));
    // Tests the unmapped components, since mapped ones always fit: 1.001 lies within half a level
    // (about 0.00196) of 1, so it sets no flag.
    return {PasteOutcome::Color, colorOfSrgb(mapped), !withinLevelsOfSrgbGamut(srgb)};
}

} // namespace color
