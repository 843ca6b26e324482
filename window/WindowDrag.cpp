/*
 * Turns press, move and release calls into window moves; moves count only between a press and its
 * release.
 */
#include "WindowDrag.h"

#include "platform/WindowPlacement.h"

#include <QCursor>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget& window)
    : m_window(window) {}

void WindowDrag::press(QPointF position) {
    m_dragging = true;
    m_grabbed = position.toPoint();
    m_handedToCompositor = false;
}

void WindowDrag::move() {
    if (!m_dragging)
        return;
    if (platform::compositorPlacesWindows()) {
        // A refused system move leaves the flag false, so the next move asks again.
        if (!m_handedToCompositor && m_window.windowHandle() != nullptr)
            m_handedToCompositor = m_window.windowHandle()->startSystemMove();
        return;
    }
    // Pointer (500, 300) with grab (20, 10) gives (480, 290).
    m_window.move(placeFor(QCursor::pos(), m_grabbed));
}

void WindowDrag::release() {
    m_dragging = false;
}
