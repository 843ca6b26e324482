#pragma once

#include "about/AboutBox.h"
#include "support/FormDriving.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>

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

// The box around the pixels of an image that a test picks.
inline QRect boxOf(const QImage& image, const std::function<bool(QRgb)>& picked) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (picked(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Black text, antialiased on a light background, rather than a frame line or a blue link.
inline bool isTextInk(QRgb rgb) {
    return qGray(rgb) < 80 && qBlue(rgb) < qRed(rgb) + 40;
}

} // namespace aboutdriving
