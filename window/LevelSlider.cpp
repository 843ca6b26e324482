/*
 * Passes on only those slider actions that change the level.
 */
#include "LevelSlider.h"

LevelSlider::LevelSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // At the maximum, a step up leaves both equal and emits nothing.
        if (action != SliderNoAction && sliderPosition() != value())
            emit movedByUser(sliderPosition());
    });
}
