/*
 * Paints the swatch cells inside a frame and turns a left press and release into a picked colour.
 * Both events map the pointer into the drawing area and test it against one table of rectangles;
 * the area number kept from the press links them.
 */
#include "SwatchGrid.h"

#include "SwatchCells.h"
#include "SwatchGridLayout.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace pickers {

namespace {

constexpr auto kAreaRects = [] {
    std::array<QRect, swatches::kCount> rects{};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const swatches::AreaPlace place = swatches::kAreaPlaces[i];
        rects[i] = twips::toPixels(
            twips::Place{place.left, place.top, swatches::kAreaSize, swatches::kAreaSize});
    }
    return rects;
}();

} // namespace

SwatchGrid::SwatchGrid(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

// The number must be 1 to 140; 0, which areaAt() gives for no area, would index outside the table.
QRect SwatchGrid::areaRect(int number) {
    return kAreaRects[static_cast<std::size_t>(number - 1)];
}

color::ColorValue SwatchGrid::areaColor(int number) {
    return swatches::colorOf(number);
}

int SwatchGrid::areaAt(QPoint point) {
    // Later areas lie in front, so the search runs backwards: (11, 5) is in areas 1 and 8, and 8
    // is returned.
    for (int number = swatches::kCount; number >= 1; --number)
        if (areaRect(number).contains(point))
            return number;
    return 0;
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    // Set before the translation, while coordinates are still the view's own.
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    painter.translate(area.topLeft());
    paintSwatchCells(painter);
}

QPoint SwatchGrid::inDrawingArea(QPointF position) const {
    return (position - QPointF(contentsRect().topLeft())).toPoint();
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the frame belongs to the view but presses no area.
    m_pressedArea = contentsRect().contains(event->position().toPoint())
                        ? areaAt(inDrawingArea(event->position()))
                        : 0;
}

void SwatchGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || m_pressedArea == 0)
        return;
    // The pressed area's own rectangle decides, not areaAt(): a press on area 1 released at (11,
    // 5) still picks area 1, though area 8 lies in front there.
    const int pressed = m_pressedArea;
    m_pressedArea = 0;
    // The click belongs to the area pressed, and counts where the release is on it too.
    if (areaRect(pressed).contains(inDrawingArea(event->position())))
        emit colorPicked(areaColor(pressed));
}

} // namespace pickers
