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
//
// Tab gives it the keyboard focus, a press does not. While it has the focus, a cursor of its
// own marks one pixel of the picture: the arrows move it by one pixel, with Shift by ten,
// stopping at the edges; Home and End to the ends of its row, Ctrl+Home and Ctrl+End to the
// top-left and the bottom-right pixel; Enter or Space picks the colour there as a press on it
// does, and a press moves the cursor to the pixel pressed. It starts in the middle of the
// picture and stays where it was left. Without the focus nothing of it is drawn.
//
// A screen reader finds it as a colour chooser whose description is the colour under that
// cursor (spokenColor()), told again as the cursor moves.
class PalettePicker : public QFrame {
    Q_OBJECT

public:
    explicit PalettePicker(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }

    // The colour shown at a point of the view (its own coordinates, logical pixels): the device
    // pixel under the point, as Qt paints the view into its window at the screen's scale,
    // fractional scales included.
    color::ColorValue colorAt(QPointF point);

    // The keyboard's cursor is a mark this many pixels out from the pixel it stands on, so that
    // the pixel and its neighbours stay in sight.
    static constexpr int kKeyMarkReach = 3;

    // The pixel of the picture under the keyboard's cursor, and the colour that Enter or Space
    // picks there: the one a press on the middle of that pixel picks.
    QPoint keyPoint() const;
    color::ColorValue colorAtKeyPoint();

signals:
    void colorPicked(color::ColorValue value);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Every pixel of the view: the frame, and the picture clipped to the drawing area.
    void paintView(QPainter& painter);
    void paintPicture(QPainter& painter) const;
    // Until the view is first shown, a screen reader may still ask for the colour under the
    // keyboard's cursor.
    void makePicture();
    // The pixels of the picture that the drawing area shows, from (0, 0): where the keyboard's
    // cursor goes. A frame wider than the room around the picture leaves a column or a row of
    // it out of sight.
    QRect keyArea() const;
    void moveKeyPoint(QPoint pixel);

    QImage m_picture;
    QPoint m_keyPoint;
};

} // namespace pickers
