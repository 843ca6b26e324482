/*
 * Works out cursor moves from keys and keeps no state: cellAfterKey takes an arrow's direction
 * from arrowDirection, scales and clamps it, and handles Home and End itself. An empty result
 * means the key is no move, while an arrow stopped at an edge returns the same cell.
 */
#include "CursorKeys.h"

#include <QKeyEvent>

#include <algorithm>

namespace pickers {

std::optional<QPoint> arrowDirection(int key) {
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

bool isPickKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

std::optional<QPoint> cellAfterKey(QPoint cell, QSize cells, const QKeyEvent& key, int shiftStep) {
    // Keypad keys carry KeypadModifier, which would fail the exact comparisons below.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    // The grid needs at least one column and one row, since std::clamp requires its lower bound
    // not to exceed its upper.
    const QPoint last(cells.width() - 1, cells.height() - 1);
    if (const std::optional<QPoint> direction = arrowDirection(key.key())) {
        int step = 0;
        if (held == Qt::NoModifier)
            step = kArrowStep;
        else if (held == Qt::ShiftModifier && shiftStep != 0)
            step = shiftStep;
        if (step == 0)
            return std::nullopt;
        // With 10 columns, x 7 and a step of 5 to the right give 12, clamped to 9.
        const QPoint moved = cell + *direction * step;
        return QPoint(std::clamp(moved.x(), 0, last.x()), std::clamp(moved.y(), 0, last.y()));
    }
    const bool home = key.key() == Qt::Key_Home;
    if (!home && key.key() != Qt::Key_End)
        return std::nullopt;
    if (held == Qt::NoModifier)
        return QPoint(home ? 0 : last.x(), cell.y());
    if (held == Qt::ControlModifier)
        return home ? QPoint(0, 0) : last;
    return std::nullopt;
}

} // namespace pickers
