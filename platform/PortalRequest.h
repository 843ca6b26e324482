#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>

class QDBusError;
class QDBusMessage;

namespace platform {

// One call to the desktop portal that answers through a request object: the call's reply
// names the request's object path, and the answer comes later as an
// org.freedesktop.portal.Request.Response signal there.
//
// The request's path is made from the connection's name and a handle token of our own, and
// followed before the call goes out, so that an answer sent at once is not missed; a handle
// of another path in the call's reply is followed instead. The reply and every Response are
// taken in the order in which they arrive on the bus, whatever the load on the machine: the
// receivers of both exist before the call is sent.
//
// Exactly one of the signals is raised, from the event loop, never inside the constructor;
// after it the request takes nothing more. A Response on a path that the request does not
// follow, or one that comes after the answer, is ignored. Deleting the request gives it up.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // Sends the call, a method call to the portal whose last argument, the options, is still
    // to come: the handle token is added to the options given.
    PortalRequest(const QDBusConnection& bus, QDBusMessage call, QVariantMap options,
                  std::chrono::milliseconds replyTimeout, QObject* parent = nullptr);
    ~PortalRequest() override;

signals:
    // The Response: its code and its results.
    void answered(uint response, const QVariantMap& results);
    // An error reply, no reply within the timeout, a reply or a Response that is not of the
    // shape the portal documents.
    void failed();

private slots:
    void takeReply(const QDBusMessage& reply);
    void takeError(const QDBusError& error);
    void takeResponse(const QDBusMessage& response);

private:
    void follow(const QString& requestPath);
    void stopFollowing();
    void fail();

    QDBusConnection m_bus;
    QString m_requestPath; // the path whose Response is followed, or empty
    bool m_done = false;
};

} // namespace platform
