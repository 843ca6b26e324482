/*
 * Splits a picture box into two widgets: the outer frame draws the border, while an inner canvas
 * paints the content and takes the mouse. The canvas keeps no picture itself; it calls back into
 * the box to paint and emits the box's signals. Setters store the new value and schedule a canvas
 * repaint.
 */
#include "PictureBox.h"

#include "ColorConvert.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

class PictureCanvas : public QWidget {
public:
    explicit PictureCanvas(PictureBox* box)
        : QWidget(box)
        , m_box(box) {
        // Qt then skips clearing the canvas, which works because paintDrawingArea first fills the
        // whole rectangle.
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
    // A null picture stays null through the conversion, and then paintPicture leaves just the
    // background.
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

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // contentsRect leaves out the frame, so a sunken box of 100 by 50 gets a 96 by 46 canvas at
    // (2, 2).
    m_canvas->setGeometry(contentsRect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // A press on the border belongs to the picture box but picks nothing.
    event->accept();
}

} // namespace platform
