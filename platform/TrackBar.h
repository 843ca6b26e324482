#pragma once

#include <QSlider>

namespace platform {

// A horizontal track bar that tells user moves apart from positions set by code.
//
// QAbstractSlider::valueChanged fires for setValue() as well, so it cannot stand for a user
// move. Every move the user makes (a key, a click on the channel, a drag of the thumb, the
// wheel) goes through an action instead, and actionTriggered is raised while the new place is
// already in sliderPosition() but not yet committed to value(). scrolled() is raised there, once
// per move that changes the place; position() reads the place the thumb stands at.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return sliderPosition(); }
    // Moves the thumb without raising scrolled().
    void setPosition(int position) { setValue(position); }

signals:
    void scrolled();
};

} // namespace platform
