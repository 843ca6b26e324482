#include "PortalRequest.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMetaObject>

#include <atomic>

namespace platform {

namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRequestPathStart = QStringLiteral("/org/freedesktop/portal/desktop/request/");
const QString kResponseSignal = QStringLiteral("Response");

// Tokens differ for every request of the process, so a late answer to an earlier request never
// lands on the path of a later one.
QString nextHandleToken() {
    static std::atomic<unsigned> requests{0};
    return QStringLiteral("tonarik%1").arg(++requests);
}

// The path the portal gives a request: the caller's unique name without its ':' and with '_'
// for '.', then the token.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kRequestPathStart + sender + QLatin1Char('/') + token;
}

} // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, QDBusMessage call, QVariantMap options,
                             std::chrono::milliseconds replyTimeout, QObject* parent)
    : QObject(parent)
    , m_bus(bus) {
    if (!m_bus.isConnected()) {
        QMetaObject::invokeMethod(this, &PortalRequest::fail, Qt::QueuedConnection);
        return;
    }
    const QString token = nextHandleToken();
    follow(requestPathFor(m_bus, token));
    options.insert(QStringLiteral("handle_token"), token);
    call << options;
    // The reply's receivers are set up before the call is sent, so the reply is handled in its
    // place among the signals that come with it.
    if (!m_bus.callWithCallback(call, this, SLOT(takeReply(QDBusMessage)),
                                SLOT(takeError(QDBusError)),
                                static_cast<int>(replyTimeout.count())))
        QMetaObject::invokeMethod(this, &PortalRequest::fail, Qt::QueuedConnection);
}

PortalRequest::~PortalRequest() {
    stopFollowing();
}

void PortalRequest::takeReply(const QDBusMessage& reply) {
    if (m_done)
        return;
    if (reply.signature() != QLatin1String("o")) {
        fail();
        return;
    }
    const QString handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (handle != m_requestPath) {
        stopFollowing();
        follow(handle);
    }
}

void PortalRequest::takeError(const QDBusError&) {
    if (!m_done)
        fail();
}

void PortalRequest::takeResponse(const QDBusMessage& response) {
    // A Response handled after the request moved to another path was sent to the path that
    // it left, and is no answer to this request.
    if (m_done || response.path() != m_requestPath)
        return;
    if (response.signature() != QLatin1String("ua{sv}")) {
        fail();
        return;
    }
    m_done = true;
    stopFollowing();
    const QList<QVariant> arguments = response.arguments();
    emit answered(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
}

void PortalRequest::follow(const QString& requestPath) {
    // No sender is named: the path is this connection's own, and naming the portal's
    // well-known name would make Qt ask the bus for its owner, a call that waits.
    m_requestPath = requestPath;
    m_bus.connect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                  SLOT(takeResponse(QDBusMessage)));
}

void PortalRequest::stopFollowing() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                     SLOT(takeResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalRequest::fail() {
    m_done = true;
    stopFollowing();
    emit failed();
}

} // namespace platform
