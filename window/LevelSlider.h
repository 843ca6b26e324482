#pragma once

#include <QSlider>

// A horizontal slider for one level of the colour, 0 to 255, that tells the user's moves apart
// from positions set by code. The arrow keys move it by 1; the page keys and clicks on the
// channel by 5.
//
// QAbstractSlider::valueChanged fires for setValue() as well, so it cannot stand for a user
// move. Every move the user makes (a key, a click on the channel, a drag of the thumb, the
// wheel) goes through an action instead, and actionTriggered is raised while the new place is
// already in sliderPosition() but not yet committed to value(). movedByUser() is raised there,
// once per move that changes the place; setValue() never raises it.
class LevelSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int kLevelMin = 0;
    static constexpr int kLevelMax = 255;
    static constexpr int kArrowStep = 1;
    static constexpr int kPageStep = 5;

    explicit LevelSlider(QWidget* parent = nullptr);

signals:
    void movedByUser(int level);
};
