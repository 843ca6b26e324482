#pragma once

#include "pickers/SwatchGrid.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QtMath>

#include <memory>

// Shared steps of the tests: drive the widgets as a user does, on their own or in a window.
namespace driving {

// Home, then page steps and arrow steps up to the level, from the keyboard.
inline void moveTo(QSlider* bar, int level) {
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < level / 5; ++i)
        QTest::keyClick(bar, Qt::Key_PageUp);
    for (int i = 0; i < level % 5; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
}

// QSlider fills in the style option it paints and hit-tests with in a protected member; a
// pointer to it, taken through a class that makes it public, reaches it on any slider.
struct SliderOptionAccess : QSlider {
    using QSlider::initStyleOption;
};

inline QStyleOptionSlider styleOptionOf(QSlider* bar) {
    QStyleOptionSlider option;
    (bar->*&SliderOptionAccess::initStyleOption)(&option);
    return option;
}

// Where a track bar draws its thumb when it stands at a level, in its own coordinates.
inline QRect thumbAt(QSlider* bar, int level) {
    QStyleOptionSlider option = styleOptionOf(bar);
    option.sliderPosition = level;
    option.sliderValue = level;
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

// The channel the thumb runs in.
inline QRect channelOf(QSlider* bar) {
    const QStyleOptionSlider option = styleOptionOf(bar);
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
}

// The colour the window shows at a point of a widget: the device pixel under it in a grab of
// the whole window, which is painted just as the screen is.
inline QRgb shownAt(QWidget* widget, QPointF point) {
    QWidget* window = widget->window();
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QPointF device = (widget->mapTo(window, point)) * ratio;
    return image.pixel(qFloor(device.x() + 1e-6), qFloor(device.y() + 1e-6)) & 0xFFFFFF;
}

// "#RRGGBB" for a colour value kept with red in the lowest byte.
inline QString codeOf(int value) {
    return QStringLiteral("#%1%2%3")
        .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The colour value of "#RRGGBB".
inline int valueOfCode(const QString& code) {
    return code.mid(1, 2).toInt(nullptr, 16) + 256 * code.mid(3, 2).toInt(nullptr, 16) +
           65536 * code.mid(5, 2).toInt(nullptr, 16);
}

inline int valueOfRgb(QRgb rgb) {
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

// Mouse events sent to the window at a point of one of its widgets, so that Qt delivers them as
// it delivers the pointer's own: to the front-most control under the point, to the widget that
// holds the mouse while a button is down. (QTest's widget overloads send to the widget named,
// and take the point (0, 0) for the widget's centre.)
inline QPoint inWindow(QWidget* widget, QPoint point) {
    return widget->mapTo(widget->window(), point);
}

inline void pressAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(widget->window()->windowHandle(), button, {}, inWindow(widget, point));
}

inline void releaseAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(widget->window()->windowHandle(), button, {}, inWindow(widget, point));
}

inline void moveTo(QWidget* widget, QPoint point) {
    QTest::mouseMove(widget->window()->windowHandle(), inWindow(widget, point));
}

inline void clickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    pressAt(widget, point, button);
    releaseAt(widget, point, button);
}

inline void clickCentre(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}

// A point of a picture's drawing area (a swatch grid's, a palette's) in the frame's own
// coordinates.
inline QPoint inDrawingArea(const QFrame* picture, QPoint point) {
    return picture->contentsRect().topLeft() + point;
}

// The middle of a swatch's click area, in the grid's coordinates. The middle of an area lies in
// its own cell, clear of its neighbours.
inline QPoint swatchMiddle(const pickers::SwatchGrid* grid, int number) {
    return inDrawingArea(grid, pickers::SwatchGrid::areaRect(number).center());
}

// Clicks the middle of a swatch's click area, through the window as the pointer clicks.
inline void clickSwatch(pickers::SwatchGrid* grid, int number) {
    clickAt(grid, swatchMiddle(grid, number));
}

// Clicks an entry of the list where it is drawn, scrolling it into view first.
inline void clickEntry(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A window of its own for a widget of the size given, at its top-left corner, with a button
// right of it that holds the keyboard focus when the window opens, as "Выход" holds it before the
// palette in the program's window: Tab from the button gives the widget the focus, and Tab again
// takes it back.
inline std::unique_ptr<QWidget> windowBesideAButton(QWidget* widget, QSize size) {
    constexpr int kButtonWidth = 80;
    auto window = std::make_unique<QWidget>();
    auto* button = new QPushButton(QStringLiteral("before"), window.get());
    button->setGeometry(size.width(), 0, kButtonWidth, size.height());
    widget->setParent(window.get());
    widget->setGeometry(QRect(QPoint(0, 0), size));
    window->resize(size.width() + kButtonWidth, size.height());
    return window;
}

// Tab, as often as it takes, once round the window at most, until the widget has the focus.
inline bool tabInto(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    const qsizetype controls = window->findChildren<QWidget*>().size() + 1;
    for (qsizetype presses = 0; presses < controls && !widget->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return widget->hasFocus();
}

// Tab on to the next control, away from the widget that has the focus.
inline void tabAway() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Keys, each with the modifiers held with it (Qt::CTRL | Qt::Key_Home), pressed and released in
// turn on the widget.
inline void pressKeys(QWidget* widget, const QList<QKeyCombination>& keys) {
    for (const QKeyCombination key : keys)
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

} // namespace driving
