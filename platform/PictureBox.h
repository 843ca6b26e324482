#pragma once

#include "color/ColorValue.h"

#include <QFrame>
#include <QImage>

namespace platform {

class PictureCanvas;

// A picture box: an optional sunken two-pixel border around a drawing area that keeps its
// picture in memory and repaints from it. The picture is drawn
// unscaled at the top-left corner of the drawing area; the background colour fills the rest.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    enum class Border { None, Sunken };

    explicit PictureBox(Border border, QWidget* parent = nullptr);

    // Children placed in the drawing area are clipped by it, not by the border.
    QWidget* drawingArea() const;

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    void setBackgroundColor(color::ColorValue value);
    color::ColorValue backgroundColor() const { return m_background; }

signals:
    // A press of a button on the drawing area, at a point in its own coordinates; the release
    // that follows it, wherever the pointer then is, at a point in the same coordinates.
    void pressed(QPointF point, Qt::MouseButton button);
    void released(QPointF point, Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Paints the picture over the background, from the drawing area's top-left corner. A box
    // whose picture follows from data rather than an image paints it here itself.
    virtual void paintPicture(QPainter& painter) const;

private:
    friend class PictureCanvas;
    void paintDrawingArea(QPainter& painter) const;

    PictureCanvas* m_canvas = nullptr;
    QImage m_picture;
    color::ColorValue m_background = color::kWhite;
};

} // namespace platform
