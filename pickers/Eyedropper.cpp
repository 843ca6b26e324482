#include "Eyedropper.h"

#include "platform/PortalColorPicker.h"
#include "platform/ScreenPixel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace pickers {

namespace {

// The portal's name for the window its picker belongs to, where the platform has one.
QString portalWindowOf(const QWidget* widget) {
    const QWindow* window = widget->window()->windowHandle();
    if (window == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
        return {};
    return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
}

} // namespace

Eyedropper::Eyedropper(QWidget* surface, PixelReader reader, bool screenReadable, QObject* parent)
    : QObject(parent)
    , m_surface(surface)
    , m_reader(std::move(reader))
    , m_screenReadable(screenReadable) {
    m_surface->installEventFilter(this);
}

Eyedropper::Eyedropper(QWidget* surface, QObject* parent)
    : QObject(parent)
    , m_surface(surface)
    , m_reader(platform::screenPixelColor) {
    m_surface->installEventFilter(this);
}

Eyedropper::~Eyedropper() = default;

bool Eyedropper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_surface)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseMove:
        if (m_state == State::Dragging || m_state == State::Aiming)
            hover(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        release(mouse->position(), mouse->globalPosition());
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            (m_state == State::Dragging || m_state == State::Aiming)) {
            end();
            return true;
        }
        return QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

void Eyedropper::press(QPointF globalPosition) {
    switch (m_state) {
    case State::Idle:
        if (!screenReadable()) {
            m_state = State::Pressed;
            return;
        }
        m_state = State::Dragging;
        // Escape reaches the strip wherever the pointer goes.
        m_surface->grabKeyboard();
        hover(globalPosition);
        return;
    case State::Aiming:
        m_swallowRelease = true;
        pickAt(globalPosition);
        return;
    case State::Dragging:
    case State::Pressed:
    case State::Asking:
        return;
    }
}

void Eyedropper::release(QPointF localPosition, QPointF globalPosition) {
    if (m_swallowRelease) {
        m_swallowRelease = false;
        return;
    }
    const bool onTheStrip = m_surface->rect().contains(localPosition.toPoint());
    if (m_state == State::Pressed) {
        // A click on the strip lets the portal's picker do the picking.
        m_state = State::Idle;
        if (onTheStrip)
            askThePortal();
        return;
    }
    if (m_state != State::Dragging)
        return;
    if (!onTheStrip) {
        pickAt(globalPosition);
        return;
    }
    // A click on the strip: aim with the crosshair, over this program's windows and elsewhere.
    m_state = State::Aiming;
    m_surface->setMouseTracking(true);
    m_surface->grabMouse(Qt::CrossCursor);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
}

bool Eyedropper::screenReadable() {
    if (!m_screenReadable)
        m_screenReadable = platform::screenCanBeRead();
    return *m_screenReadable;
}

void Eyedropper::hover(QPointF globalPosition) {
    if (!screenReadable())
        return;
    const std::optional<color::ColorValue> shown = m_reader(globalPosition);
    if (shown && shown != m_lastHovered) {
        m_lastHovered = shown;
        emit colorHovered(*shown);
    }
}

void Eyedropper::pickAt(QPointF globalPosition) {
    const std::optional<color::ColorValue> picked = m_reader(globalPosition);
    end();
    if (picked)
        emit colorPicked(*picked);
}

void Eyedropper::askThePortal() {
    if (m_portal == nullptr) {
        m_portal = new platform::PortalColorPicker(this);
        connect(m_portal, &platform::PortalColorPicker::picked, this,
                [this](color::ColorValue value) {
                    end();
                    emit colorPicked(value);
                });
        connect(m_portal, &platform::PortalColorPicker::cancelled, this, &Eyedropper::end);
        connect(m_portal, &platform::PortalColorPicker::unavailable, this, [this] {
            end();
            emit unavailable();
        });
    }
    m_state = State::Asking;
    if (!m_portal->pick(portalWindowOf(m_surface)))
        m_state = State::Idle;
}

void Eyedropper::end() {
    if (m_state == State::Aiming) {
        m_surface->releaseMouse();
        m_surface->setMouseTracking(false);
        QGuiApplication::restoreOverrideCursor();
    }
    if (m_state == State::Dragging || m_state == State::Aiming)
        m_surface->releaseKeyboard();
    m_state = State::Idle;
    m_lastHovered.reset();
    emit pickEnded();
}

} // namespace pickers
