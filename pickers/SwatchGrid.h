#pragma once

#include "color/ColorValue.h"

#include <QFrame>

namespace pickers {

// The swatch view: a sunken frame two pixels wide round its drawing area, which shows the
// swatch bitmap from its top-left corner on white, with 140 click areas over its cells, a little
// larger than the cells so that neighbours overlap; where two overlap, the later one lies in
// front. A click of the left button on an area (a press on it, and the release on it too) picks
// the area's colour; a click where no area lies, or on the frame, picks nothing.
//
// Tab gives it the keyboard focus, a click does not. While it has the focus, a mark shows on
// one swatch: the arrows move it from swatch to swatch, row by row, stopping at the edges; Home
// and End to the first and last swatch of its row, Ctrl+Home and Ctrl+End to the first and last
// of the grid; Enter or Space picks that swatch as a click on it does, and a click moves the
// mark to the swatch clicked. Whenever the focus comes from another control, the mark starts
// on the picked swatch, or on the first where none is picked. Without the focus nothing of the
// mark is drawn.
//
// A screen reader finds it as a list of the 140 swatches, each named by its colour, the one
// under the mark focused and the picked one selected.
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

    // The colour on show in the window. The picked swatch is one of that colour: the one picked
    // last where it still is, else the first of the colour, or none where no swatch shows it.
    void setShownColor(color::ColorValue value);

    // The swatch under the focus mark, 1 to 140, drawn while the grid has the focus; and the
    // picked swatch, or 0 for none. What a screen reader is told of.
    int markedSwatch() const { return m_marked; }
    int pickedSwatch() const { return m_picked; }

signals:
    void colorPicked(color::ColorValue value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // A point of the view in the drawing area's coordinates.
    QPoint inDrawingArea(QPointF position) const;

    void pick(int number);
    void markSwatch(int number);
    void setPickedSwatch(int number);

    int m_pressedArea = 0;
    int m_marked = 1;
    int m_picked = 0;
};

} // namespace pickers
