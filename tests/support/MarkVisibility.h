#pragma once

#include "color/Contrast.h"
#include "platform/ColorConvert.h"

#include <QImage>
#include <QRect>
#include <QtMath>

#include <vector>

// Whether a picker's keyboard mark can be seen: what it draws is measured against the picture
// without it, by the logical pixels of the widget, at whatever scale it was grabbed.
namespace mark_visibility {

// A logical pixel of a widget's picture, read at its middle.
inline QRgb logicalPixel(const QImage& picture, QPoint pixel) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixel(qFloor((pixel.x() + 0.5) * ratio), qFloor((pixel.y() + 0.5) * ratio));
}

// The logical pixels where two pictures of a widget differ, inside the area given.
inline QRect boxOfChanges(const QImage& focused, const QImage& unfocused, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (logicalPixel(focused, {x, y}) != logicalPixel(unfocused, {x, y}))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether a pixel of the mark stands out from what it covers as WCAG 2.2 asks of what shows a
// control's state, a focus indicator among them: with the contrast of its level for controls
// and graphics (1.4.11), 3 : 1.
inline bool standsOut(QRgb mark, QRgb under) {
    return color::levelOf(color::contrastOf(platform::fromQRgb(mark), platform::fromQRgb(under))) >=
           color::ContrastLevel::AaLarge;
}

// Whether the mark closes a ring round the point that stands out everywhere: the pixels of the
// mark that stand out shut the point in, so that going from it up, down, left and right through
// the others, within the area, never leads out of the enclosure.
inline bool ringStandsOutRound(const QImage& focused, const QImage& unfocused, QPoint point,
                               const QRect& enclosure, const QRect& area) {
    const auto standsOutAt = [&](QPoint pixel) {
        return standsOut(logicalPixel(focused, pixel), logicalPixel(unfocused, pixel));
    };
    const auto indexOf = [&](QPoint pixel) {
        return std::size_t((pixel.y() - area.top()) * area.width() + pixel.x() - area.left());
    };
    std::vector<char> seen(std::size_t(area.width() * area.height()), 0);
    std::vector<QPoint> open{point};
    seen[indexOf(point)] = 1;
    while (!open.empty()) {
        const QPoint pixel = open.back();
        open.pop_back();
        if (standsOutAt(pixel))
            continue;
        if (!enclosure.contains(pixel))
            return false;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = pixel + step;
            if (area.contains(next) && seen[indexOf(next)] == 0) {
                seen[indexOf(next)] = 1;
                open.push_back(next);
            }
        }
    }
    return true;
}

} // namespace mark_visibility
