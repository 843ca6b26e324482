/*
 * Fills the whole widget with one stored colour at each paint.
 */
#include "ColorStrip.h"

#include "platform/ColorConvert.h"

#include <QPainter>

ColorStrip::ColorStrip(QWidget* parent)
    : QWidget(parent) {
    // Qt then erases nothing beforehand, so paintEvent() must cover the full rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorStrip::setColor(color::ColorValue value) {
    m_color = value;
    update();
}

void ColorStrip::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), platform::toQColor(m_color));
}
