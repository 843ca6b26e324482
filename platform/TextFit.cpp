#include "TextFit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>

#include <algorithm>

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

} // namespace

QFont designFont(const QFont& desktopFont) {
    QFont font(desktopFont.family());
    font.setPointSizeF(onThisScreen(kDesignPointSize));
    return font;
}

QFont shrunkToFit(QFont font, const std::function<bool(const QFont&)>& fits) {
    // A font given in pixels has no point size; its size in points on this screen stands in.
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(QFontInfo(font).pointSizeF());
    const qreal step = onThisScreen(kShrinkStep);
    const qreal floor = onThisScreen(kLegiblePointSize);
    constexpr qreal kRoundingSlack = 1e-9;
    while (!fits(font) && font.pointSizeF() - step >= floor - kRoundingSlack)
        font.setPointSizeF(font.pointSizeF() - step);
    return font;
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
