#include "Eyedropper.h"

#include "CursorKeys.h"
#include "Loupe.h"
#include "platform/PointerWarp.h"
#include "platform/PortalColorPicker.h"
#include "platform/ScreenPixel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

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

Eyedropper::Eyedropper(QWidget* surface, PixelReader reader, bool screenReadable,
                       PointerMover mover, QObject* parent)
    : QObject(parent)
    , m_surface(surface)
    , m_reader(std::move(reader))
    , m_mover(std::move(mover))
    , m_screenReadable(screenReadable) {
    m_surface->installEventFilter(this);
}

Eyedropper::Eyedropper(QWidget* surface, QObject* parent)
    : QObject(parent)
    , m_surface(surface)
    , m_reader(platform::screenPixelsAround)
    , m_mover(platform::movePointerTo) {
    m_surface->installEventFilter(this);
}

Eyedropper::~Eyedropper() = default;

bool Eyedropper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
            event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::MouseButtonDblClick)
            m_pointer = static_cast<QMouseEvent*>(event)->globalPosition();
        return false;
    }
    if (watched != m_surface)
        return QObject::eventFilter(watched, event);
    if (m_window == nullptr)
        watchWindow();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        press(pointerOf(*mouse), mouse->button());
        return true;
    }
    case QEvent::MouseMove: {
        const QPointF at = pointerOf(*static_cast<QMouseEvent*>(event));
        if (m_state == State::Dragging || (m_state == State::Aiming && !isOwnMoveToldBack(at)))
            hover(at);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        release(mouse->position(), pointerOf(*mouse));
        return true;
    }
    case QEvent::KeyPress:
        if (key(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

void Eyedropper::watchWindow() {
    m_window = m_surface->window()->windowHandle();
    if (m_window != nullptr)
        m_window->installEventFilter(this);
}

QPointF Eyedropper::pointerOf(const QMouseEvent& event) const {
    // The same event, as the window had it, unless the window's was not seen.
    const QPointF widgetHasIt = event.globalPosition();
    if (m_pointer && std::abs(m_pointer->x() - widgetHasIt.x()) <= 1 &&
        std::abs(m_pointer->y() - widgetHasIt.y()) <= 1)
        return *m_pointer;
    return widgetHasIt;
}

void Eyedropper::start() {
    switch (m_state) {
    case State::Idle:
        if (!screenReadable()) {
            askThePortal();
            return;
        }
        // Escape and the keys that aim reach the strip wherever the pointer is.
        m_surface->grabKeyboard();
        aimFrom(platform::pointerPosition());
        return;
    case State::Asking:
        giveUpAsking();
        askThePortal();
        return;
    case State::Dragging:
    case State::Pressed:
    case State::Aiming:
        return;
    }
}

void Eyedropper::press(QPointF globalPosition, Qt::MouseButton button) {
    // A click on the strip while the portal's picker is up gives that up and asks again.
    if (m_state == State::Asking)
        giveUpAsking();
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
        if (button == Qt::RightButton && m_rightClickGivesUp)
            end();
        else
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
    aimFrom(globalPosition);
}

bool Eyedropper::key(const QKeyEvent& event) {
    if (m_state != State::Dragging && m_state != State::Aiming)
        return false;
    if (event.key() == Qt::Key_Escape) {
        end();
        return true;
    }
    if (m_state != State::Aiming)
        return false;
    // The arrows move the pointer by device pixels.
    if (const std::optional<QPoint> direction = arrowDirection(event.key())) {
        const int step =
            event.modifiers().testFlag(Qt::ShiftModifier) ? kShiftArrowStep : kArrowStep;
        moveBy(*direction * step);
        return true;
    }
    if (!isPickKey(event.key()))
        return false;
    pickAt(m_hotSpot);
    return true;
}

void Eyedropper::aimFrom(QPointF globalPosition) {
    m_state = State::Aiming;
    m_surface->setMouseTracking(true);
    m_surface->grabMouse(Qt::CrossCursor);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    hover(globalPosition);
}

bool Eyedropper::screenReadable() {
    if (!m_screenReadable)
        m_screenReadable = platform::screenCanBeRead();
    return *m_screenReadable;
}

Loupe& Eyedropper::madeLoupe() {
    if (!m_loupe)
        m_loupe = std::make_unique<Loupe>();
    return *m_loupe;
}

void Eyedropper::hover(QPointF globalPosition) {
    if (!screenReadable())
        return;
    m_hotSpot = globalPosition;
    // The loupe takes its new place before the screen is read, so that it is never in the
    // pixels read, however far the pointer has jumped.
    madeLoupe().follow(globalPosition);
    const QImage pixels = m_reader(globalPosition, Loupe::kReach);
    madeLoupe().showPixels(pixels, m_letterCase);
    const std::optional<color::ColorValue> shown = platform::middleColorOf(pixels);
    if (shown && shown != m_lastHovered) {
        m_lastHovered = shown;
        emit colorHovered(*shown);
    }
}

void Eyedropper::moveBy(QPoint devicePixels) {
    const QPointF to = platform::devicePixelsAway(m_hotSpot, devicePixels);
    hover(to);
    if (const std::optional<platform::DevicePixel> pixel = platform::devicePixelUnder(to))
        m_ownMoves.push_back(pixel->pixel);
    m_mover(to);
}

bool Eyedropper::isOwnMoveToldBack(QPointF globalPosition) {
    // A move that was asked for is told back once, in order; one that put the pointer where it
    // already was is never told, and is passed over when a later one comes.
    const std::optional<platform::DevicePixel> at = platform::devicePixelUnder(globalPosition);
    const auto toldBack =
        at ? std::find(m_ownMoves.begin(), m_ownMoves.end(), at->pixel) : m_ownMoves.end();
    if (toldBack == m_ownMoves.end()) {
        // The user moved the pointer: it is where the hot spot is from now on.
        m_ownMoves.clear();
        return false;
    }
    m_ownMoves.erase(m_ownMoves.begin(), toldBack + 1);
    return true;
}

void Eyedropper::pickAt(QPointF globalPosition) {
    const std::optional<color::ColorValue> picked =
        platform::middleColorOf(m_reader(globalPosition, 0));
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
        connect(m_portal, &platform::PortalColorPicker::portalLost, this, [this] {
            end();
            emit interrupted();
        });
        m_giveUpKey =
            new QShortcut(QKeySequence(Qt::Key_Escape), m_surface, this, &Eyedropper::giveUpAsking);
    }
    m_state = State::Asking;
    m_giveUpKey->setEnabled(true);
    if (!m_portal->pick(portalWindowOf(m_surface)))
        end();
}

void Eyedropper::giveUpAsking() {
    if (m_state != State::Asking)
        return;
    m_portal->close();
    end();
}

void Eyedropper::end() {
    if (m_loupe)
        m_loupe->hide();
    if (m_state == State::Aiming) {
        m_surface->releaseMouse();
        m_surface->setMouseTracking(false);
        QGuiApplication::restoreOverrideCursor();
    }
    if (m_state == State::Dragging || m_state == State::Aiming)
        m_surface->releaseKeyboard();
    if (m_giveUpKey != nullptr)
        m_giveUpKey->setEnabled(false);
    m_state = State::Idle;
    m_lastHovered.reset();
    m_ownMoves.clear();
    emit pickEnded();
}

} // namespace pickers
