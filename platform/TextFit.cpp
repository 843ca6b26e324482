#include "TextFit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// The density the design's points were measured at.
constexpr qreal kDesignDotsPerInch = 96;

// Room a caption keeps from a push button's edges, in pixels, either side.
constexpr int kCaptionRoom = 2;

qreal logicalDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : kDesignDotsPerInch;
}

// The room a button's style leaves for its caption.
QRect captionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
}

// Points as they measure at 96 dots per inch, in points of this screen.
qreal onThisScreen(qreal points) {
    return points * kDesignDotsPerInch / logicalDotsPerInch();
}

// A font given in pixels has no point size; its size in points on this screen stands in.
QFont inPoints(QFont font) {
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(QFontInfo(font).pointSizeF());
    return font;
}

// Whether the font can come down another half point and still read with ease.
bool canShrink(const QFont& font) {
    constexpr qreal kRoundingSlack = 1e-9;
    return font.pointSizeF() - onThisScreen(kShrinkStep) >=
           onThisScreen(kLegiblePointSize) - kRoundingSlack;
}

QFont shrunk(QFont font) {
    font.setPointSizeF(font.pointSizeF() - onThisScreen(kShrinkStep));
    return font;
}

QFont atFloor(QFont font) {
    font.setPointSizeF(onThisScreen(kLegiblePointSize));
    return font;
}

// Whether two fonts draw with one face at one size. Qt loads a face at a whole number of pixels,
// so two sizes less than a pixel apart may come to the same; every text measures the same in both.
bool drawAlike(const QFont& a, const QFont& b) {
    return QRawFont::fromFont(a) == QRawFont::fromFont(b);
}

} // namespace

QFont designFont(const QFont& desktopFont) {
    QFont font(desktopFont.family());
    font.setPointSizeF(onThisScreen(kDesignPointSize));
    return font;
}

QFont shrunkToFit(QFont font, const std::function<bool(const QFont&)>& fits) {
    font = inPoints(font);
    while (canShrink(font) && !fits(font))
        font = shrunk(font);
    return font;
}

std::function<bool(const QFont&)>
everyTextFits(QStringList texts, std::function<bool(const QString&, const QFont&)> check) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return [texts = std::move(texts), check = std::move(check)](const QFont& font) mutable {
        const auto refused = std::find_if_not(
            texts.begin(), texts.end(), [&](const QString& text) { return check(text, font); });
        if (refused == texts.end())
            return true;
        std::rotate(texts.begin(), refused, std::next(refused));
        return false;
    };
}

int inkWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return qCeil(qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).right()));
}

bool captionFits(const QAbstractButton* button, const QFont& font) {
    const QRect room = captionRoom(button);
    const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
    const int margins = push ? 2 * kCaptionRoom : 0;
    return inkWidth(font, button->text()) + margins <= room.width() &&
           QFontMetricsF(font).height() <= button->height();
}

void shrinkToFit(QWidget* control, const std::function<bool(const QFont&)>& fits) {
    shrinkTogether({control}, [&fits](const QWidget*, const QFont& font) { return fits(font); });
}

void shrinkToFitByFace(QWidget* control, const std::function<bool(const QFont&)>& fits) {
    const QFont start = inPoints(control->font());
    const QFont floor = atFloor(start);
    shrinkToFit(control, [&](const QFont& font) {
        // Where a size draws in the face of the smallest, so does every size below it, and each
        // text measures the same at all of them: this size is the one if its texts fit, and
        // looks the same as the smallest if they do not. There is nothing to measure.
        return (font.pointSizeF() < start.pointSizeF() && drawAlike(font, floor)) || fits(font);
    });
}

void shrinkTogether(const QList<QWidget*>& controls,
                    const std::function<bool(const QWidget*, const QFont&)>& fits) {
    const QFont fitted = shrunkToFit(controls.front()->font(), [&](const QFont& font) {
        return std::all_of(controls.begin(), controls.end(),
                           [&](const QWidget* control) { return fits(control, font); });
    });
    for (QWidget* control : controls)
        if (fitted != control->font())
            control->setFont(fitted);
}

} // namespace platform
