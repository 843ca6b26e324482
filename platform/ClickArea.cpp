/*
 * Turns a left press and release into one click, with m_pressed carrying the press over to the
 * release.
 */
#include "ClickArea.h"

#include <QMouseEvent>

namespace platform {

ClickArea::ClickArea(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // Qt sends the release here even when the pointer has left, so dragging off the area cancels
    // the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace platform
