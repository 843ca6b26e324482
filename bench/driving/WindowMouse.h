#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// A click delivered as the platform delivers the pointer's own: a press and a release at a point
// of a widget, handed to the window through Qt's window-system interface, which sends them on at
// once to the front-most control under the point. Unlike QTest's clicks, no pass of the event
// loop follows, so the caller decides whether and when the window paints.
void clickThroughWindow(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
