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
// receivers of both exist before the call is sent. So is the watch on the portal's name: when
// the portal leaves the bus, or another process takes its name, before it has answered, the
// request it held is gone with it.
//
// Exactly one of the signals is raised, from the event loop, never inside the constructor;
// after it the request takes nothing more. A Response on a path that the request does not
// follow, or one that comes after the answer, is ignored. Deleting the request gives it up;
// close() gives it up and has the portal close it too.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // Sends the call, a method call to the portal whose last argument, the options, is still
    // to come: the handle token is added to the options given.
    PortalRequest(const QDBusConnection& bus, QDBusMessage call, QVariantMap options,
                  std::chrono::milliseconds replyTimeout, QObject* parent = nullptr);
    ~PortalRequest() override;

    // Gives the request up, raises no signal, and asks the portal to close it
    // (org.freedesktop.portal.Request.Close), so that whatever the portal shows for it goes
    // away. Where the reply that names its path is still to come, the request waits for it to
    // close the path it names, then deletes itself; otherwise it deletes itself at once.
    void close();

signals:
    // The Response: its code and its results.
    void answered(uint response, const QVariantMap& results);
    // An error reply, no reply within the timeout, a reply or a Response that is not of the
    // shape the portal documents.
    void failed();
    // The portal left the bus, or handed its name on, before it answered.
    void portalLost();

private slots:
    void takeReply(const QDBusMessage& reply);
    void takeError(const QDBusError& error);
    void takeResponse(const QDBusMessage& response);

private:
    enum class State {
        Waiting,   // for the reply
        Following, // the reply named the request's path; waiting for its Response
        Closing,   // given up before the reply: waiting for it only to close its path
        Done,
    };

    void takeOwnerChange(const QString& service, const QString& oldOwner, const QString& newOwner);
    void follow(const QString& requestPath);
    void stopFollowing();
    void closeOnThePortal(const QString& requestPath);
    // Takes nothing more; fail() says so too.
    void finish();
    void fail();
    void failLater();

    QDBusConnection m_bus;
    QString m_service; // the portal's name, as the call was sent to it
    State m_state = State::Waiting;
    QString m_requestPath; // the path whose Response is followed, or empty
    QString m_closedPath;  // the path that close() closed, or empty
};

} // namespace platform
