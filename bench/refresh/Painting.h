#pragma once

#include <QObject>

class QWidget;

// How the screen is brought up to date after each step.
enum class Painting {
    None,        // not at all: only the readouts' own state is set
    EventLoop,   // the event loop's pass: the changed controls paint and the window is flushed
    WholeWindow, // QWidget::repaint() of the window: every control paints, then the flush
};

// Brings the window's picture up to date in the chosen way, after a step that changed it.
void paintAfterStep(QWidget* window, Painting painting);

// Marks the whole window as changed, then paints it in the chosen way.
void repaintWhole(QWidget* window, Painting painting);

// Counts the paint events that reach any widget of the program while it lives, so that a
// benchmark can tell that a step it times as painted did paint.
class PaintCounter : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};
