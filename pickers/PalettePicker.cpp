#include "PalettePicker.h"

#include "PaletteCursor.h"
#include "PaletteImage.h"
#include "platform/ColorConvert.h"
#include "platform/ScreenPixel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace pickers {

PalettePicker::PalettePicker(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The view paints every pixel of itself, so that colorAt() can tell each one.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PalettePicker::showEvent(QShowEvent* event) {
    if (m_picture.isNull()) {
        m_picture = makePaletteImage();
        setCursor(makePaletteCursor());
    }
    QFrame::showEvent(event);
}

void PalettePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintView(painter);
}

void PalettePicker::paintView(QPainter& painter) {
    painter.fillRect(rect(), palette().window());
    drawFrame(&painter);
    paintPicture(painter);
}

void PalettePicker::paintPicture(QPainter& painter) const {
    const QRect area = contentsRect();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawImage(area.topLeft(), m_picture);
}

color::ColorValue PalettePicker::colorAt(QPointF point) {
    // Qt paints the view into the window's backing store with the transform
    // (point + offset in the window) * devicePixelRatio. Painting it again with that very
    // transform gives what the screen shows, at any scale, fractional ones included. Qt rounds
    // the edges of what it paints to device pixels, and rounds a coordinate of one half away
    // from zero: so that every edge rounds as it does on the screen, the picture is painted in
    // coordinates that stay as they are there, shifted only by the whole device pixels that lie
    // before the view, into an image that ends at the pixel sought, and clipped to that pixel.
    const qreal ratio = devicePixelRatioF();
    const QPointF offset = mapTo(window(), QPointF(0, 0));
    const QPointF device = (point + offset) * ratio;
    using platform::kRoundTripSlack;
    const QPoint pixel(qFloor(device.x() + kRoundTripSlack), qFloor(device.y() + kRoundTripSlack));
    const QPoint before(qFloor(offset.x() * ratio), qFloor(offset.y() * ratio));
    const QPoint inSample = pixel - before;

    // A device pixel wholly inside the drawing area shows the picture alone; one that lies
    // partly on the frame shows what the frame and the picture together make of it.
    const QRectF area = QRectF(contentsRect()).translated(offset);
    const bool inside = pixel.x() >= qCeil(area.left() * ratio) &&
                        pixel.y() >= qCeil(area.top() * ratio) &&
                        pixel.x() + 1 <= qFloor(area.right() * ratio) &&
                        pixel.y() + 1 <= qFloor(area.bottom() * ratio);

    QImage sample(inSample.x() + 1, inSample.y() + 1, QImage::Format_RGB32);
    QPainter painter(&sample);
    painter.setClipRect(QRect(inSample, QSize(1, 1)));
    painter.translate(-before);
    painter.scale(ratio, ratio);
    painter.translate(offset);
    if (inside)
        paintPicture(painter);
    else
        paintView(painter);
    painter.end();
    return platform::fromQRgb(sample.pixel(inSample));
}

void PalettePicker::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press on the frame belongs to the view but picks nothing. The point is taken as it
    // comes: at a fractional screen scale it lies between logical pixels.
    const QRectF area = contentsRect();
    const QPointF point = event->position();
    if (point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() &&
        point.y() < area.bottom())
        emit colorPicked(colorAt(point));
}

} // namespace pickers
