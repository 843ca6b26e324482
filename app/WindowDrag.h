#pragma once

#include <QPointF>

class QWidget;
struct Form1State;

// Moves the border-less main window with the mouse: a press of any button on its bare surface
// grabs the point, every move places the window so that the point stays under the pointer, and
// a release of any button ends the drag. The window is moved across, then down.
class WindowDrag {
public:
    WindowDrag(Form1State& state, QWidget& window);

    // A press on the bare surface, at a point in the window's own logical pixels.
    void press(QPointF position);
    void move();
    void release();

private:
    Form1State& m_state;
    QWidget& m_window;
    // Where the compositor moves windows, the drag is handed to it once per press.
    bool m_handedToCompositor = false;
};
