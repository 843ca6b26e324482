#include "PalettePicker.h"

#include "CursorKeys.h"
#include "FocusMark.h"
#include "PaletteAccessible.h"
#include "PaletteCursor.h"
#include "PaletteImage.h"
#include "PickerTexts.h"
#include "platform/ColorConvert.h"
#include "platform/ScreenPixel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <optional>

namespace pickers {

PalettePicker::PalettePicker(QWidget* parent)
    : QFrame(parent)
    , m_keyPoint(kPaletteWidth / 2, kPaletteHeight / 2) {
    // Before anything asks Qt for this widget's accessible interface, which Qt keeps from the
    // first asking: setting its name below asks.
    installPaletteAccessibility();
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The view paints every pixel of itself, so that colorAt() can tell each one.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard reaches the palette with Tab; a press picks without taking the focus, as it
    // always has.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(texts::translated(texts::kPaletteName));
}

void PalettePicker::makePicture() {
    if (m_picture.isNull())
        m_picture = makePaletteImage();
}

void PalettePicker::showEvent(QShowEvent* event) {
    makePicture();
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(makePaletteCursor());
    QFrame::showEvent(event);
}

void PalettePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintView(painter);
    if (!hasFocus())
        return;
    // The mark is no part of the view's picture: colorAt() does not see it.
    const QRect area = contentsRect();
    painter.setClipRect(area);
    const QRect pixel(area.topLeft() + keyPoint(), QSize(1, 1));
    paintFocusMark(painter,
                   pixel.adjusted(-kKeyMarkReach, -kKeyMarkReach, kKeyMarkReach, kKeyMarkReach));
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
    makePicture();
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

QRect PalettePicker::keyArea() const {
    const QSize shown = contentsRect().size().boundedTo(QSize(kPaletteWidth, kPaletteHeight));
    return QRect(QPoint(0, 0), shown.expandedTo(QSize(1, 1)));
}

QPoint PalettePicker::keyPoint() const {
    const QRect area = keyArea();
    return QPoint(qBound(area.left(), m_keyPoint.x(), area.right()),
                  qBound(area.top(), m_keyPoint.y(), area.bottom()));
}

color::ColorValue PalettePicker::colorAtKeyPoint() {
    return colorAt(QPointF(contentsRect().topLeft() + keyPoint()) + QPointF(0.5, 0.5));
}

void PalettePicker::moveKeyPoint(QPoint pixel) {
    if (pixel == keyPoint())
        return;
    m_keyPoint = pixel;
    update();
    tellKeyPointColor(*this);
}

void PalettePicker::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press on the frame belongs to the view but picks nothing. The point is taken as it
    // comes: at a fractional screen scale it lies between logical pixels.
    const QRectF area = contentsRect();
    const QPointF point = event->position();
    if (point.x() < area.left() || point.x() >= area.right() || point.y() < area.top() ||
        point.y() >= area.bottom())
        return;
    if (hasFocus()) {
        const QPointF inArea = point - area.topLeft();
        moveKeyPoint(QPoint(qFloor(inArea.x()), qFloor(inArea.y())));
    }
    emit colorPicked(colorAt(point));
}

void PalettePicker::keyPressEvent(QKeyEvent* event) {
    if (isPickKey(event->key())) {
        emit colorPicked(colorAtKeyPoint());
        return;
    }
    if (const std::optional<QPoint> moved =
            cellAfterKey(keyPoint(), keyArea().size(), *event, kShiftArrowStep)) {
        moveKeyPoint(*moved);
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace pickers
