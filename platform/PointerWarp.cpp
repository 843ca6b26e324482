#include "PointerWarp.h"

#include "PointerWarpNative.h"
#include "ScreenPixel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace platform {

void movePointerTo(QPointF globalPosition) {
    const std::optional<DevicePixel> target = devicePixelUnder(globalPosition);
    if (!target)
        return;
    // Qt keeps each screen's top-left corner where the windowing system has it and scales the
    // screen from there, so the screen's own device pixels start at that corner.
    if (movePointerNatively(target->screen->geometry().topLeft() + target->pixel))
        return;
    // The logical pixel the point lies in. A point in a device pixel's middle lies half a pixel
    // into it at scale 1: rounded, it would name the next pixel, right and below.
    QCursor::setPos(target->screen, QPoint(qFloor(globalPosition.x()), qFloor(globalPosition.y())));
}

QPointF pointerPosition() {
    if (const std::optional<QPoint> native = pointerNatively()) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens) {
            const QPointF corner = screen->geometry().topLeft();
            const QSizeF nativeSize =
                QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
            if (QRectF(corner, nativeSize).adjusted(0, 0, 1, 1).contains(*native))
                return corner + (QPointF(*native) - corner) / screen->devicePixelRatio();
        }
    }
    return QCursor::pos();
}

} // namespace platform
