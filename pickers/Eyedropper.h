#pragma once

#include "color/ColorText.h"
#include "color/ColorValue.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QShortcut;
class QWidget;
class QWindow;

namespace platform {
class PortalColorPicker;
}

namespace pickers {

class Loupe;

// The eyedropper on the colour strip: it picks the colour of any pixel of the screen.
//
// - Press on the strip, move anywhere and release: the pixel under the pointer at the release
//   is picked.
// - Or click the strip, or call start() (the window's shortcut): the pointer becomes a
//   crosshair, and the next press anywhere picks. While aiming, the arrow keys move the pointer
//   by one device pixel, with Shift by ten, and Enter or Space picks the pixel under it.
// - While picking, the colour under the pointer is told as it changes, and the loupe beside
//   the pointer shows the pixels around it, magnified; Escape cancels.
//
// Where the program cannot read the screen itself (Wayland), a click on the strip asks the
// desktop's portal, which shows a picker of its own, magnifier and keys included; where there
// is no portal either, that is told instead. While the portal's picker is up, Escape in the
// strip's window gives it up, and another click on the strip gives it up and asks again.
class Eyedropper : public QObject {
    Q_OBJECT

public:
    // The device pixels around a point, as platform::screenPixelsAround() reads them.
    using PixelReader = std::function<QImage(QPointF globalPosition, int reach)>;
    // Puts the pointer on the device pixel under a point, as platform::movePointerTo() does.
    using PointerMover = std::function<void(QPointF globalPosition)>;

    // Works on the strip's surface, the widget that receives its presses. The screen is read
    // with the reader given, and only where screenReadable holds; elsewhere the portal is asked.
    Eyedropper(QWidget* surface, PixelReader reader, bool screenReadable, PointerMover mover,
               QObject* parent = nullptr);
    // The platform's own reader and pointer, where the platform can read the screen; whether it
    // can is found out at the first pick, so that the window opens without reading the screen.
    explicit Eyedropper(QWidget* surface, QObject* parent = nullptr);
    ~Eyedropper() override;

    // The letter case that the loupe writes the hex code in; upper until told otherwise.
    void setLetterCase(color::LetterCase letterCase) { m_letterCase = letterCase; }
    // Whether a press of the right button while aiming gives the pick up, as Escape does, rather
    // than picking; it picks until told otherwise.
    void setRightClickGivesUp(bool givesUp) { m_rightClickGivesUp = givesUp; }
    bool isPicking() const { return m_state != State::Idle; }
    // The loupe, once the first pick that reads the screen has made it; null before.
    Loupe* loupe() const { return m_loupe.get(); }

public slots:
    // Starts a pick as a click on the strip does: aiming from where the pointer is, or the
    // portal's picker. While the portal's picker is up, it gives that up and asks again; while
    // aiming or dragging, it does nothing.
    void start();

signals:
    // The colour under the pointer while picking.
    void colorHovered(color::ColorValue value);
    void colorPicked(color::ColorValue value);
    // The pick is over: made, cancelled, or not possible.
    void pickEnded();
    // Picking from the screen is not available here: the screen cannot be read and no portal
    // answers.
    void unavailable();
    // The portal went away while its picker was up; the next pick asks again.
    void interrupted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State {
        Idle,
        Dragging, // a press on the strip, held, where the screen can be read
        Pressed,  // a press on the strip, held, where it cannot: a click asks the portal
        Aiming,   // after a click on the strip, until the next press
        Asking,   // the portal's picker is up
    };

    // Qt hands a widget the pointer's position in whole logical pixels; the window it stands in
    // has it to the device pixel, as the windowing system told it.
    void watchWindow();
    QPointF pointerOf(const QMouseEvent& event) const;
    void press(QPointF globalPosition, Qt::MouseButton button);
    void release(QPointF localPosition, QPointF globalPosition);
    // A key while aiming or dragging; true where the eyedropper took it.
    bool key(const QKeyEvent& event);
    void aimFrom(QPointF globalPosition);
    void hover(QPointF globalPosition);
    // Moves the hot spot and the pointer with it.
    void moveBy(QPoint devicePixels);
    // Whether a move of the pointer is one that the eyedropper made itself, told back.
    bool isOwnMoveToldBack(QPointF globalPosition);
    void pickAt(QPointF globalPosition);
    void askThePortal();
    void giveUpAsking();
    void end();
    bool screenReadable();
    Loupe& madeLoupe();

    QWidget* m_surface;
    QPointer<QWindow> m_window;
    // The pointer's position in the latest mouse event of the window.
    std::optional<QPointF> m_pointer;
    PixelReader m_reader;
    PointerMover m_mover;
    color::LetterCase m_letterCase = color::LetterCase::Upper;
    bool m_rightClickGivesUp = false;
    std::optional<bool> m_screenReadable;
    State m_state = State::Idle;
    // A press that aimed with the crosshair is done; its release is not a click of the strip.
    bool m_swallowRelease = false;
    // Where the hot spot is while picking: the pointer, or where the keys have put it.
    QPointF m_hotSpot;
    // The device pixels the eyedropper has sent the pointer to, oldest first, whose moves the
    // windowing system has not told back yet. Keys pressed faster than it tells them back must
    // not have the hot spot go back to where an earlier key had put it.
    std::deque<QPoint> m_ownMoves;
    std::optional<color::ColorValue> m_lastHovered;
    // Made at the first pick that reads the screen.
    std::unique_ptr<Loupe> m_loupe;
    platform::PortalColorPicker* m_portal = nullptr;
    // Escape in the strip's window while the portal's picker is up.
    QShortcut* m_giveUpKey = nullptr;
};

} // namespace pickers
