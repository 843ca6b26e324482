/*
 * Carries a drag from one mouse event to the next through the shared state record, where press
 * leaves the flag and the grab point in twips. Each move then either places the window from the
 * pointer's screen position or leaves the work to the compositor. Release only clears the flag.
 */
#include "WindowDrag.h"

#include "DragArithmetic.h"
#include "Form1State.h"
#include "platform/Pointer.h"

#include <QWidget>
#include <QWindow>

namespace {

int pixelsOf(std::int32_t twips) {
    return qRound(twips / double(twips::kPerPixel));
}

} // namespace

WindowDrag::WindowDrag(Form1State& state, QWidget& window)
    : m_state(state)
    , m_window(window) {}

void WindowDrag::press(QPointF position) {
    m_state.Dragging = 1;
    m_state.GrabX = drag::grabFromPress(position.x() * twips::kPerPixel);
    m_state.GrabY = drag::grabFromPress(position.y() * twips::kPerPixel);
    m_handedToCompositor = false;
}

void WindowDrag::move() {
    const QPoint cursor = platform::cursorPosition();
    m_state.CursorPos = {cursor.x(), cursor.y()};
    if (m_state.Dragging != 1)
        return;
    if (platform::compositorPlacesWindows()) {
        // If startSystemMove() returns false, the next move tries again.
        if (!m_handedToCompositor && m_window.windowHandle() != nullptr)
            m_handedToCompositor = m_window.windowHandle()->startSystemMove();
        return;
    }
    // With a grab of 4500 twips and the cursor at 500, the edge is 3000 twips, which pixelsOf
    // turns into 200 pixels.
    m_state.NewLeft = drag::newEdge(m_state.CursorPos.x, m_state.GrabX);
    m_state.NewTop = drag::newEdge(m_state.CursorPos.y, m_state.GrabY);
    m_window.move(pixelsOf(m_state.NewLeft), m_window.y());
    m_window.move(m_window.x(), pixelsOf(m_state.NewTop));
}

void WindowDrag::release() {
    m_state.Dragging = 0;
}
