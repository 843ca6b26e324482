#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

class QKeyEvent;

// The keys that move a picker's own cursor, and pick what it stands on, alike in every picker
// that has one: the swatch grid's focus mark, the palette's keyboard cursor, the eyedropper's
// crosshair.
namespace pickers {

// An arrow key moves a cursor by one step, and with Shift by ten, where Shift steps at all.
inline constexpr int kArrowStep = 1;
inline constexpr int kShiftArrowStep = 10;

// The way an arrow key points, one step long: Left (-1, 0), Right (1, 0), Up (0, -1) and Down
// (0, 1); none for any other key.
std::optional<QPoint> arrowDirection(int key);

// Whether a key picks what a cursor stands on: Enter, on either side of the keyboard, or Space.
bool isPickKey(int key);

// Where a key takes a cursor that stands on a cell of a grid, its cells counted from (0, 0) at
// the top left: an arrow to the next cell that way, or with Shift by shiftStep cells where that
// is not 0; Home and End to the first and last cell of its row; Ctrl+Home and Ctrl+End to the
// first and last cell of the grid. It stops at the edges and never wraps: an arrow against an
// edge leaves it where it is. None for a key, or keys held with it, that do not move it. The
// keypad's keys count as the others.
std::optional<QPoint> cellAfterKey(QPoint cell, QSize cells, const QKeyEvent& key,
                                   int shiftStep = 0);

} // namespace pickers
