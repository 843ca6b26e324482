#pragma once

namespace pickers {

class SwatchGrid;

// The swatch grid as a screen reader finds it, through Qt's accessibility: a list of its 140
// swatches, in their order, each an item named by its colour (spokenColor()) at the place of its
// cell; the item under the focus mark is focused while the grid has the focus, and the picked
// one selected.

// Has Qt make that list of every swatch grid; once is enough, and more do no harm.
void installSwatchGridAccessibility();

// Tells a screen reader that the swatch under the mark has the focus.
void tellMarkedSwatch(SwatchGrid& grid);

// Tells a screen reader that the swatch picked before is no longer selected and the one picked
// now is; 0 for none.
void tellPickedSwatchChange(SwatchGrid& grid, int before);

} // namespace pickers
