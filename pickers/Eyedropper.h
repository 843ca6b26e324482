#pragma once

#include "color/ColorValue.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace platform {
class PortalColorPicker;
}

namespace pickers {

// The eyedropper on the colour strip: it picks the colour of any pixel of the screen.
//
// - Press on the strip, move anywhere and release: the pixel under the pointer at the release
//   is picked.
// - Or click the strip: the pointer becomes a crosshair, and the next press anywhere picks.
// - While picking, the colour under the pointer is told as it changes; Escape cancels.
//
// Where the program cannot read the screen itself (Wayland), a click on the strip asks the
// desktop's portal, which shows a picker of its own; where there is no portal either, that is
// told instead.
class Eyedropper : public QObject {
    Q_OBJECT

public:
    using PixelReader = std::function<std::optional<color::ColorValue>(QPointF globalPosition)>;

    // Works on the strip's surface, the widget that receives its presses. The screen is read
    // with the reader given, and only where screenReadable holds; elsewhere the portal is asked.
    Eyedropper(QWidget* surface, PixelReader reader, bool screenReadable,
               QObject* parent = nullptr);
    // The platform's own reader, where the platform can read the screen; whether it can is
    // found out at the first press, so that the window opens without reading the screen.
    explicit Eyedropper(QWidget* surface, QObject* parent = nullptr);
    ~Eyedropper() override;

    bool isPicking() const { return m_state != State::Idle; }

signals:
    // The colour under the pointer while picking.
    void colorHovered(color::ColorValue value);
    void colorPicked(color::ColorValue value);
    // The pick is over: made, cancelled, or not possible.
    void pickEnded();
    // Picking from the screen is not available here: the screen cannot be read and no portal
    // answers.
    void unavailable();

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

    void press(QPointF globalPosition);
    void release(QPointF localPosition, QPointF globalPosition);
    void hover(QPointF globalPosition);
    void pickAt(QPointF globalPosition);
    void askThePortal();
    void end();
    bool screenReadable();

    QWidget* m_surface;
    PixelReader m_reader;
    std::optional<bool> m_screenReadable;
    State m_state = State::Idle;
    // A press that aimed with the crosshair is done; its release is not a click of the strip.
    bool m_swallowRelease = false;
    std::optional<color::ColorValue> m_lastHovered;
    platform::PortalColorPicker* m_portal = nullptr;
};

} // namespace pickers
