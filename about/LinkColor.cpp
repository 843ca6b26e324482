/*
 * Picks a link colour by measured contrast: linkColorOn tries its candidates in order of
 * preference through readsOn, which holds contrastRatio against the legible limit, and returns the
 * first that passes.
 */
#include "LinkColor.h"

#include "color/ColorDifference.h"
#include "platform/ColorConvert.h"

#include <algorithm>

namespace about {

namespace {

double luminanceOf(QRgb rgb) {
    return color::relativeLuminance(platform::fromQRgb(rgb));
}

bool readsOn(QRgb ink, QRgb ground) {
    return contrastRatio(ink, ground) >= kLegibleContrast;
}

} // namespace

double contrastRatio(QRgb a, QRgb b) {
    const double lighter = std::max(luminanceOf(a), luminanceOf(b));
    const double darker = std::min(luminanceOf(a), luminanceOf(b));
    // The 0.05 on both sides keeps a black ground from dividing by zero: white on black gives 1.05
    // / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor linkColorOn(const QPalette& palette) {
    const QRgb ground = palette.color(QPalette::Window).rgb();
    if (readsOn(kPureBlue, ground))
        return QColor(kPureBlue);
    const QRgb themes = palette.color(QPalette::Link).rgb();
    if (readsOn(themes, ground))
        return QColor(themes);
    // At the last step the two are white and black, and one of those reaches even 4.58 : 1 on
    // any ground.
    for (int step = 1; step <= 255; ++step) {
        // The lighter blue wins when both read at the same step: step 10 tries (10, 10, 255), then
        // (0, 0, 245).
        const QRgb lighter = qRgb(step, step, 255);
        if (readsOn(lighter, ground))
            return QColor(lighter);
        const QRgb darker = qRgb(0, 0, 255 - step);
        if (readsOn(darker, ground))
            return QColor(darker);
    }
    return QColor(Qt::black);
}

} // namespace about
