#pragma once

namespace pickers {

class PalettePicker;

// The palette as a screen reader finds it, through Qt's accessibility: a colour chooser whose
// description is the colour under the keyboard's cursor (spokenColor()).

// Has Qt make that colour chooser of every palette; once is enough, and more do no harm.
void installPaletteAccessibility();

// Tells a screen reader that the colour under the keyboard's cursor may have changed.
void tellKeyPointColor(PalettePicker& palette);

} // namespace pickers
