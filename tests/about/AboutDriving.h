#pragma once

#include "about/AboutBox.h"
#include "support/Ink.h"
#include "support/WindowDriving.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Shared steps of the about box tests: the user's mouse, and what the screen shows.
namespace aboutdriving {

using driving::clickAt;
using driving::inWindow;
using driving::pressAt;
using driving::releaseAt;

inline void clickCentre(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}

// What the window shows of one of its widgets' area, clipped as the screen clips it, at one
// device pixel a logical pixel.
inline QImage shownOf(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

using ink::boxOf;

// Black text, antialiased on a light background, rather than a frame line or a blue link.
inline bool isTextInk(QRgb rgb) {
    return ink::isDark(rgb) && qBlue(rgb) < qRed(rgb) + 40;
}

} // namespace aboutdriving
