#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

// Where a test finds on a picture what a user finds by eye: the box around the pixels of the
// kind it looks for.
namespace ink {

inline QRect boxOf(const QImage& image, const std::function<bool(QRgb)>& picked) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (picked(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Pixels dark enough to be text rather than a frame or a background.
inline bool isDark(QRgb rgb) {
    return qGray(rgb) < 80;
}

// The box of a widget's dark ink as it paints itself. A caption cut off at an edge leaves a
// smaller box than the same caption with room to spare.
inline QRect inkOf(QWidget* widget) {
    return boxOf(widget->grab().toImage(), isDark);
}

} // namespace ink
