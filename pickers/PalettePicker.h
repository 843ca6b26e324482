#pragma once

#include "color/ColorValue.h"
#include "platform/PictureBox.h"

namespace pickers {

// The palette view: the spectrum palette in its picture box, under the palette cursor. A press
// with any button picks the colour shown under the pointer; moving with a button held and
// releasing pick nothing. The picture and the cursor are made when the view is first shown.
class PalettePicker : public platform::PictureBox {
    Q_OBJECT

public:
    explicit PalettePicker(QWidget* parent = nullptr);

signals:
    void colorPicked(color::ColorValue value);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace pickers
