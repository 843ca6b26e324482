#pragma once

#include "color/ColorValue.h"
#include "platform/PictureBox.h"

namespace pickers {

// The swatch view: the swatch bitmap in its picture box, with 140 click areas over its cells,
// a little larger than the cells so that neighbours overlap; where two overlap, the later one
// lies in front. A click of the left button on an area (a press on it, and the release on it
// too) picks the area's colour; a click where no area lies picks nothing.
class SwatchGrid : public platform::PictureBox {
    Q_OBJECT

public:
    explicit SwatchGrid(QWidget* parent = nullptr);

    // Area 1 to 140, in logical pixels of the drawing area; parts may reach past its edges.
    static QRect areaRect(int number);
    static color::ColorValue areaColor(int number);

    // The area that takes a click at a point of the drawing area, the front-most of those that
    // hold it, or 0 where none does.
    static int areaAt(QPoint point);

signals:
    void colorPicked(color::ColorValue value);

protected:
    void paintPicture(QPainter& painter) const override;

private:
    void press(QPointF point, Qt::MouseButton button);
    void release(QPointF point, Qt::MouseButton button);

    int m_pressedArea = 0;
};

} // namespace pickers
