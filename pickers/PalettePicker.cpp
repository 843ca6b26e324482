#include "PalettePicker.h"

#include "PaletteCursor.h"
#include "PaletteImage.h"
#include "platform/ColorConvert.h"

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
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), m_picture);
}

color::ColorValue PalettePicker::colorAt(QPointF point) {
    // Qt paints the view into the window's backing store with the transform
    // (point + offset in the window) * devicePixelRatio. Painting it again with that very
    // transform, shifted by whole device pixels so that the pixel under the point lands in a
    // one-pixel image, gives what the screen shows there at any scale, fractional ones included.
    const qreal ratio = devicePixelRatioF();
    const QPointF offset = mapTo(window(), QPointF(0, 0));
    const QPointF device = (point + offset) * ratio;
    // A position that came from a whole device pixel can come back a hair below it.
    constexpr qreal kRoundTripSlack = 1e-6;
    const QPoint pixel(qFloor(device.x() + kRoundTripSlack), qFloor(device.y() + kRoundTripSlack));

    QImage sample(1, 1, QImage::Format_RGB32);
    QPainter painter(&sample);
    painter.translate(-pixel);
    painter.scale(ratio, ratio);
    painter.translate(offset);
    paintView(painter);
    painter.end();
    return platform::fromQRgb(sample.pixel(0, 0));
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
