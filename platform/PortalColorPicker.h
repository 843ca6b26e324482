#pragma once

#include "color/ColorValue.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace platform {

// Picking a colour from the screen through the desktop portal, where the program cannot read
// the screen itself (Wayland): the portal shows its own picker and hands back the colour.
//
// pick() calls org.freedesktop.portal.Screenshot.PickColor on org.freedesktop.portal.Desktop
// without waiting for it; the outcome comes later, from the event loop, as exactly one of the
// three signals. The answer travels as an org.freedesktop.portal.Request.Response signal on the
// request's object path: the path is made from the connection's name and a handle token of our
// own, and followed before the call goes out, so that an answer sent at once is not missed; a
// handle of another path in the call's reply is followed instead.
//
// The portal gives each level as a fraction 0..1; it is rounded to the nearest of 0..255 (a
// half up), after clamping. No session bus, no portal, an error reply, no reply to the call
// within the reply timeout, a response that is neither a pick nor a cancel, or a pick without a
// well-formed colour all mean that picking from the screen is not available.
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
    bool isPicking() const { return m_picking; }

    void setReplyTimeout(std::chrono::milliseconds timeout) { m_replyTimeout = timeout; }

signals:
    void picked(color::ColorValue value);
    void cancelled();
    void unavailable();

private slots:
    void takeResponse(const QDBusMessage& response);

private:
    enum class Outcome { Picked, Cancelled, Unavailable };

    void takeReply(QDBusPendingCallWatcher* call);
    void follow(const QString& requestPath);
    void stopFollowing();
    void finish(Outcome outcome, color::ColorValue value = color::kBlack);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_replyTimeout = kDefaultReplyTimeout;
    bool m_picking = false;
    QString m_requestPath; // the path whose Response is followed, or empty
    QDBusPendingCallWatcher* m_call = nullptr;
};

} // namespace platform
