#include "WindowMouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

void send(QWindow* window, QPoint point, Qt::MouseButtons buttons, QEvent::Type type) {
    // The clock QTest's own mouse events run on, so that theirs and these never go back in time.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, point, window->mapToGlobal(point), buttons, Qt::LeftButton, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

void clickThroughWindow(QWidget* widget, QPoint point) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    const QPoint inWindow = widget->mapTo(top, point);
    send(window, inWindow, Qt::LeftButton, QEvent::MouseButtonPress);
    send(window, inWindow, Qt::NoButton, QEvent::MouseButtonRelease);
    // Clicks one after another are separate clicks, not double clicks.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}
