#pragma once

#include "color/ColorValue.h"

#include <QFrame>

namespace pickers {

// The swatch view: a sunken frame two pixels wide round its drawing area, which shows the swatch
// bitmap from its top-left corner on white, with 140 click areas over its cells, a little larger
// than the cells so that neighbours overlap; where two overlap, the later one lies in front. A
// click of the left button on an area (a press on it, and the release on it too) picks the
// area's colour; a click where no area lies, or on the frame, picks nothing.
class SwatchGrid : public QFrame {
    Q_OBJECT

public:
    explicit SwatchGrid(QWidget* parent = nullptr);

    // Area 1 to 140, in logical pixels of the drawing area (whose top-left corner is that of
    // contentsRect()); parts may reach past its edges.
    static QRect areaRect(int number);
    static color::ColorValue areaColor(int number);

    // The area that takes a click at a point of the drawing area, the front-most of those that
    // hold it, or 0 where none does.
    static int areaAt(QPoint point);

signals:
    void colorPicked(color::ColorValue value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A point of the view in the drawing area's coordinates.
    QPoint inDrawingArea(QPointF position) const;

    int m_pressedArea = 0;
};

} // namespace pickers
