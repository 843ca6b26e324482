#include "PalettePicker.h"

#include "PaletteCursor.h"
#include "PaletteImage.h"

namespace pickers {

PalettePicker::PalettePicker(QWidget* parent)
    : PictureBox(Border::Sunken, parent) {
    connect(this, &PictureBox::pressed, this,
            [this](QPointF point) { emit colorPicked(pointColor(point)); });
}

void PalettePicker::showEvent(QShowEvent* event) {
    if (picture().isNull()) {
        setPicture(makePaletteImage());
        setCursor(makePaletteCursor());
    }
    PictureBox::showEvent(event);
}

} // namespace pickers
