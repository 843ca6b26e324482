/*
 * Sets the range and steps, then reports each action that leaves the slider position different
 * from its committed value.
 */
#include "LevelSlider.h"

LevelSlider::LevelSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(kLevelMin, kLevelMax);
    setSingleStep(kArrowStep);
    setPageStep(kPageStep);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != SliderNoAction && sliderPosition() != value())
            emit movedByUser(sliderPosition());
    });
}
