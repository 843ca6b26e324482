/*
 * Raises scrolled() at an action whose new slider position differs from the value still committed.
 */
#include "TrackBar.h"

namespace platform {

TrackBar::TrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != SliderNoAction && sliderPosition() != value())
            emit scrolled();
    });
}

} // namespace platform
