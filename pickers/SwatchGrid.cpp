#include "SwatchGrid.h"

#include "CursorKeys.h"
#include "FocusMark.h"
#include "PickerTexts.h"
#include "SwatchCells.h"
#include "SwatchGridAccessible.h"
#include "SwatchGridLayout.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <optional>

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
    // Before anything asks Qt for this widget's accessible interface, which Qt keeps from the
    // first asking: setting its name below asks.
    installSwatchGridAccessibility();
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The keyboard reaches the swatches with Tab; a click picks without taking the focus, as it
    // always has.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(texts::translated(texts::kSwatchGridName));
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

void SwatchGrid::setShownColor(color::ColorValue value) {
    if (m_picked != 0 && areaColor(m_picked) == value)
        return;
    int first = 0;
    for (int number = 1; number <= swatches::kCount && first == 0; ++number)
        if (areaColor(number) == value)
            first = number;
    setPickedSwatch(first);
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    painter.translate(area.topLeft());
    paintSwatchCells(painter);
    if (hasFocus())
        paintFocusMark(painter, swatchCell(m_marked));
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
    const int pressed = m_pressedArea;
    m_pressedArea = 0;
    // The click belongs to the area pressed, and counts where the release is on it too.
    if (!areaRect(pressed).contains(inDrawingArea(event->position())))
        return;
    markSwatch(pressed);
    pick(pressed);
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    if (isPickKey(event->key())) {
        pick(m_marked);
        return;
    }
    const QPoint cell(swatches::columnOf(m_marked), swatches::rowOf(m_marked));
    if (const std::optional<QPoint> moved =
            cellAfterKey(cell, QSize(swatches::kColumns, swatches::kRows), *event)) {
        markSwatch(swatches::numberAt(moved->x(), moved->y()));
        return;
    }
    QFrame::keyPressEvent(event);
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
    // The focus given back with the window, or after a menu, finds the mark where it was. From
    // another control it comes to the picked swatch, unless the mark already stands on one of
    // its colour (white has three).
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        const int start = m_picked != 0 ? m_picked : 1;
        if (areaColor(m_marked) != areaColor(start))
            m_marked = start;
    }
    QFrame::focusInEvent(event);
    // Qt tells a screen reader that the grid has the focus once this returns; which swatch has
    // it is told after that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tellMarkedSwatch(*this);
        },
        Qt::QueuedConnection);
}

void SwatchGrid::pick(int number) {
    setPickedSwatch(number);
    emit colorPicked(areaColor(number));
}

void SwatchGrid::markSwatch(int number) {
    if (number == m_marked)
        return;
    m_marked = number;
    if (!hasFocus())
        return;
    update();
    tellMarkedSwatch(*this);
}

void SwatchGrid::setPickedSwatch(int number) {
    if (number == m_picked)
        return;
    const int before = m_picked;
    m_picked = number;
    tellPickedSwatchChange(*this, before);
}

} // namespace pickers
