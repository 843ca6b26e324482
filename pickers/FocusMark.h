#pragma once

class QPainter;
class QRect;

namespace pickers {

// The mark of a picker's keyboard cursor: a black frame one pixel wide round the inside of the
// box, and a white one just inside that. It stands on the picker's own colours, which no theme
// changes, and one of its two frames stands out from any of them, on the light theme and the
// dark alike.
void paintFocusMark(QPainter& painter, const QRect& box);

} // namespace pickers
