#include "FocusMark.h"

#include <QPainter>

namespace pickers {

namespace {

// A frame one pixel wide along the inside of the box, in whole pixels, so that at any screen
// scale it covers the same pixels as the cells and the picture under it.
void paintFrame(QPainter& painter, const QRect& box, Qt::GlobalColor colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

} // namespace

void paintFocusMark(QPainter& painter, const QRect& box) {
    paintFrame(painter, box, Qt::black);
    paintFrame(painter, box.adjusted(1, 1, -1, -1), Qt::white);
}

} // namespace pickers
