#pragma once

#include "color/ColorText.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace pickers {

// The eyedropper's loupe: a small window beside the pointer that shows the screen around the
// hot spot, magnified, with a frame around the pixel that a pick would take and that pixel's
// hex code under it.
//
// Each screen pixel, a device pixel, is drawn as a square of kCellSize logical pixels, as it
// is, never smoothed; pixels beyond the screen's edges show mid grey. The loupe
// stands kOffset logical pixels right of and below the hot spot, or on the other side of it
// where the screen ends, so that it never covers the pixels it shows. It takes no input and no
// focus.
class Loupe : public QWidget {
    Q_OBJECT

public:
    // Screen pixels shown on each side of the hot spot's own: 11 × 11 in all.
    static constexpr int kReach = 5;
    static constexpr int kPixelsAcross = 2 * kReach + 1;
    static constexpr int kCellSize = 9;
    // Between the hot spot and the loupe's nearest edges, on both axes: far beyond the pixels
    // shown, which lie within kReach device pixels of the hot spot, at any scale.
    static constexpr int kOffset = 20;

    Loupe();

    // Takes the loupe's place for a hot spot, on the screen under it, and shows it there.
    void follow(QPointF hotSpot);
    // The screen pixels around the hot spot, kPixelsAcross a side, as platform::
    // screenPixelsAround() reads them; the middle one's hex code is written in the case given.
    void showPixels(const QImage& pixels, color::LetterCase letterCase);

    // Where the screen pixel of a column and a row of the picture shows, in the loupe's own
    // logical coordinates; the middle one, the hot spot's, is at kReach, kReach.
    static QRect cellRect(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
    QLabel* m_code = nullptr;
};

} // namespace pickers
