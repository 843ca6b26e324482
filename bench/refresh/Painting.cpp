/*
 * Paints a window in the way asked for, and counts paint events through a filter on the
 * application.
 */
#include "Painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void paintAfterStep(QWidget* window, Painting painting) {
    switch (painting) {
    case Painting::None:
        break;
    case Painting::EventLoop:
        QCoreApplication::processEvents();
        break;
    case Painting::WholeWindow:
        window->repaint();
        break;
    }
}

void repaintWhole(QWidget* window, Painting painting) {
    // update() only asks for a paint, which the event loop's pass then carries out; repaint()
    // needs no such request, and None must leave none pending.
    if (painting == Painting::EventLoop)
        window->update();
    paintAfterStep(window, painting);
}

PaintCounter::PaintCounter() {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++m_count;
    return QObject::eventFilter(watched, event);
}
