#pragma once

#include <QPoint>
#include <QPointF>

class QWidget;

// Moves the border-less main window with the mouse: a press of any button on its bare surface
// grabs the point, every move places the window so that the point stays under the pointer, and a
// release of any button ends the drag. Where the compositor places windows itself (Wayland),
// the drag is handed to it instead.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& window);

    // A press on the bare surface, at a point in the window's own logical pixels.
    void press(QPointF position);
    void move();
    void release();

    bool dragging() const { return m_dragging; }

    // Where the window goes for a pointer at a screen position: the pointer less the offset of
    // the point grabbed, in logical pixels. Kept in plain ints, so that a window far out on a
    // large desktop does not wrap round.
    static QPoint placeFor(QPoint pointer, QPoint grabbed) { return pointer - grabbed; }

private:
    QWidget& m_window;
    bool m_dragging = false;
    QPoint m_grabbed;
    // Where the compositor moves windows, the drag is handed to it once per press.
    bool m_handedToCompositor = false;
};
