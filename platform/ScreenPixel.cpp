#include "ScreenPixel.h"

#include "ColorConvert.h"

#include <QGuiApplication>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far back from the point a grab may start, in logical pixels, to start on a whole device
// pixel; where no such start is that near, the grab starts at the screen's edge.
constexpr int kLongestLeadIn = 64;
// Logical pixels grabbed past the last one wanted: the last device pixel wanted can lie in the
// next logical pixel's span once the scale rounds.
constexpr int kTrailingPixels = 2;

bool isWhole(qreal value) {
    return std::abs(value - std::round(value)) < kRoundTripSlack;
}

// Qt grabs an area given in logical pixels, whose start it rounds to a device pixel. A start
// that falls on a whole device pixel at this scale is the same whatever way Qt rounds, so the
// device pixels wanted are found in the grab exactly.
int grabStart(int pixel, qreal ratio) {
    for (int start = pixel; start >= std::max(0, pixel - kLongestLeadIn); --start)
        if (isWhole(start * ratio))
            return start;
    return 0;
}

int devicePixel(qreal logical, qreal ratio) {
    return qFloor(logical * ratio + kRoundTripSlack);
}

// The logical pixel a device pixel starts in.
int logicalPixel(int device, qreal ratio) {
    return qFloor(device / ratio + kRoundTripSlack);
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

std::optional<DevicePixel> devicePixelUnder(QPointF globalPosition) {
    QScreen* screen = screenUnder(QPoint(qFloor(globalPosition.x()), qFloor(globalPosition.y())));
    if (screen == nullptr)
        return std::nullopt;
    const QPointF local = globalPosition - QPointF(screen->geometry().topLeft());
    const qreal ratio = screen->devicePixelRatio();
    return DevicePixel{screen,
                       QPoint(devicePixel(local.x(), ratio), devicePixel(local.y(), ratio))};
}

QPointF devicePixelsAway(QPointF globalPosition, QPoint step) {
    const std::optional<DevicePixel> from = devicePixelUnder(globalPosition);
    if (!from)
        return globalPosition;
    const QRect geometry = from->screen->geometry();
    const qreal ratio = from->screen->devicePixelRatio();
    const int lastX = qCeil(geometry.width() * ratio - kRoundTripSlack) - 1;
    const int lastY = qCeil(geometry.height() * ratio - kRoundTripSlack) - 1;
    const QPoint to(std::clamp(from->pixel.x() + step.x(), 0, lastX),
                    std::clamp(from->pixel.y() + step.y(), 0, lastY));
    // The middle of the device pixel maps back to it whatever way the scale rounds.
    return QPointF(geometry.topLeft()) + (QPointF(to) + QPointF(0.5, 0.5)) / ratio;
}

QImage screenPixelsAround(QPointF globalPosition, int reach) {
    const std::optional<DevicePixel> middle = devicePixelUnder(globalPosition);
    if (!middle)
        return {};
    // The grab's coordinates are the screen's own, its top-left corner at 0, 0.
    QScreen* screen = middle->screen;
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint first(logicalPixel(middle->pixel.x() - reach, ratio),
                       logicalPixel(middle->pixel.y() - reach, ratio));
    const QPoint last(logicalPixel(middle->pixel.x() + reach, ratio),
                      logicalPixel(middle->pixel.y() + reach, ratio));
    const QPoint start(grabStart(std::max(0, first.x()), ratio),
                       grabStart(std::max(0, first.y()), ratio));
    // Near the screen's right or bottom end the grab runs to the end of its device pixels,
    // which Qt knows exactly where the logical size does not; elsewhere it ends a little past
    // the last pixel wanted.
    const bool nearTheEnd = last.x() + kTrailingPixels >= geometry.width() ||
                            last.y() + kTrailingPixels >= geometry.height();
    const QSize size = nearTheEnd ? QSize(-1, -1)
                                  : QSize(last.x() + kTrailingPixels - start.x(),
                                          last.y() + kTrailingPixels - start.y());
    const QPixmap grab = screen->grabWindow(0, start.x(), start.y(), size.width(), size.height());
    if (grab.isNull())
        return {};

    // Beyond the grab lies beyond the screen, and copy() leaves it transparent there.
    const qreal imageRatio = grab.devicePixelRatio();
    const QPoint grabOrigin(qRound(start.x() * imageRatio), qRound(start.y() * imageRatio));
    const int side = 2 * reach + 1;
    QImage pixels =
        grab.toImage()
            .convertToFormat(QImage::Format_ARGB32)
            .copy(QRect(middle->pixel - grabOrigin - QPoint(reach, reach), QSize(side, side)));
    pixels.setDevicePixelRatio(1);
    return pixels;
}

std::optional<color::ColorValue> middleColorOf(const QImage& pixels) {
    if (pixels.isNull())
        return std::nullopt;
    const QRgb middle = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
    if (qAlpha(middle) == 0)
        return std::nullopt;
    return fromQRgb(middle);
}

std::optional<color::ColorValue> screenPixelColor(QPointF globalPosition) {
    return middleColorOf(screenPixelsAround(globalPosition, 0));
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
