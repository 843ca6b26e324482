#pragma once

#include "color/ColorValue.h"

#include <QFrame>
#include <QImage>

namespace pickers {

// The palette view: a sunken frame two pixels wide round its drawing area, which shows the
// spectrum palette from its top-left corner, under the palette cursor. A press with any button
// on the drawing area picks the colour shown under the pointer; a press on the frame, moving
// with a button held and releasing pick nothing. The picture and the cursor are made when the
// view is first shown.
class PalettePicker : public QFrame {
    Q_OBJECT

public:
    explicit PalettePicker(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }

    // The colour shown at a point of the view (its own coordinates, logical pixels): the device
    // pixel under the point, as Qt paints the view into its window at the screen's scale,
    // fractional scales included.
    color::ColorValue colorAt(QPointF point);

signals:
    void colorPicked(color::ColorValue value);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Every pixel of the view: the frame, and the picture clipped to the drawing area.
    void paintView(QPainter& painter);
    void paintPicture(QPainter& painter) const;

    QImage m_picture;
};

} // namespace pickers
