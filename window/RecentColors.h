#pragma once

#include "ShownColor.h"
#include "color/ColorValue.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>

// The colours shown since start: the last kLimit distinct ones, newest first, kept by the
// process alone and never written anywhere. They follow the colour on show. A colour picked,
// whichever way, counts at once; a colour the track bars move to counts once the move has ended:
// at the release of a thumb that was dragged, or once the keys, the clicks on a channel or the
// wheel have rested for the rest given, so that a move through many levels counts once. A colour
// shown again moves to the front; a new letter case is no new colour.
class RecentColors : public QObject {
    Q_OBJECT

public:
    static constexpr int kLimit = 8;
    static constexpr std::chrono::milliseconds kRest{500};

    explicit RecentColors(const ShownColor& shown, std::chrono::milliseconds rest = kRest,
                          QObject* parent = nullptr);

    // Newest first.
    const QList<color::ColorValue>& colors() const { return m_colors; }

    // A thumb is held: the track bars' moves wait for moveEnded(), however long they rest.
    void moveBegan();
    // The track bars' move has ended: the colour on show counts now. The colour the window
    // opens on, where the track bars stand at start, counts so too.
    void moveEnded();

signals:
    // The colours have changed.
    void changed();

private:
    void follow(ShownColor::Road road);
    // Puts the colour on show at the front.
    void count();

    const ShownColor& m_shown;
    QList<color::ColorValue> m_colors;
    QTimer m_rest;
    bool m_held = false;
};
