#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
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

// The colour most pixels of a picture have: the ground its text stands on.
inline QRgb mostCommonColourOf(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end()).key();
}

// What a widget paints of itself, and of the widgets inside it where asked, on a ground of the
// colour given, at the screen's scale. Text is smoothed against the colour under it, so a text
// compared with the same text elsewhere must stand on the same ground.
inline QImage paintedOn(QWidget* widget, QRgb ground,
                        QWidget::RenderFlags flags = QWidget::DrawWindowBackground) {
    QImage image(widget->size() * widget->devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(widget->devicePixelRatioF());
    image.fill(ground);
    widget->render(&image, QPoint(), QRegion(), flags);
    return image;
}

// What a widget paints of itself, without the widgets inside it, on its own background.
inline QImage paintedOf(QWidget* widget) {
    return paintedOn(widget, widget->palette().color(widget->backgroundRole()).rgb());
}

// The box of a widget's dark ink as it paints itself. A caption cut off at an edge leaves a
// smaller box than the same caption with room to spare.
inline QRect inkOf(QWidget* widget) {
    return boxOf(paintedOf(widget), isDark);
}

} // namespace ink
