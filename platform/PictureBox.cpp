#include "PictureBox.h"

#include "ColorConvert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace platform {

class PictureCanvas : public QWidget {
public:
    explicit PictureCanvas(PictureBox* box)
        : QWidget(box)
        , m_box(box) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_box->paintDrawingArea(painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        emit m_box->pressed(event->position(), event->button());
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        emit m_box->released(event->position(), event->button());
    }

private:
    PictureBox* m_box;
};

PictureBox::PictureBox(Border border, QWidget* parent)
    : QFrame(parent)
    , m_canvas(new PictureCanvas(this)) {
    if (border == Border::Sunken)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
}

QWidget* PictureBox::drawingArea() const {
    return m_canvas;
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_canvas->update();
}

void PictureBox::setBackgroundColor(color::ColorValue value) {
    m_background = value;
    m_canvas->update();
}

void PictureBox::paintDrawingArea(QPainter& painter) const {
    painter.fillRect(m_canvas->rect(), toQColor(m_background));
    paintPicture(painter);
}

void PictureBox::paintPicture(QPainter& painter) const {
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
}

color::ColorValue PictureBox::pointColor(QPointF point) const {
    // Qt paints the drawing area into the window's backing store with the transform
    // (point + offset in the window) * devicePixelRatio. Painting it again with that very
    // transform, shifted by whole device pixels so that the pixel under the point lands in a
    // one-pixel image, gives what the screen shows there at any scale, fractional ones included.
    const qreal ratio = m_canvas->devicePixelRatioF();
    const QPointF offset = m_canvas->mapTo(m_canvas->window(), QPointF(0, 0));
    const QPointF device = (point + offset) * ratio;
    // A position that came from a whole device pixel can come back a hair below it.
    constexpr qreal kRoundTripSlack = 1e-6;
    const QPoint pixel(qFloor(device.x() + kRoundTripSlack), qFloor(device.y() + kRoundTripSlack));

    QImage sample(1, 1, QImage::Format_RGB32);
    QPainter painter(&sample);
    painter.translate(-pixel);
    painter.scale(ratio, ratio);
    painter.translate(offset);
    paintDrawingArea(painter);
    painter.end();
    return fromQRgb(sample.pixel(0, 0));
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    m_canvas->setGeometry(contentsRect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // A press on the border belongs to the picture box but picks nothing.
    event->accept();
}

} // namespace platform
