#include "WindowMouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

void send(QWindow* window, QPoint point, Qt::MouseButtons buttons, Qt::MouseButton button,
          QEvent::Type type) {
    // The clock QTest's own mouse events run on, so that theirs and these never go back in time.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, point, window->mapToGlobal(point), buttons, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

void clickThroughWindow(QWidget* widget, QPoint point, Qt::MouseButton button) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    const QPoint inWindow = widget->mapTo(top, point);
    send(window, inWindow, button, button, QEvent::MouseButtonPress);
    send(window, inWindow, Qt::NoButton, button, QEvent::MouseButtonRelease);
    // Clicks one after another are separate clicks, not double clicks.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}
