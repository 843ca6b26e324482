#pragma once

#include "color/ColorValue.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>

namespace platform {

class PortalRequest;

// Picking a colour from the screen through the desktop portal, where the program cannot read
// the screen itself (Wayland): the portal shows its own picker and hands back the colour.
//
// pick() calls org.freedesktop.portal.Screenshot.PickColor on org.freedesktop.portal.Desktop
// without waiting for it; the outcome comes later, from the event loop, as exactly one of the
// four signals (PortalRequest.h tells how the answer travels), or with close(), by none.
//
// The portal gives each level as a fraction 0..1; it is rounded to the nearest of 0..255 (a
// half up), after clamping. No session bus, no portal, an error reply, no reply to the call
// within the reply timeout, a response that is neither a pick nor a cancel, or a pick without a
// well-formed colour all mean that picking from the screen is not available. A portal that
// leaves the bus while the user picks (it ended, or it is being restarted) takes the pick with
// it; the next pick asks whichever portal then runs.
class PortalColorPicker : public QObject {
    Q_OBJECT

public:
    // Long enough for the bus to start the portal on the first call; the user's picking itself,
    // after the reply, takes as long as it takes.
    static constexpr std::chrono::milliseconds kDefaultReplyTimeout{5000};

    explicit PortalColorPicker(QObject* parent = nullptr);
    explicit PortalColorPicker(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalColorPicker() override;

    // Starts a pick and returns true; returns false and does nothing while one is under way.
    // parentWindow is the portal's window identifier ("x11:<hex id>"), or empty.
    bool pick(const QString& parentWindow = QString());
    bool isPicking() const { return m_request != nullptr; }
    // Gives up the pick under way, if any, and tells nothing of it: the portal is asked to close
    // its picker, and whatever it answers for it later is ignored.
    void close();

    void setReplyTimeout(std::chrono::milliseconds timeout) { m_replyTimeout = timeout; }

signals:
    void picked(color::ColorValue value);
    void cancelled();
    void unavailable();
    // The portal left the bus before it answered.
    void portalLost();

private:
    enum class Outcome { Picked, Cancelled, Unavailable, PortalLost };

    void takeAnswer(uint response, const QVariantMap& results);
    void finish(Outcome outcome, color::ColorValue value = color::kBlack);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_replyTimeout = kDefaultReplyTimeout;
    // The pick under way, or null.
    PortalRequest* m_request = nullptr;
};

} // namespace platform
