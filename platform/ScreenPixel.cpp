#include "ScreenPixel.h"

#include "ColorConvert.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A position that came from a whole device pixel can come back a hair below it.
constexpr qreal kRoundTripSlack = 1e-6;
// How far back from the point a grab may start, in logical pixels, to start on a whole device
// pixel; where no such start is that near, the grab starts at the screen's edge.
constexpr int kLongestLeadIn = 64;
// Logical pixels grabbed past the one the point is in: the device pixel under the point can lie
// in the next logical pixel's span once the scale rounds.
constexpr int kTrailingPixels = 2;

bool isWhole(qreal value) {
    return std::abs(value - std::round(value)) < kRoundTripSlack;
}

// Qt grabs an area given in logical pixels, whose start it rounds to a device pixel. A start
// that falls on a whole device pixel at this scale is the same whatever way Qt rounds, so the
// device pixel under the point is found in the grab exactly.
int grabStart(int pixel, qreal ratio) {
    for (int start = pixel; start >= std::max(0, pixel - kLongestLeadIn); --start)
        if (isWhole(start * ratio))
            return start;
    return 0;
}

int devicePixel(qreal logical, qreal ratio) {
    return qFloor(logical * ratio + kRoundTripSlack);
}

// At a fractional scale Qt's logical size of a screen drops the last fraction of a logical
// pixel (1024 device pixels at 1.25 are 819 logical ones, not 819.2); a point there is still
// on the screen's device pixels.
QScreen* screenUnder(QPoint logicalPixel) {
    if (QScreen* screen = QGuiApplication::screenAt(logicalPixel))
        return screen;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        if (screen->geometry().adjusted(0, 0, 1, 1).contains(logicalPixel))
            return screen;
    return nullptr;
}

} // namespace

std::optional<color::ColorValue> screenPixelColor(QPointF globalPosition) {
    const QPoint logicalPixel(qFloor(globalPosition.x()), qFloor(globalPosition.y()));
    QScreen* screen = screenUnder(logicalPixel);
    if (screen == nullptr)
        return std::nullopt;

    // The grab's coordinates are the screen's own, its top-left corner at 0, 0.
    const QRect geometry = screen->geometry();
    const QPointF local = globalPosition - QPointF(geometry.topLeft());
    const QPoint localPixel = logicalPixel - geometry.topLeft();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint start(grabStart(localPixel.x(), ratio), grabStart(localPixel.y(), ratio));
    // Near the screen's right or bottom end the grab runs to the end of its device pixels,
    // which Qt knows exactly where the logical size does not; elsewhere it ends a little past
    // the point.
    const bool nearTheEnd = localPixel.x() + kTrailingPixels >= geometry.width() ||
                            localPixel.y() + kTrailingPixels >= geometry.height();
    const QSize size = nearTheEnd ? QSize(-1, -1)
                                  : QSize(localPixel.x() + kTrailingPixels - start.x(),
                                          localPixel.y() + kTrailingPixels - start.y());
    const QPixmap grab = screen->grabWindow(0, start.x(), start.y(), size.width(), size.height());
    if (grab.isNull())
        return std::nullopt;

    const QImage image = grab.toImage();
    const qreal imageRatio = grab.devicePixelRatio();
    const QPoint pixel(devicePixel(local.x(), imageRatio) - qRound(start.x() * imageRatio),
                       devicePixel(local.y(), imageRatio) - qRound(start.y() * imageRatio));
    if (!image.rect().contains(pixel))
        return std::nullopt;
    return fromQRgb(image.pixel(pixel));
}

bool screenReadableIn(const QString& platformName, const QString& sessionType,
                      const QString& waylandDisplay) {
    return !platformName.startsWith(QLatin1String("wayland")) &&
           sessionType != QLatin1String("wayland") && waylandDisplay.isEmpty();
}

bool screenCanBeRead() {
    if (!screenReadableIn(QGuiApplication::platformName(), qEnvironmentVariable("XDG_SESSION_TYPE"),
                          qEnvironmentVariable("WAYLAND_DISPLAY")))
        return false;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

} // namespace platform
