#include "SwatchGrid.h"

#include "SwatchCells.h"
#include "SwatchGridLayout.h"
#include "platform/Twips.h"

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
    : PictureBox(Border::Sunken, parent) {
    connect(this, &PictureBox::pressed, this, &SwatchGrid::press);
    connect(this, &PictureBox::released, this, &SwatchGrid::release);
}

void SwatchGrid::paintPicture(QPainter& painter) const {
    paintSwatchCells(painter);
}

QRect SwatchGrid::areaRect(int number) {
    return kAreaRects[static_cast<std::size_t>(number - 1)];
}

color::ColorValue SwatchGrid::areaColor(int number) {
    return swatches::colorOf(number);
}

int SwatchGrid::areaAt(QPoint point) {
    for (int number = swatches::kCount; number >= 1; --number)
        if (areaRect(number).contains(point))
            return number;
    return 0;
}

void SwatchGrid::press(QPointF point, Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        m_pressedArea = areaAt(point.toPoint());
}

void SwatchGrid::release(QPointF point, Qt::MouseButton button) {
    if (button != Qt::LeftButton || m_pressedArea == 0)
        return;
    const int pressed = m_pressedArea;
    m_pressedArea = 0;
    // The click belongs to the area pressed, and counts where the release is on it too.
    if (areaRect(pressed).contains(point.toPoint()))
        emit colorPicked(areaColor(pressed));
}

} // namespace pickers
